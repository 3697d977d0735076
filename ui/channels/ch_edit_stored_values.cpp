/*
 * Turns what the channel dialog holds on OK into a channel record and writes it into the channel
 * table. DecideCHEdit chooses the action first and changes nothing. ModifyCHRecord and AddCHRecord
 * both go through BuildCHRecord, which starts from a base record so that fields without a control
 * survive. Lists with nothing selected store their first item, and fixed-width texts are padded or
 * cut to their widths.
 */
#include "ui/channels/ch_edit_stored_values.h"

#include "core/channel_table.h"
#include "core/frequency_raster.h"
#include "core/frequency_text.h"
#include "core/frequency_units.h"
#include "core/records/radio_data.h"
#include "platform/numbers.h"
#include "ui/channels/ch_edit_shown_values.h"

namespace zv::ui {

namespace {

// A list position as stored: a list with nothing selected stores its first item, never -1.
int16_t Stored(int listIndex)
{
    // qMax turns the -1 of an empty selection into 0.
    return int16_t(qMax(0, listIndex));
}

// The number of a code item's text; 0 when no item is selected.
int16_t ItemNumber(const QString& text)
{
    // An empty text, or one that is no 16-bit number, stores 0.
    return platform::ToInt16(text).value_or(0);
}

QString FixedWidth(QString text, int width)
{
    // The true argument truncates: a longer text is cut to width, and a shorter one is filled with
    // spaces.
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString JoinedName(const std::array<QString, core::kCHNameWidth>& boxes)
{
    QString name;
    // An empty box becomes a space, so later characters keep their positions: boxes "A", "", "B"
    // give "A B" padded to the width.
    for (const QString& box : boxes)
        name += box.isEmpty() ? QStringLiteral(" ") : box;
    return FixedWidth(name, core::kCHNameWidth);
}

// The list position of the additional display as stored: the value 3 is never used.
int16_t ExtraDisplayValue(int item)
{
    // This is the inverse of ExtraDisplayItem: item 3 stores 4, item 2 stores 2, and -1 stores 0.
    return item <= 2 ? Stored(item) : int16_t(item + 1);
}

}  // namespace

QString PadPttIDCode(const QString& code)
{
    // This pads but never cuts; a longer code is cut later by FixedWidth when the record is built.
    return code.leftJustified(core::kPttIDCodeWidth, QLatin1Char('0'));
}

CHEditAction DecideCHEdit(int16_t CHNo, const CHEditValues& values)
{
    // Only an empty RX box removes a channel; a text that is not a number is a typo, never a deletion.
    if (values.rxText.isEmpty()) {
        if (CHNo == core::CHNoVFO)
            return CHEditAction::RefuseVFONull;
        // An empty RX box on a number with no entry is not an error; nothing happens.
        return core::IsCHExist(CHNo) ? CHEditAction::Delete : CHEditAction::Nothing;
    }
    if (!platform::IsNumeric(values.rxText))
        return CHEditAction::RefuseRxText;
    // An empty TX box is allowed; BuildCHRecord reads it as "no offset".
    if (!values.txText.isEmpty() && !platform::IsNumeric(values.txText))
        return CHEditAction::RefuseTxText;
    return core::IsCHExist(CHNo) ? CHEditAction::Modify : CHEditAction::Add;
}

CHRecordBuild BuildCHRecord(const CHEditValues& values, const core::CHDataType& base, bool newRecord)
{
    core::CHDataType ch = base;
    ch.Used = 1;

    // The step first: the frequency checks take it.
    ch.StepIndex = Stored(values.stepIndex);
    // The RX check takes the stored step index, so StepIndex must be set before this line.
    const QString rx = core::CheckRxFreText(values.rxText, ch.StepIndex, 1);
    ch.RxFre = core::FreTextToData(rx);
    ch.CHName = JoinedName(values.nameBoxes);

    // An empty TX box is a channel without offset.
    const QString tx = values.txText.isEmpty() ? rx : core::CheckTxFreText(values.txText, ch.StepIndex, 1);
    const core::TenHz rxValue = core::TextToTenHz(rx).value_or(0);
    // A checked TX text that still reads as no number falls back to the RX value, so it gives no
    // offset.
    const core::TenHz txValue = core::TextToTenHz(tx).value_or(rxValue);
    // The TX frequency below RX means direction 1 (minus): RX 145.00000 and TX 144.40000 give
    // direction 1 and offset "0.60000".
    const int16_t direction = rxValue == txValue ? 0 : rxValue > txValue ? 1 : 2;
    const QString offsetText = core::FormatTenHz(qAbs(txValue - rxValue), 1);
    const core::TxOffsetResult offset = core::GetTxFreByOffset(offsetText, rx, direction, ch.StepIndex, 1);
    // The stored offset and direction come from GetTxFreByOffset's result, not directly from the
    // values computed above.
    ch.TxOffset = core::FreTextToData(offset.offset);
    ch.OffsetDir = offset.direction;

    ch.Bandwidth = Stored(values.bandwidth);
    ch.TxPower = Stored(values.txPower);
    ch.De_CTC_Type = Stored(values.deCtcType);
    ch.En_CTC_Type = Stored(values.enCtcType);
    ch.Scrambler = Stored(values.scrambler);
    ch.DTMFPttID = Stored(values.dtmfPttID);
    ch.FiveTonePttID = Stored(values.fiveTonePttID);
    ch.SqlMode = Stored(values.sqlMode);
    ch.ExtraDisplay = ExtraDisplayValue(values.extraDisplayItem);
    ch.BusyLock = Stored(values.busyLock);
    ch.OptSignal = OptSignalOfKindText(values.optSignalText);
    ch.TxInhibit = int16_t(values.txInhibit);
    ch.De_CTCSS = Stored(values.deCtcss);
    ch.En_CTCSS = Stored(values.enCtcss);
    ch.De_CDCSS = Stored(values.deCdcss);
    ch.En_CDCSS = Stored(values.enCdcss);
    ch.De_CDCSS_Inv = int16_t(values.deCdcssInv);
    ch.En_CDCSS_Inv = int16_t(values.enCdcssInv);
    ch.DTMFCode = Stored(values.dtmfCode);
    ch.TwoToneCode = ItemNumber(values.twoToneItem);
    ch.FiveToneCode = ItemNumber(values.fiveToneItem);
    // On a modify, OptSigPttID keeps the base record's value.
    if (newRecord)
        ch.OptSigPttID = int16_t(values.optSigPttID);
    ch.Reverse = int16_t(values.reverse);
    ch.Talkaround = int16_t(values.talkaround);
    ch.Compander = int16_t(values.compander);
    ch.ScanSkip = int16_t(values.scanSkip);
    ch.PttIDDecode = int16_t(values.pttIDDecode);
    ch.PttIDCode = FixedWidth(PadPttIDCode(values.pttIDCode), core::kPttIDCodeWidth);

    return {ch, rx, offsetText, direction};
}

std::optional<CHRecordBuild> ModifyCHRecord(int16_t CHNo, const CHEditValues& values)
{
    const int16_t at = core::FindCHIndex(CHNo);
    // A negative index means no entry with that number, so the table is left unchanged.
    if (at < 0)
        return std::nullopt;
    CHRecordBuild built = BuildCHRecord(values, core::CHData[size_t(at)], false);
    // The table changes only after the whole record is built.
    core::CHData[size_t(at)] = built.record;
    return built;
}

std::optional<CHRecordBuild> AddCHRecord(int16_t CHNo, const CHEditValues& values)
{
    // A duplicate number or a full table is refused before any record is built.
    if (core::IsCHExist(CHNo) || core::UsedCHCount() >= core::kCHTableSize)
        return std::nullopt;
    // CHNo is set here because BuildCHRecord keeps the base's CHNo. The fixed-width texts start as
    // NUL characters of their full widths.
    core::CHDataType zero;
    zero.CHNo = CHNo;
    zero.RxFre = QString(core::kFreTextWidth, QChar(0));
    zero.TxOffset = QString(core::kFreTextWidth, QChar(0));
    zero.CHName = QString(core::kCHNameWidth, QChar(0));
    zero.PttIDCode = QString(core::kPttIDCodeWidth, QChar(0));
    CHRecordBuild built = BuildCHRecord(values, zero, true);
    // AppendCH may still refuse the record; then nothing is returned and the built record is
    // dropped.
    if (!core::AppendCH(built.record))
        return std::nullopt;
    return built;
}

}  // namespace zv::ui
