#pragma once
#include <QDialog>
#include <QList>
#include <array>
#include <functional>

#include "ui/channels/batch_apply.h"
#include "ui/channels/batch_fun.h"
#include "ui/channels/batch_inputs.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {

// The batch channel editor: a range of memory channels, 19 edit items that an apply changes (their
// ticks kept in BatchFunFlag and the item file), and the inputs of each item. Two panels share one
// place: the inputs (Frame1) and the item boxes (Frame2); only the inputs of ticked items show.
// Every input is repaired silently: the dialog shows no message. Close (or Esc) unloads it; of the
// inputs nothing is kept for the next opening, only the ticks.
class FrmCHBatch : public QDialog {
    Q_OBJECT
public:
    explicit FrmCHBatch(QWidget* parent = nullptr);

    void InitShowList();         // the value lists, from the band and the records as they are now
    void ChangShowByLanguage();  // captions, the panel that ItemPanelShown names, label places
    void ShowBatchFun();         // every item's inputs shown or hidden by its flag
    void SetShowData();          // ticks from the flags, start values, start selections

    // Handlers that code runs as well: an item box's value changed (flag, its inputs, the item
    // file), an on/off box clicked, and the repair of a text box (also run by Enter).
    void Check2_Click(int index);
    void Check1_Click(int index);
    void Text2_LostFocus(int index);

    // Applies the ticked items to the range: the boxes it reads are repaired first, the channel
    // references re-pointed after, and the main window redraws its table once.
    void CommandApply_Click();

    bool ItemPanelShown = false;  // the item boxes (Frame2) show in place of the inputs (Frame1)

    // Above the panels.
    QLabel* Label1;
    std::array<QRadioButton*, 2> Option1{};  // all channels, from channel
    std::array<QLineEdit*, 2> Text1{};       // first and last channel, 0..199
    QLabel* Label2;
    QCheckBox* Check4;  // clear the channels outside the range
    QPushButton* CommandFun;

    QFrame* Frame1;  // the inputs
    QFrame* Frame2;  // the item boxes

    // The item boxes, item k in Check2[k].
    std::array<QCheckBox*, kBatchItemCount> Check2{};
    QPushButton* CommandSelAll;
    QPushButton* CommandSelNone;

    // The inputs. Item k's caption label is Label3[k] for items 0..4 and Label3[k + 1] for items
    // 5..13: there is no Label3[5] (nullptr).
    std::array<QLabel*, 15> Label3{};
    std::array<QLabel*, 8> Label4{};
    std::array<QLineEdit*, kBatchTextCount> Text2{};
    std::array<QRadioButton*, 2> Option2{};   // RX up, down
    std::array<QRadioButton*, 3> Option3{};   // TX same as RX, offset, start frequency
    std::array<QRadioButton*, 2> Option4{};   // offset plus, minus
    std::array<QRadioButton*, 2> Option5{};   // TX up, down
    std::array<QRadioButton*, 2> Option6{};   // fixed name, numbered names
    std::array<QRadioButton*, 2> Option7{};   // ID up, down
    std::array<QRadioButton*, 2> Option9{};   // decode tone up, down
    std::array<QRadioButton*, 2> Option10{};  // encode tone up, down
    // The option sets Option2, Option3, Option4, Option5, Option6, Option7, Option9 and Option10,
    // in this order, each a group of its own: a set's buttons exclude each other and no other set's.
    std::array<QButtonGroup*, 8> Frame3{};
    // 0, 1 decode and encode start tone; 2..10 the lists of items 5..13; 11, 12, 13 the DTMF code
    // memory, 2-tone item and 5-tone item of item 8.
    std::array<QComboBox*, 14> Combo1{};
    std::array<QCheckBox*, 3> Check3{};  // decode random, encode random, encode same as decode
    std::array<QCheckBox*, 5> Check1{};  // TX inhibit, compander, scan skip, reverse, talkaround

    QPushButton* CommandApply;
    QPushButton* CommandClose;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetUpTextBoxes();
    void LayOut();
    void ConnectHandlers();
    // The controls whose visibility follows item k's flag.
    QList<QWidget*> ItemInputs(int item) const;

    void Option1_Click();
    void Option3_Click();
    void Option6_Click();
    void Check3_Click(int index);
    void Combo1_Click(int index);
    void Text1_Change(int index);
    void Text2_Change(int index);
    void CommandFun_Click();
    void CommandSelAll_Click();
    void CommandSelNone_Click();
    // Sets item box k to value(k) for k in index order, each change through Check2_Click; the item
    // file is written once at the end, when a flag changed.
    void SetItemBoxes(const std::function<int(int item)>& value);
    // The repairs of the boxes the ticked items read, in the order the apply reads them.
    void RepairAppliedBoxes();
    BatchApplyInput ApplyInput() const;

    bool m_holdItemFile = false;  // Check2_Click leaves the write to SetItemBoxes
    bool m_itemFileDue = false;
    bool m_inChangeRule = false;  // a change rule is rewriting a box
};

// Shows the dialog modally, without an owner (the main window's batch command).
void ShowCHBatchDialog();

}  // namespace zv::ui
