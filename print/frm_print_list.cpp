/*
 * Builds the section chooser in code at fixed twip positions, converting them to pixels, and then
 * connects its buttons. OK copies the box states into PrintItemSelected and runs
 * PrintSelectedItems. The form closes only when PrintOK comes back true. Set opens the current
 * printer's page set-up. Captions are taken from the print text table in the current language, so
 * InitPrintText must have run before the form is built.
 */
#include "print/frm_print_list.h"

#include "core/language.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/form_controls.h"
#include "platform/forms/modal.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "print/print_texts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

namespace zv::print {

namespace {

// A rectangle in twips, converted to pixels only when a control is placed.
struct Place {
    int left, top, width, height;  // twips
};

// The boxes by index; 1 and 2 lie below the client area and are hidden.
constexpr Place kBoxPlaces[kPrintBoxCount] = {
    {480, 480, 3975, 225},  {480, 3720, 1935, 225}, {480, 4080, 1935, 225}, {480, 840, 3375, 225},
    {480, 1200, 3375, 225}, {480, 1560, 3375, 225}, {480, 1920, 3375, 225}, {480, 2280, 3375, 225},
    {480, 2640, 3375, 225}, {480, 3000, 3375, 225},
};
// The client size in twips; setFixedSize keeps the dialog from being resized.
constexpr int kClientWidth = 6795;
constexpr int kClientHeight = 3705;

bool IsHiddenBox(int index)
{
    // Must agree with kBoxPlaces, where these two boxes have tops of 3720 and 4080, past the
    // 3705-twip client height.
    return index == 1 || index == 2;
}

void PlaceAt(QWidget* control, const Place& place)
{
    control->setGeometry(platform::TwipsToPixels(place.left), platform::TwipsToPixels(place.top),
                         platform::TwipsToPixels(place.width), platform::TwipsToPixels(place.height));
}

QPushButton* MakeButton(QWidget* form, const char* name, const Place& place)
{
    auto* button = new QPushButton(form);
    button->setObjectName(QLatin1String(name));
    // A focused button does not become the dialog's default, which keeps the form without a
    // default button.
    button->setAutoDefault(false);
    PlaceAt(button, place);
    return button;
}

}  // namespace

FrmPrintList::FrmPrintList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPrintList"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(platform::TwipsToPixels(kClientWidth), platform::TwipsToPixels(kClientHeight));
    for (int i = 0; i < kPrintBoxCount; ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        PlaceAt(box, kBoxPlaces[i]);
        if (IsHiddenBox(i)) {
            box->hide();
            // Keeps the hidden box out of keyboard focus.
            box->setFocusPolicy(Qt::NoFocus);
        } else {
            // A box whose section the report does not print is offered disabled.
            box->setEnabled(HasSection(i));
        }
        // All ten slots are filled in index order; ShowByLanguage, SetAllBoxes and GetPrintItems
        // dereference every slot.
        Check1[size_t(i)] = box;
    }
    CommandSelAll = MakeButton(this, "CommandSelAll", {4800, 960, 1575, 345});
    CommandClrAll = MakeButton(this, "CommandClrAll", {4800, 1320, 1575, 345});
    CommandSet = MakeButton(this, "CommandSet", {4800, 1680, 1575, 345});
    Command1 = MakeButton(this, "Command1", {4080, 2640, 1095, 375});
    Command2 = MakeButton(this, "Command2", {5400, 2640, 975, 375});

    // Tab runs from Set through Cancel, OK, Clear all and Select all, then through boxes 4, 3, 2,
    // 1 and 0, then 5 to 9.
    QWidget* order[] = {CommandSet, Command2,   Command1,   CommandClrAll, CommandSelAll, Check1[4], Check1[3],
                        Check1[2],  Check1[1],  Check1[0],  Check1[5],     Check1[6],     Check1[7], Check1[8],
                        Check1[9]};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    CommandSet->setFocus();

