/*
 * Builds the 5-tone settings dialog and holds its OK path. The constructor creates the controls,
 * sets the key rules and lengths of the code boxes, runs the load that fills every control from
 * the edit copy, and only then connects the signals. Enter in the grid's in-cell editors goes to
 * this dialog's event filter and from there to EditorEnter. OK checks the own ID and the PTT-ID
 * lengths and commits the open cell, the settings and the information code on show. Only when the
 * information-code check passes does it copy the edit copy and decode time into RadioData and
 * recheck the tone references before accepting.
 */
#include "ui/fivetone/frm_five_tone.h"

#include "core/channel_refs.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/msgbox.h"
#include "ui/fivetone/logic/own_id_codes.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace zv::fivetone {

namespace {

// CheckPTTIDLengths compares against this same bound.
constexpr int kPTTIDCodeMax = 24;  // characters a PTT-ID code has room for in the radio

}  // namespace

Frm5Tone::Frm5Tone(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm5Tone"));
    BuildControls();

    // Key rules of the boxes; each acts on typed and on arriving text alike.
    const int codeKeys = platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kUpperCase | platform::kSelectAllOnFocus;
    // An own ID or a PTT-ID code from a file that is too long shows whole, for OK to refuse it.
    platform::SetTypingLimit(Text2, 5);
    platform::InstallTextFilter(Text2, codeKeys, platform::CharRule::Digits);
    for (QLineEdit* box : Text4) {
        platform::SetTypingLimit(box, kPTTIDCodeMax);
        platform::InstallTextFilter(box, codeKeys, platform::CharRule::HexDigits);
    }
    // Unlike the typing limit, setMaxLength also cuts down any text set later, so these editors
    // never hold more than their record field.
    Text3->setMaxLength(core::kFiveToneCodeWidth);
    platform::InstallTextFilter(Text3, codeKeys, platform::CharRule::HexDigits);
    Text5->setMaxLength(core::kFiveToneDecCodeWidth);
    platform::InstallTextFilter(Text5, codeKeys, platform::CharRule::HexDigits);
    Text6->setMaxLength(core::kFiveToneNameWidth);
    platform::InstallTextFilter(Text6, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kSelectAllOnFocus,
                                platform::CharRule::NameChars);
    Text7->setMaxLength(core::kFiveToneNameWidth);
    // The information code's name takes any ASCII character and, unlike the other boxes, keeps its
    // clipboard keys.
    platform::InstallTextFilter(Text7, platform::kAsciiOnly | platform::kSelectAllOnFocus);

    // The load runs before any signal is connected. The handlers it needs run through the click
    // arguments of the select helpers instead.
    Form_Load();

    platform::InstallDialogKeys(this);
    // The grid's editors take Enter themselves: installed after the dialog's keys, so asked first.
    for (QWidget* editor : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6})
        editor->installEventFilter(this);

    platform::OnLostFocus(Text2, [this] {
        // Cancel closes whatever the box holds: leaving for it checks and rewrites nothing.
        if (QApplication::focusWidget() != CommandCancel)
            Text2_LostFocus();
    });
    for (int k = 0; k < 2; ++k)
        platform::OnLostFocus(Text4[size_t(k)], [this, k] { Text4_LostFocus(k); });

    // Combo1 starts at 1 because Combo1[0] does not exist. activated fires only on a user's
    // choice, so the dialog's own selections never rerun Combo1_Click.
    for (int i = 1; i <= 12; ++i)
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (int k = 0; k < 2; ++k)
        connect(Combo4[size_t(k)], &QComboBox::activated, this, [this, k] { Combo4_Click(k); });
    connect(Combo2, &QComboBox::activated, this, &Frm5Tone::Combo2_Click);
    connect(Combo6, &QComboBox::activated, this, &Frm5Tone::Combo6_Click);
    connect(Combo7[0], &QComboBox::activated, this, &Frm5Tone::Combo7_Click);
    // Clicking the cell that is already current changes no cell, so cellClicked is needed to
    // reopen its editor.
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, &Frm5Tone::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, &Frm5Tone::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, &Frm5Tone::MSHFlexGrid1_DblClick);
    connect(MSHFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, &Frm5Tone::MSHFlexGrid1_Scroll);
    connect(Command1, &QPushButton::clicked, this, &Frm5Tone::Command1_Click);
    // Kind 1 composes the start PTT-ID and kind 2 the end PTT-ID.
    connect(Command2, &QPushButton::clicked, this, [this] { CommandSpecial_Click(1); });
    connect(Command3, &QPushButton::clicked, this, [this] { CommandSpecial_Click(2); });
    connect(Command4, &QPushButton::clicked, this, &Frm5Tone::Command4_Click);
    connect(CommandOK, &QPushButton::clicked, this, &Frm5Tone::CommandOK_Click);
    // Cancel saves nothing; the edit copy is retaken from RadioData at the next opening.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

Frm5Tone::~Frm5Tone() = default;

void Frm5Tone::done(int result)
{
    // Every way out gives the boxes their context menus back.
    for (QLineEdit* box : {Text2, Text3, Text4[0], Text4[1]})
        platform::UnhookTextMenu(box);
    QDialog::done(result);
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key is consumed, so neither Return nor Enter reaches the dialog's default button
        // while an in-cell editor has focus.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            EditorEnter(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString Frm5Tone::OwnIDText() const
{
    return Text2->text();
}

int Frm5Tone::CurrentGridRow() const
{
    return CurrentRow();
}

void Frm5Tone::SetPTTIDText(int k, const QString& text)
{
    // k is 0 for the start code and 1 for the end code; it is not range-checked.
    Text4[size_t(k)]->setText(text);
}

void Frm5Tone::SetGridCell(int row, int column, const QString& text)
{
    SetCell(row, column, text);
}

// A PTT-ID code from a file can be longer than the radio's record holds; the next write would fail.
bool Frm5Tone::CheckPTTIDLengths()
{
    // The start code is checked first; the first code that is too long stops the check with a
    // message naming its frame and takes focus.
    for (int k = 0; k < 2; ++k) {
        if (Text4[size_t(k)]->text().size() <= kPTTIDCodeMax)
            continue;
        platform::MsgBox(core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("9020"), 512)
                         + QLatin1Char('\n') + Frame1[size_t(k)]->title());
        Text4[size_t(k)]->setFocus();
        return false;
    }
    return true;
}

void Frm5Tone::CommandOK_Click()
{
    // The pending lost-focus check of the focused box runs first; if it refuses, OK stays in the
    // dialog.
    if (!LeaveFocusedBox())
        return;
    if (!IsOwnID(Text2->text())) {
        platform::MsgBox(core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512));
        Text2->setFocus();
        return;
    }
    if (!CheckPTTIDLengths())
        return;
    // The open grid cell is committed before SaveFiveToneData reads the cells back.
    SaveFiveToneCell(CurTone5Row, CurTone5Col);
    SaveFiveToneData();
    if (CurInfoCodeID > 0)
        SaveInfoCode(CurInfoCodeID);
    // This runs after the edit copy is saved, so it sees the edits. On failure RadioData is
    // untouched and the dialog stays open.
    if (!IsInfoKillStunWakenOK())
        return;
    core::RadioData.FunData = core::FunDataEdit;
    core::RadioData.DecodeTime = m_decodeTime;
    // The references are rechecked against the new FunData, so this runs only after the copy.
    core::CheckCHToneCodeRef();
    core::CheckAlertToneRef();
    accept();
}

void ShowFiveToneDialog(QWidget* parent)
{
    // The dialog lives on the stack and takes a fresh edit copy in its constructor.
    Frm5Tone dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::fivetone
