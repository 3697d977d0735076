#pragma once
#include <QDialog>
#include <array>

#include "print/print_job.h"

class QCheckBox;
class QKeyEvent;
class QPushButton;

namespace zv::print {

// The section chooser of File > Print: one box per report section, all clear at each load. OK
// prints the ticked sections as one document and closes once it has printed; when the print dialog
// was cancelled or the job failed it stays open with its boxes as they were. It has no default
// and no cancel button: Esc does nothing, closing the window cancels. Boxes 1 and 2 exist
// for the form's numbering (Select all ticks them) but are never shown and select nothing.
class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintList(QWidget* parent = nullptr);

    std::array<QCheckBox*, kPrintBoxCount> Check1{};
    QPushButton* CommandSelAll;
    QPushButton* CommandClrAll;
    QPushButton* CommandSet;  // the page set-up dialog of the printer
    QPushButton* Command1;    // OK
    QPushButton* Command2;    // Cancel

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowByLanguage();
    void GetPrintItems();
    void SetAllBoxes(bool ticked);
    void Command1_Click();
    void CommandSet_Click();
};

// Captions of the form's controls named Command1 (OK) and Command2 (Cancel) from the print texts.
// False when the form has no control of one of those names.
bool SetPrintOKCancelCaption(QWidget* form);

// Shows the chooser modally (File > Print).
void ShowPrintListDialog(QWidget* parent = nullptr);

}  // namespace zv::print
