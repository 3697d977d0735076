// The 5-tone dialog's load, and the transfer between the edit copy and the controls.
#include "ui/fivetone/frm_five_tone.h"

#include "core/code_helpers.h"
#include "core/forms/apply_form_language.h"
#include "core/forms/combo_lookup_widgets.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_filter.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/fivetone/logic/five_tone_code_text.h"
#include "ui/fivetone/logic/own_id_codes.h"
#include "ui/fivetone/logic/tone_standards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace zv::fivetone {

namespace {

using platform::TwipsToPixels;

// Tone times are in milliseconds. This range fills the tone-time lists and is the test that
// replaces stored values with kDefaultToneTime.
constexpr int kMinToneTime = 30, kMaxToneTime = 100;
constexpr int kGridColumns = 6;
// Column widths in twips are converted to pixels when the grid is built; they follow the column
// order given in the header.
constexpr int kColumnWidths[kGridColumns] = {400, 1200, 4300, 1600, 1800, 1050};  // twips
constexpr int kHeaderHeight = 500, kRowHeight = 285;                              // twips

// Both ends are inclusive: Steps(10, 2550, 10) gives 10, 20, …, 2550, which is 255 items, and
// Steps(5, 75, 1) gives 71 items.
QStringList Steps(int first, int last, int step)
{
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << QString::number(v);
    return items;
}

// Selects the list's first item equal to text (its first item when none is), running the click.
void SelectText(QComboBox* combo, const QString& text, const std::function<void()>& click = {})
{
    platform::SelectComboIndex(combo, combo->findText(core::FindComboText(combo, text), Qt::MatchExactly), click);
}

// Selects item index, or the first item when the list has no such item.
void SelectIndex(QComboBox* combo, int index, const std::function<void()>& click = {})
{
    // A stored index past the list's end, say 9 on a list of 5, selects item 0 rather than leaving
    // the combo empty.
    platform::SelectComboIndex(combo, index >= 0 && index < combo->count() ? index : 0, click);
}

int ShownNumber(const QComboBox* combo)
{
    // The number at the start of the shown text; the tone-time and pause lists hold plain numbers.
    return int(platform::Val(combo->currentText()));
}

bool IsToneTime(int ms)
{
    return ms >= kMinToneTime && ms <= kMaxToneTime;
}

// Pads with spaces or cuts to exactly width characters: "AB" at width 4 gives "AB  ", and "ABCDEF"
// gives "ABCD".
QString FixedField(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

}  // namespace

// The text menus hooked here are unhooked in done.
void Frm5Tone::Form_Load()
{
    for (QLineEdit* box : {Text2, Text3, Text4[0], Text4[1]})
        platform::HookTextMenu(box);
    // IsShown stays false while the controls are filled.
    IsShown = false;
    CurTone5Row = CurTone5Col = CurInfoCodeID = 0;
    Text3->hide();
    Combo2->hide();
    Combo3->hide();
    // Texts, lists and grid are prepared before the record is copied, because ShowFiveToneData
    // selects list items that must already exist.
    SetTexts();
    InitComboList();
    InitFiveToneGrid();
    // The edit copy is retaken from RadioData at every opening, so edits dropped by Cancel do not
    // return.
    core::FunDataEdit = core::RadioData.FunData;
    m_decodeTime = core::RadioData.DecodeTime;
    ShowFiveToneData();
    IsShown = true;
}

void Frm5Tone::SetTexts()
{
    core::ApplyFormLanguage(this);  // the language's font
    const auto header = [this](int col, const QString& text) {
        MSHFlexGrid1->setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    };
    Command4->setText(core::GetLangText(3104));
    setWindowTitle(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60052")));
    CommandOK->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60024")));
    CommandCancel->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60025")));
    Label1[0]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60072")));
    Label1[1]->setText(core::GetLangText(3004));
    header(3, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60061")));
    Label1[2]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60070")));
    Label1[3]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60071")));
    const QStringList responses = {core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60057")),
                                   core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60058")),
                                   core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60059"))};
    // The same three responses fill both decode-response lists, so their indexes mean the same.
    platform::FillCombo(Combo1[2], responses);
    platform::FillCombo(Combo7[1], responses);
    header(0, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60053")));
    header(1, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60062")));
    header(2, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60079")));
    for (QLabel* label : Label2)
        label->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60079")));
    Frame1[0]->setTitle(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60302")));
    Frame1[1]->setTitle(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60303")));
    header(4, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60080")));
    header(5, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60305")));
    // Items 0..3 stay empty because labels 0..3 are set earlier; the loop below reads only items
    // 4..12.
    const std::array<QString, 13> settingLabels = {
        QString(), QString(), QString(), QString(),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60081")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60307")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60308")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60309")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60310")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60311")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60314")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60315")),
        core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60316"))};
    for (int i = 4; i <= 12; ++i) {
        Label1[size_t(i)]->setText(settingLabels[size_t(i)]);
        PlaceLabel(Label1[size_t(i)], Combo1[size_t(i)]);
    }
    Check1->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60312")));
    for (QPushButton* special : {Command1, Command2, Command3})
        special->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60062")));
    Label3->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60095")));
    Label4[0]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60096")));
    Label4[1]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60070")));
    Label4[2]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60097")));
    Label4[3]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60306")));
    platform::FillCombo(Combo7[0], {core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60098")),
                                    core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60075")),
                                    core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60074")),
                                    core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60069")),
                                    core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60093")),
                                    core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60082")),
                                    core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60099"))});

    // Labels 0..3 are placed only here, after their texts are set.
    PlaceLabel(Label1[0], Text2);
    for (int i = 1; i <= 3; ++i)
        PlaceLabel(Label1[size_t(i)], Combo1[size_t(i)]);
}

void Frm5Tone::InitComboList()
{
    // All four standard lists share one order, so a record's ToneStandard is an index into any of
    // them.
    const QStringList standards = StandardNames();
    for (QComboBox* combo : {Combo1[1], Combo2, Combo4[0], Combo4[1]})
        platform::FillCombo(combo, standards);
    // 30..100 gives 71 items, so a tone time's index is its milliseconds minus 30.
    const QStringList toneTimes = Steps(kMinToneTime, kMaxToneTime, 1);
    for (QComboBox* combo : {Combo3, Combo1[3], Combo5[0], Combo5[1]})
        platform::FillCombo(combo, toneTimes);
    QStringList resetTimes;
    // 0.0 to 25.0 in steps of 0.1 gives 251 items, so the index is the reset time in tenths. For
    // example, ResetTime 25 shows "2.5" at index 25, and SaveFiveToneData stores that index back.
    for (int i = 0; i <= 250; ++i)
        resetTimes << platform::FormatFixed(i / 10.0, 1);
    platform::FillCombo(Combo1[5], resetTimes);
    // Delays of 10..2550 ms: index + 1 is the record's value in 10 ms units. PreSendDelay 3 shows
    // "30" at index 2 and is saved as 2 + 1 = 3.
    for (int i : {4, 6, 8})
        platform::FillCombo(Combo1[size_t(i)], Steps(10, 2550, 10));
    // These start at 0, so their index is the stored value itself, without the + 1.
    platform::FillCombo(Combo1[12], Steps(0, 2500, 10));
    platform::FillCombo(Combo1[9], Steps(0, 2550, 10));
    const QString off = core::GetLangText(1755);
    // Index 0 is off and the rest are 5..75; a saved pause time is the shown number, not the
    // index.
    platform::FillCombo(Combo1[7], QStringList{off} + Steps(5, 75, 1));
    // Index 0 is off; a letter is saved as its hex digit value, so "C" gives 12.
    platform::FillCombo(Combo1[10], {off, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")});
    // The decode time's index is the value kept in m_decodeTime: index 3 shows "30".
    platform::FillCombo(Combo1[11], Steps(0, 2000, 10));
    platform::FillCombo(Combo6, Steps(1, core::kFiveToneDecCount, 1));
}

void Frm5Tone::InitFiveToneGrid()
{
    QTableWidget* grid = MSHFlexGrid1;
    // Table rows 0..kFiveToneItemCount-1 hold the list's items, and the table header stands for
    // grid row 0.
    grid->setRowCount(core::kFiveToneItemCount);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(kRowHeight));
    grid->horizontalHeader()->setFixedHeight(TwipsToPixels(kHeaderHeight));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    // No edit triggers: cells change only through the dialog's own editors placed over them.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->setAutoScroll(false);  // the dialog scrolls to the current cell itself, see ScrollToCell
    const QBrush fixedBackground = grid->palette().button();
    for (int col = 0; col < kGridColumns; ++col) {
        grid->setColumnWidth(col, TwipsToPixels(kColumnWidths[col]));
        if (QTableWidgetItem* head = grid->horizontalHeaderItem(col))
            head->setTextAlignment(Qt::AlignCenter);
        for (int row = 0; row < core::kFiveToneItemCount; ++row) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // The row-number and kind columns can be clicked but not selected, and they look like
            // fixed headers.
            if (col <= 1) {  // the fixed columns: row number and kind
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixedBackground);
                item->setForeground(col == 0 ? QColor(0, 0, 255) : grid->palette().text().color());
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            // Column 0 shows the table row index.
            if (col == 0)
                item->setText(QString::number(row));
            grid->setItem(row, col, item);
        }
    }
}

void Frm5Tone::ShowFiveToneData()
{
    // The settings come first: the code list is shown through Text2's own ID, which ShowSettings
    // fills.
    ShowSettings();
    ShowCodeList();
    ShowPTTIDs();
}

void Frm5Tone::ShowSettings()
{
    core::FiveToneDataType& data = core::FunDataEdit.FiveTone;
    Text2->setText(core::TrimFixStr(data.FiveToneID));
    // Combo1_Click(1) shows the standard's description and selects its default tone time. The
    // stored tone time then overwrites that selection below.
    SelectIndex(Combo1[1], data.ToneStandard, [this] { Combo1_Click(1); });
    SelectIndex(Combo1[2], data.DecodeResponse);
    // Repairs the edit copy itself, so the replaced time is also what gets saved.
    if (!IsToneTime(data.ToneTime))
        data.ToneTime = kDefaultToneTime;
    SelectText(Combo1[3], QString::number(data.ToneTime));
    // Delays are stored in 10 ms units: 3 shows as "30".
    SelectText(Combo1[4], QString::number(data.PreSendDelay * 10));
    SelectText(Combo1[5], platform::FormatFixed(data.ResetTime / 10.0, 1));
    SelectText(Combo1[6], QString::number(data.PostSendDelay * 10));
    // Pause times 1..4 have no item (the list starts at 5), so the edit copy turns them into 0 and
    // the list shows off.
    if (data.PauseTime <= 4)
        data.PauseTime = 0;
    if (data.PauseTime > 4)
        SelectText(Combo1[7], QString::number(data.PauseTime));
    else
        platform::SelectComboIndex(Combo1[7], 0);
    SelectText(Combo1[8], QString::number(data.FirstDelay * 10));
    SelectText(Combo1[9], QString::number(data.PauseCodeTime * 10));
    // A nonzero pause code shows as an upper-case hex digit, 11 as "B". A value not in the list
    // falls to the first item, off.
    SelectText(Combo1[10], data.PauseCode != 0 ? QString::number(data.PauseCode, 16).toUpper() : core::GetLangText(1755));
    // The pause-code time applies only while a pause code is chosen.
    Combo1[9]->setEnabled(Combo1[10]->currentIndex() != 0);
    SelectText(Combo1[11], core::GetComboText(Combo1[11], m_decodeTime));
    SelectText(Combo1[12], core::GetComboText(Combo1[12], data.PauseFirstDelay));
    // A side tone other than 0 and 1 shows off: the check box is never grey.
    platform::SetCheckValue(Check1, data.SideTone == 1 ? 1 : 0);
    // The first information code is put on show through Combo6_Click.
    platform::SelectComboIndex(Combo6, 0, [this] { Combo6_Click(); });
}

void Frm5Tone::ShowCodeList()
{
    // The standard names come from Combo2, whose order matches the stored ToneStandard indexes.
    const QStringList standards = platform::ComboItems(Combo2);
    for (int row = 1; row <= core::kFiveToneItemCount; ++row) {
        core::FiveToneItemType& item = core::FunDataEdit.FiveTone.Items[size_t(row - 1)];
        // Out-of-range code lengths, standards and tone times are repaired in the edit copy before
        // showing.
        if (item.CodeLen > core::kFiveToneCodeWidth)
            item.CodeLen = 0;
        if (item.ToneStandard >= kFiveToneStandardCount)
            item.ToneStandard = 0;
        if (!IsToneTime(item.ToneTime))
            item.ToneTime = kDefaultToneTime;
        // An empty item shows blank cells, the first standard and the default tone time.
        // SaveFiveToneData reads these cells back into it like any other row.
        if (item.EmptyFlag != 0) {
            SetCell(row, 1, QString());
            SetCell(row, 2, QString());
            SetCell(row, 3, standards.value(0));
            SetCell(row, 4, QString::number(kDefaultToneTime));
            SetCell(row, 5, QString());
            continue;
        }
        // The shown code depends on the own ID in Text2.
        const FiveToneCodeShow show = ShowFiveToneCode(item, Text2->text());
        SetCell(row, 1, show.kindCell);
        SetCell(row, 2, show.codeCell);
        SetCell(row, 3, standards.value(item.ToneStandard));
        SetCell(row, 4, QString::number(item.ToneTime));
        SetCell(row, 5, core::TrimFixStr(item.Name));
    }
}

void Frm5Tone::ShowPTTIDs()
{
    for (int k = 0; k < 2; ++k) {
        core::FiveToneItemType& code = k == 0 ? core::FunDataEdit.FiveTone.PTTIDBegin : core::FunDataEdit.FiveTone.PTTIDEnd;
        if (code.CodeLen > core::kFiveToneCodeWidth)
            code.CodeLen = 0;
        if (code.ToneStandard >= kFiveToneStandardCount)
            code.ToneStandard = 0;
        // The box shows the trimmed code cut to its stored length.
        Text4[size_t(k)]->setText(CodeToLength(code.Code.trimmed(), code.CodeLen));
        SelectIndex(Combo4[size_t(k)], code.ToneStandard, [this, k] { Combo4_Click(k); });
        // Unlike the list's items, an out-of-range PTT-ID tone time is replaced only on screen,
        // not in the edit copy.
        SelectText(Combo5[size_t(k)], QString::number(IsToneTime(code.ToneTime) ? code.ToneTime : kDefaultToneTime));
    }
}

void Frm5Tone::SaveFiveToneData()
{
    core::FiveToneDataType& data = core::FunDataEdit.FiveTone;
    const QString ownID = Text2->text();
    // The own ID is stored padded to its field width, while its length is the unpadded size.
    data.FiveToneID = FixedField(ownID, core::kFiveToneIDWidth);
    data.FiveToneIDLen = uint8_t(ownID.size());
    data.ToneStandard = uint8_t(Combo1[1]->currentIndex());
    data.DecodeResponse = uint8_t(Combo1[2]->currentIndex());
    data.ToneTime = uint8_t(ShownNumber(Combo1[3]));
    data.PreSendDelay = uint8_t(Combo1[4]->currentIndex() + 1);
    data.ResetTime = uint8_t(Combo1[5]->currentIndex());
    data.PostSendDelay = uint8_t(Combo1[6]->currentIndex() + 1);
    // Index 0 (off) stores 0; any other item stores its shown number, 5..75.
    data.PauseTime = uint8_t(Combo1[7]->currentIndex() == 0 ? 0 : ShownNumber(Combo1[7]));
    data.FirstDelay = int16_t(Combo1[8]->currentIndex() + 1);
    // Off stores 0; a letter stores its hex value, for example "F" gives 15.
    data.PauseCode = int16_t(Combo1[10]->currentIndex() == 0 ? 0 : core::HexDigitValue(Combo1[10]->currentText().at(0)));
    data.PauseCodeTime = int16_t(Combo1[9]->currentIndex());
    // The decode time stays in the dialog until OK copies it to RadioData.
    m_decodeTime = uint8_t(Combo1[11]->currentIndex());
    data.PauseFirstDelay = int16_t(Combo1[12]->currentIndex());
    data.SideTone = int16_t(platform::CheckValue(Check1));

    for (int k = 0; k < 2; ++k) {
        core::FiveToneItemType& code = k == 0 ? data.PTTIDBegin : data.PTTIDEnd;
        const QString stored = StoredFiveToneCode(Text4[size_t(k)]->text(), ownID);
        code.Code = FixedField(stored, core::kFiveToneCodeWidth);
        code.CodeLen = uint8_t(stored.size());
        code.ToneStandard = uint8_t(Combo4[size_t(k)]->currentIndex());
        code.ToneTime = uint8_t(ShownNumber(Combo5[size_t(k)]));
    }

    for (int row = 1; row <= core::kFiveToneItemCount; ++row) {
        core::FiveToneItemType& item = data.Items[size_t(row - 1)];
        // The code is rewritten only when ItemCodeForSave changes it, so an unchanged code keeps
        // its stored text.
        const QString code = ItemCodeForSave(item.Code, ownID);
        if (code != item.Code)
            item.Code = FixedField(code, core::kFiveToneCodeWidth);
        // The length counts the code without its padding.
        item.CodeLen = uint8_t(item.Code.trimmed().size());
        // The grid cell's standard name is turned back into its index in Combo2.
        item.ToneStandard = uint8_t(core::GetComboIndex(Combo2, CellText(row, 3), 0));
        const auto toneTime = platform::ParseNumber(CellText(row, 4));
        // Unparsable text gives the default. Rounding is half-to-even: "44.5" gives 44 and "45.5"
        // gives 46. A result outside 30..100 also falls to the default.
        const int ms = toneTime ? int(platform::RoundHalfEven(*toneTime)) : kDefaultToneTime;
        item.ToneTime = uint8_t(IsToneTime(ms) ? ms : kDefaultToneTime);
        // The name is trimmed, then padded or cut to the field width.
        item.Name = FixedField(core::TrimFixStr(CellText(row, 5)), core::kFiveToneNameWidth);
    }
}

void Frm5Tone::Combo1_Click(int index)
{
    if (index == 1) {
        ShowStandardInfo(Combo1[1]->currentText());
        // A new standard resets the tone time to that standard's default.
        SelectText(Combo1[3], QString::number(DefaultToneTime(Combo1[1]->currentText())));
    } else if (index == 10) {
        Combo1[9]->setEnabled(Combo1[10]->currentIndex() != 0);
    }
}

void Frm5Tone::Combo4_Click(int k)
{
    const QString name = Combo4[size_t(k)]->currentText();
    // The PTT-ID's tone time follows its standard's default, as the main standard's does.
    SelectText(Combo5[size_t(k)], QString::number(DefaultToneTime(name)));
    ShowStandardInfo(name);
}

void Frm5Tone::ShowStandardInfo(const QString& name)
{
    // The description uses the edit copy's user-defined tone frequencies.
    m_standardInfo = StandardInfoText(name, core::FunDataEdit.FiveTone.UserToneFreq);
    QString shown = m_standardInfo;
    // m_standardInfo keeps CR LF for StandardInfo; only the shown copy uses bare line feeds.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // "A\r\nB\r\n" becomes "A\nB\n" and then "A\nB".
    shown.chop(1);  // the last line's end would show as one more, empty line
    Text1->setPlainText(shown);
}

}  // namespace zv::fivetone
