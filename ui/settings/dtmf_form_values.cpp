/*
 * Moves the DTMF settings between the stored record and the dialog's control values.
 * ShowDTMFValues turns each field into a list index or a code text, and StoreDTMFValues maps those
 * back into the record. Several fields are stored with offsets from their list items: separator
 * and group code from digit A, the delays one above their item, and the pause time four above.
 * Code boxes are fixed-width, space-padded strings with a separate length. CodeFieldOf lets both
 * directions reach the same code and count fields by box number.
 */
#include "ui/settings/dtmf_form_values.h"

#include "core/code_helpers.h"
#include "ui/settings/numbered_items.h"

#include <algorithm>

namespace zv::ui {

using core::DTMFDataType;

namespace {

constexpr int kFirstSignallingDigit = 10;  // A; the separator and group code run A, B, C, D, *, #
constexpr int kDefaultSeparatorItem = 4;   // "*"
constexpr int kGroupCodeOff = 255;
constexpr int kPauseItemOffset = 4;        // pause item k (k >= 1) is k + 4

// The code and count behind a code box, writable or not as the record is.
template <typename Record>
auto CodeFieldOf(Record& dtmf, int box)
{
    // The member types come from the record, so a const record yields pointers to const and a
    // mutable one yields writable pointers.
    struct Field {
        decltype(&dtmf.PTTIDBegin) code;
        decltype(&dtmf.PTTIDBeginLen) count;
    };
    switch (box) {
    case kPTTIDBeginBox: return Field{&dtmf.PTTIDBegin, &dtmf.PTTIDBeginLen};
    case kPTTIDEndBox: return Field{&dtmf.PTTIDEnd, &dtmf.PTTIDEndLen};
    case kKillCodeBox: return Field{&dtmf.KillCode, &dtmf.KillLen};
    case kStunCodeBox: return Field{&dtmf.StunCode, &dtmf.StunLen};
    // Any box number other than the four named boxes is used directly as the index of a code
    // memory in CodeList.
    default: return Field{&dtmf.CodeList[size_t(box)].Code, &dtmf.CodeList[size_t(box)].CodeLen};
    }
}

}  // namespace

int DTMFCodeBoxWidth(int box)
{
    return box == kKillCodeBox || box == kStunCodeBox ? core::kDTMFKillCodeWidth : core::kDTMFCodeWidth;
}

QString ShownDTMFCode(const QString& code, int count, int width)
{
    // A stored count that is negative or wider than the box shows an empty box.
    if (count < 0 || count > width)
        return {};
    return core::DTMFCodeToText(code).left(count);
}

DTMFFormValues ShowDTMFValues(const DTMFDataType& dtmf)
{
    DTMFFormValues v;
    v.listIndex[1] = ShownItemIndex(dtmf.ANI, 2);
    v.listIndex[2] = ShownItemIndex(dtmf.SendTime, 6);
    v.listIndex[3] = ShownItemIndex(dtmf.PTTIDMode, 4);
    v.ownID = core::NormalisedDTMFID(dtmf.DTMFID);
    // A Separator of 10 (A) shows item 0 and 15 (#) shows item 5; any other value shows item 4,
    // "*".
    const int separator = dtmf.Separator - kFirstSignallingDigit;
    v.listIndex[5] = separator >= 0 && separator <= 5 ? separator : kDefaultSeparatorItem;
    // A GroupCode of 10 (A) shows item 1; 255 and any value outside 10..15 show item 0, "off".
    const int group = dtmf.GroupCode - (kFirstSignallingDigit - 1);
    v.listIndex[6] = group >= 1 && group <= 6 ? group : 0;  // item 0 is off
    v.listIndex[7] = ShownItemIndex(dtmf.DecodeResponse, 3);
    v.listIndex[8] = ShownItemIndex(dtmf.FirstDelay, 251);
    // These three lists are matched by the text of the stored value, not by position.
    v.listIndex[9] = DTMFListIndexOfText(9, DelayLookupText(dtmf.PreSendDelay));
    v.listIndex[10] = DTMFListIndexOfText(10, ResetTimeLookupText(dtmf.ResetTime));
    v.listIndex[11] = DTMFListIndexOfText(11, DelayLookupText(dtmf.PostSendDelay));
    // Pause times of 4 and below are off; one above the list shows item 0 as well.
    v.listIndex[12] = dtmf.PauseTime > kPauseItemOffset
                          ? DTMFListIndexOfText(12, PauseTimeLookupText(dtmf.PauseTime))
                          : 0;
    v.sideTone = ShownItemIndex(dtmf.SideTone, 2);
    for (int box = 0; box < kDTMFCodeBoxCount; ++box) {
        const auto field = CodeFieldOf(dtmf, box);
        v.codes[size_t(box)] = ShownDTMFCode(*field.code, *field.count, DTMFCodeBoxWidth(box));
    }
    return v;
}

void StoreDTMFValues(const DTMFFormValues& values, DTMFDataType& dtmf)
{
    // A list without a selection stores its item 0, never a value below its range.
    const auto item = [&values](int list) { return std::max(0, values.listIndex[size_t(list)]); };
    dtmf.ANI = int16_t(item(1));
    dtmf.SendTime = int16_t(item(2));
    dtmf.PTTIDMode = int16_t(item(3));
    dtmf.DTMFID = core::NormalisedDTMFID(values.ownID);
    dtmf.Separator = int16_t(item(5) + kFirstSignallingDigit);
    // For example, item 6 stores 15, and item 0 stores the off value 255.
    dtmf.GroupCode = int16_t(item(6) == 0 ? kGroupCodeOff : item(6) + kFirstSignallingDigit - 1);
    dtmf.DecodeResponse = int16_t(item(7));
    dtmf.FirstDelay = int16_t(item(8));
    // Both send delays are stored one above their list item.
    dtmf.PreSendDelay = int16_t(item(9) + 1);
    dtmf.ResetTime = int16_t(item(10));
    dtmf.PostSendDelay = int16_t(item(11) + 1);
    // For example, item 3 stores a pause time of 7, and item 0 stores 0, which is off.
    dtmf.PauseTime = int16_t(item(12) == 0 ? 0 : item(12) + kPauseItemOffset);
    // Any side-tone index other than 1, including -1, stores 0.
    dtmf.SideTone = int16_t(values.sideTone == 1 ? 1 : 0);
    for (int box = 0; box < kDTMFCodeBoxCount; ++box) {
        const int width = DTMFCodeBoxWidth(box);
        // The text is cut to the box width, then padded with spaces to that width, and the count
        // records the unpadded length; "12" in a box stores "12" followed by spaces and a count of
        // 2.
        const QString code = core::DTMFTextToCode(values.codes[size_t(box)]).left(width);
        const auto field = CodeFieldOf(dtmf, box);
        *field.code = code.leftJustified(width, QLatin1Char(' '));
        *field.count = int16_t(code.size());
    }
}

}  // namespace zv::ui
