// The batch editor's handlers: the item boxes, the enable rules, the rules between lists, the
// change rules and repairs of the text boxes, and the buttons.
#include "ui/channels/frm_ch_batch.h"

#include "core/language.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/lost_focus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace zv::ui {

namespace {

constexpr int kReverse = 3;
constexpr int kTalkaround = 4;
constexpr int kOptSignalList = 5;
constexpr int kDTMFPttIDList = 7;
constexpr int kFiveTonePttIDList = 8;
constexpr int kFirstCodeList = 11;  // 11 DTMF, 12 2-tone, 13 5-tone: kinds 1, 2, 3

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

// Rewrites a box by its change rule or repair. setText leaves the caret at the end, so typing goes
// on behind what the box now holds. A text set here is never cut: a repaired offset can be longer
// than the characters the box takes from the keyboard.
void Rewrite(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

bool IsEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

void FrmCHBatch::ConnectHandlers()
{
    for (QRadioButton* button : Option1)
        connect(button, &QRadioButton::clicked, this, &FrmCHBatch::Option1_Click);
    for (QRadioButton* button : Option3)
        connect(button, &QRadioButton::clicked, this, &FrmCHBatch::Option3_Click);
    for (QRadioButton* button : Option6)
        connect(button, &QRadioButton::clicked, this, &FrmCHBatch::Option6_Click);
    for (int i = 0; i < int(Check3.size()); ++i)
        connect(Check3[size_t(i)], &QCheckBox::clicked, this, [this, i] { Check3_Click(i); });
    for (int i = 0; i < int(Combo1.size()); ++i)
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (int k = 0; k < kBatchItemCount; ++k)
        connect(Check2[size_t(k)], &QCheckBox::clicked, this, [this, k] { Check2_Click(k); });
    for (int j = 0; j < int(Check1.size()); ++j)
        connect(Check1[size_t(j)], &QCheckBox::clicked, this, [this, j] { Check1_Click(j); });
    for (int i = 0; i < int(Text1.size()); ++i)
        connect(Text1[size_t(i)], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    for (int i = 0; i < kBatchTextCount; ++i) {
        QLineEdit* box = Text2[size_t(i)];
        connect(box, &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
        platform::OnLostFocus(box, [this, i] { Text2_LostFocus(i); });
    }
    connect(CommandFun, &QPushButton::clicked, this, &FrmCHBatch::CommandFun_Click);
    connect(CommandSelAll, &QPushButton::clicked, this, &FrmCHBatch::CommandSelAll_Click);
    connect(CommandSelNone, &QPushButton::clicked, this, &FrmCHBatch::CommandSelNone_Click);
    connect(CommandApply, &QPushButton::clicked, this, &FrmCHBatch::CommandApply_Click);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallDialogKeys(this, platform::EnterOnButton::MovesFocus);
    // Installed after the dialog's keys, so that Enter in a text box comes here first.
    for (QLineEdit* box : Text2)
        box->installEventFilter(this);
}

// ---- item boxes ----

void FrmCHBatch::Check2_Click(int index)
{
    if (index < 0 || index >= kBatchItemCount)
        return;
    const uint8_t flag = uint8_t(platform::CheckValue(Check2[size_t(index)]) != 0 ? 1 : 0);
    BatchFunFlag[size_t(index)] = flag;
    for (QWidget* input : ItemInputs(index))
        input->setVisible(flag != 0);
    if (m_holdItemFile)
        m_itemFileDue = true;
    else
        WriteBatchFun();
}

// Setting the boxes one by one would rewrite the file at each change; the bytes it ends with are
// the same when it is written once after the last.
void FrmCHBatch::SetItemBoxes(const std::function<int(int item)>& value)
{
    {
        const QScopedValueRollback<bool> hold(m_holdItemFile, true);
        m_itemFileDue = false;
        for (int k = 0; k < kBatchItemCount; ++k)
            platform::SetCheckValue(Check2[size_t(k)], value(k), [this, k] { Check2_Click(k); });
    }
    if (m_itemFileDue)
        WriteBatchFun();
}

// Reverse and talkaround exclude each other: ticking one clears the other. Clearing a box, and
// the other three boxes, change nothing else.
void FrmCHBatch::Check1_Click(int index)
{
    if (index != kReverse && index != kTalkaround)
        return;
    if (platform::CheckValue(Check1[size_t(index)]) == 0)
        return;
    const int other = index == kReverse ? kTalkaround : kReverse;
    platform::SetCheckValue(Check1[size_t(other)], 0, [this, other] { Check1_Click(other); });
}

// ---- enable rules; a disabled input keeps what it holds ----

void FrmCHBatch::Option1_Click()
{
    SetEnabled({Text1[0], Text1[1]}, Option1[1]->isChecked());
}

void FrmCHBatch::Option3_Click()
{
    SetEnabled({Text2[kTxOffset], Option4[0], Option4[1]}, Option3[1]->isChecked());
    SetEnabled({Text2[kTxStart], Text2[kTxStep], Option5[0], Option5[1]}, Option3[2]->isChecked());
}

// The name box stays enabled in both modes.
void FrmCHBatch::Option6_Click()
{
    SetEnabled({Text2[kStartID], Text2[kIDStep], Option7[0], Option7[1]}, Option6[1]->isChecked());
}

void FrmCHBatch::Check3_Click(int index)
{
    const std::initializer_list<QWidget*> encode = {Combo1[1], Text2[kEncodeInterval], Option10[0], Option10[1]};
    switch (index) {
    case 0:
        SetEnabled({Combo1[0], Text2[kDecodeInterval], Option9[0], Option9[1]}, platform::CheckValue(Check3[0]) != 1);
        break;
    case 1:
        SetEnabled(encode, platform::CheckValue(Check3[1]) != 1);
        break;
    case 2:
        // Same as decode takes the encode inputs out of play; without it, the random box decides.
        if (platform::CheckValue(Check3[2]) == 1) {
            SetEnabled({Check3[1]}, false);
            SetEnabled(encode, false);
        } else {
            SetEnabled({Check3[1]}, true);
            SetEnabled(encode, platform::CheckValue(Check3[1]) != 1);
        }
        break;
    default:
        break;
    }
}

// ---- rules between lists ----

void FrmCHBatch::Combo1_Click(int index)
{
    switch (index) {
    case kOptSignalList: {
        // Only the code list of the chosen kind can be used; no signalling uses none.
        const int kind = Combo1[kOptSignalList]->currentIndex();
        for (int code = kFirstCodeList; code < kFirstCodeList + 3; ++code)
            Combo1[size_t(code)]->setEnabled(kind == code - kFirstCodeList + 1);
        break;
    }
    case kDTMFPttIDList:
    case kFiveTonePttIDList: {
        // A channel sends one PTT-ID: choosing one kind sets the other back to off.
        const int other = index == kDTMFPttIDList ? kFiveTonePttIDList : kDTMFPttIDList;
        if (Combo1[size_t(index)]->currentIndex() > 0 && Combo1[size_t(other)]->currentIndex() > 0)
            platform::SelectComboIndex(Combo1[size_t(other)], 0, [this, other] { Combo1_Click(other); });
        break;
    }
    default:
        break;
    }
}

// ---- text boxes ----

void FrmCHBatch::Text1_Change(int index)
{
    if (m_inChangeRule)
        return;
    const QScopedValueRollback<bool> rule(m_inChangeRule, true);
    QLineEdit* box = Text1[size_t(index)];
    Rewrite(box, RangeBoxText(box->text()));
}

void FrmCHBatch::Text2_Change(int index)
{
    if (m_inChangeRule || (index != kRxStep && index != kTxStep))
        return;
    const QScopedValueRollback<bool> rule(m_inChangeRule, true);
    QLineEdit* box = Text2[size_t(index)];
    Rewrite(box, StepBoxText(box->text()));
}

void FrmCHBatch::Text2_LostFocus(int index)
{
    if (index < 0 || index >= kBatchTextCount)
        return;
    QLineEdit* box = Text2[size_t(index)];
    Rewrite(box, RepairBatchText(index, box->text(), Text2[kStartID]->text()));
}

// Enter in a text box repairs it, then moves on as everywhere in the dialog.
bool FrmCHBatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
        for (int i = 0; i < kBatchTextCount; ++i) {
            if (watched == Text2[size_t(i)]) {
                Text2_LostFocus(i);
                platform::FocusNext(Text2[size_t(i)]);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- buttons ----

void FrmCHBatch::CommandFun_Click()
{
    ItemPanelShown = !ItemPanelShown;
    CommandFun->setText(core::GetLangText(ItemPanelShown ? 4006 : 4005));
    Frame1->setVisible(!ItemPanelShown);
    Frame2->setVisible(ItemPanelShown);
}

void FrmCHBatch::CommandSelAll_Click()
{
    SetItemBoxes([](int) { return 1; });
}

void FrmCHBatch::CommandSelNone_Click()
{
    SetItemBoxes([](int) { return 0; });
}

}  // namespace zv::ui
