/*
 * Turns one channel record into the ten cell texts of the channel grid, and builds the grid's
 * window title and row labels. LoadGridTexts collects the language texts and band steps into a
 * GridTexts once, and each cell function takes that value instead of reading the language itself.
 * ChannelCellTexts calls the column helpers in column order, and the TX cell reads back the RX
 * text just made.
 */
#include "ui/main/grid_columns.h"

#include "core/band.h"
#include "core/code_helpers.h"
#include "core/data_file.h"
#include "core/frequency_text.h"
#include "core/frequency_units.h"
#include "core/language.h"
#include "core/value_lists.h"

namespace zv::ui {

namespace {

// "#.00000": five decimals and no digit before the point below 1 (".50000", "-.50000").
QString FormatNoLeadingZero(core::TenHz value)
{
    QString text = core::FormatTenHz(value, 1);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const int whole = negative ? 1 : 0;
    // Drops a lone zero before the point, after any minus sign: "0.50000" becomes ".50000", and
    // "-0.50000" (whole = 1) becomes "-.50000".
    if (text.mid(whole, 2) == QLatin1String("0."))
        text.remove(whole, 1);
    return text;
}

}  // namespace

GridTexts LoadGridTexts()
{
    GridTexts texts;
    texts.none = core::GetLangText(1206);
    texts.relation = {core::GetLangText(1202), core::GetLangText(1203)};
    texts.power = {core::GetLangText(1204), core::GetLangText(1221), core::GetLangText(1205)};
    texts.fileWord = core::GetLangText(2012);
    texts.steps = core::StepList(core::BandCode);
    return texts;
}

QString TxCellText(const QString& rxText, const core::CHDataType& ch)
{
    const QString offsetText = core::FreDataToShow(ch.TxOffset);
    if (ch.OffsetDir != 1 && ch.OffsetDir != 2)
        return rxText;
    const auto rx = core::TextToTenHz(rxText);
    const auto offset = core::TextToTenHz(offsetText);
    // If either text does not parse, for example when there is no RX frequency and the RX text is
    // empty, the cell is left empty.
    if (!rx || !offset)
        return QString();
    // OffsetDir 1 subtracts the offset and 2 adds it, both in TenHz units, before formatting.
    return FormatNoLeadingZero(ch.OffsetDir == 1 ? *rx - *offset : *rx + *offset);
}

QString BandwidthCellText(int16_t bandwidth)
{
    switch (bandwidth) {
    case 0: return QStringLiteral("25K");
    case 1: return QStringLiteral("20K");
    default: return QStringLiteral("12.5K");
    }
}

QString PowerCellText(int16_t power, const GridTexts& texts)
{
    // Out-of-range values fall back to index 0; for example, power 5 shows texts.power[0].
    return texts.power[power >= 0 && power <= 2 ? power : 0];
}

QString ToneCellText(int16_t type, int16_t ctcss, int16_t dcs, int16_t inverted, const GridTexts& texts)
{
    if (type == 1)
        return core::CTCSSToneTexts()[ctcss >= 0 && ctcss < core::kCTCSSToneCount ? ctcss : 0];
    if (type == 2) {
        // The 'D' prefix means the text is never empty, so back() is valid; a set inversion flag
        // replaces the last character with 'I'.
        QString text = QLatin1Char('D') + core::DCSCodeTexts()[dcs >= 0 && dcs < core::kDCSCodeCount ? dcs : 0];
        if (inverted >= 1)
            text.back() = QLatin1Char('I');
        return text;
    }
    return texts.none;
}

QString OptSignalCellText(const core::CHDataType& ch, const GridTexts& texts)
{
    switch (ch.OptSignal) {
    // DTMF codes are shown one-based: code 0 gives "DTMF M1".
    case 1: return QStringLiteral("DTMF M") + QString::number(int(ch.DTMFCode) + 1);
    case 2: return QStringLiteral("2tone ") + QString::number(ch.TwoToneCode);
    case 3: return QStringLiteral("5tone ") + QString::number(ch.FiveToneCode);
    default: return texts.none;
    }
}

ChannelCells ChannelCellTexts(const core::CHDataType& ch, const GridTexts& texts)
{
    ChannelCells cells;
    cells[0] = core::FreDataToText(ch.RxFre);
    // TX is derived from the formatted RX text rather than from ch.RxFre, so both cells agree on
    // rounding.
    cells[1] = TxCellText(cells[0], ch);
    cells[2] = core::TrimFixStr(ch.CHName);
    cells[3] = ch.StepIndex >= 0 && ch.StepIndex < texts.steps.size() ? texts.steps[ch.StepIndex] : QString();
    cells[4] = BandwidthCellText(ch.Bandwidth);
    // Only SigRelation 1 picks the second text; every other value picks the first.
    cells[5] = texts.relation[ch.SigRelation == 1 ? 1 : 0];
    cells[6] = PowerCellText(ch.TxPower, texts);
    cells[7] = ToneCellText(ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv, texts);
    cells[8] = ToneCellText(ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv, texts);
    cells[9] = OptSignalCellText(ch, texts);
    return cells;
}

QString GridWindowTitle(const GridTexts& texts)
{
    return QStringLiteral("SELVOK") + QStringLiteral("[RV915:") + core::BandText + QStringLiteral("]")
        + QStringLiteral("[") + texts.fileWord + QStringLiteral(":") + core::DataFileName + QStringLiteral("]");
}

QString RowLabel(int row)
{
    if (row == core::CHNoPA)
        return QStringLiteral("PA");
    if (row == core::CHNoPB)
        return QStringLiteral("PB");
    if (row == core::CHNoVFO)
        return QStringLiteral("VFO");
    // Other rows show one less than the row: row 1 shows "0".
    return QString::number(row - 1);
}

}  // namespace zv::ui