    // Runs after every control exists, because it writes their captions and looks up OK and Cancel
    // by object name.
    ShowByLanguage();
    platform::InstallDialogKeys(this);

    connect(CommandSelAll, &QPushButton::clicked, this, [this] { SetAllBoxes(true); });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] { SetAllBoxes(false); });
    connect(CommandSet, &QPushButton::clicked, this, &FrmPrintList::CommandSet_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmPrintList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPrintList::ShowByLanguage()
{
    setWindowTitle(core::GetLangText(3008));
    const PrintTextTableType& t = PrintTextTable;
    // Nine captions for boxes 0 to 8 in index order, so the hidden boxes 1 and 2 get the VHF and
    // Radio texts; box 9 takes its caption from the general language table.
    const core::BilingualText* boxTexts[] = {&t.PrtChannelInfoText, &t.PrtVHFChannelInfoText, &t.PrtRadioChannelInfoText,
                                             &t.PrtOptionText,      &t.PrtDTMFText,           &t.PrtTwoToneText,
                                             &t.PrtFiveToneText,    &t.PrtCommBookText,       &t.PrtEmbeddedText};
    for (size_t i = 0; i < std::size(boxTexts); ++i)
        Check1[i]->setText(PrintText(*boxTexts[i]));
    Check1[9]->setText(core::GetLangText(2600));
    CommandSelAll->setText(PrintText(t.PrtSelectAllText));
    CommandClrAll->setText(PrintText(t.PrtClearAllText));
    CommandSet->setText(PrintText(t.PrtSetText));
    // Finds the buttons by the object names Command1 and Command2 given in the constructor.
    SetPrintOKCancelCaption(this);
}

void FrmPrintList::keyPressEvent(QKeyEvent* event)
{
    // The form has no cancel button, so Esc is not Cancel; closing the window still is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmPrintList::SetAllBoxes(bool ticked)
{
    for (QCheckBox* box : Check1)
        box->setChecked(ticked);
}

void FrmPrintList::GetPrintItems()
{
    for (int i = 0; i < kPrintBoxCount; ++i)
        PrintItemSelected[size_t(i)] = Check1[size_t(i)]->isChecked() ? 1 : 0;
}

void FrmPrintList::Command1_Click()
{
    // Only boxes that select a section count: the hidden boxes 1 and 2 print nothing.
    bool anySection = false;
    for (int i = 0; i < kPrintBoxCount; ++i)
        anySection = anySection || (HasSection(i) && Check1[size_t(i)]->isChecked());
    if (!anySection) {
        platform::MsgBox(PrintText(PrintTextTable.PrtSelectPrompt), platform::vbOKOnly | platform::vbExclamation);
        return;
    }
    GetPrintItems();
    PrintSelectedItems();
    // PrintSelectedItems reports its outcome only through the global PrintOK, which is false after
    // a cancelled print dialog or a failed job.
    if (PrintOK)
        accept();
}

void FrmPrintList::CommandSet_Click()
{
    // Without a current printer the button does nothing.
    if (platform::Printer* printer = platform::CurrentPrinter())
        printer->ShowPageSetup();
}

bool SetPrintOKCancelCaption(QWidget* form)
{
    const bool ok = platform::SetCaption(platform::FindControl(form, QStringLiteral("Command1")),
                                         PrintText(PrintTextTable.PrtOKText));
    const bool cancel = platform::SetCaption(platform::FindControl(form, QStringLiteral("Command2")),
                                             PrintText(PrintTextTable.PrtCancelText));
    // Both captions are attempted even when the first one fails.
    return ok && cancel;
}

void ShowPrintListDialog(QWidget* parent)
{
    // The form lives on the stack and is destroyed when ShowModal returns, so each showing starts
    // with clear boxes.
    FrmPrintList form(parent);
    platform::ShowModal(form);
}

}  // namespace zv::print
