#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/records/channel_record.h"

namespace zv::ui {

// What the channel dialog's controls hold when the user confirms: list positions (-1 when a list
// has nothing selected), check values (0, 1 or 2 for grey) and texts.
struct CHEditValues {
    int stepIndex = 0;
    QString rxText;
    std::array<QString, core::kCHNameWidth> nameBoxes;
    QString txText;
    int bandwidth = 0;
    int txPower = 0;
    int deCtcType = 0;
    int enCtcType = 0;
    int scrambler = 0;
    int dtmfPttID = 0;
    int fiveTonePttID = 0;
    int sqlMode = 0;          // the position in the list of all modes of the mode selected
    int extraDisplayItem = 0;
    int busyLock = 0;
    QString optSignalText;    // the signalling kind's item text
    int txInhibit = 0;
    int deCtcss = 0;
    int enCtcss = 0;
    int deCdcss = 0;
    int enCdcss = 0;
    int deCdcssInv = 0;
    int enCdcssInv = 0;
    int dtmfCode = 0;
    QString twoToneItem;      // the selected code item's number, empty when none is selected
    QString fiveToneItem;
    int optSigPttID = 0;
    int reverse = 0;
    int talkaround = 0;
    int compander = 0;
    int scanSkip = 0;
    int pttIDDecode = 0;
    QString pttIDCode;
};

// The PTT-ID code as stored: filled on the right with "0" to five characters ("12" gives "12000").
QString PadPttIDCode(const QString& code);

// What OK does with the channel, decided before anything changes.
enum class CHEditAction {
    Modify,          // the entry exists: overwrite it
    Add,             // append a new entry
    Delete,          // the RX box is empty: the entry goes
    Nothing,         // the RX box is empty and there is no entry
    RefuseVFONull,   // the "VFO" entry cannot be emptied
    RefuseRxText,    // the RX text is not a number
    RefuseTxText,    // the TX text is not empty and not a number
};
CHEditAction DecideCHEdit(int16_t CHNo, const CHEditValues& values);

// A channel built from the values over a base record. The RX and TX frequencies are checked against
// the band (clamped with the warning text 2001, aligned to the raster); an empty TX text is the RX
// frequency. Fields the dialog has no control for (the DCS high bits, SigRelation, the spare
// words, CHNo) keep the base's values, and so does OptSigPttID unless newRecord. Used becomes 1.
struct CHRecordBuild {
    core::CHDataType record;
    QString rxText;      // the checked RX frequency, "000.00000"
    QString offsetText;  // the size of the offset, "0.00000"
    int16_t direction;   // 0 none, 1 minus, 2 plus
};
CHRecordBuild BuildCHRecord(const CHEditValues& values, const core::CHDataType& base, bool newRecord);

// Overwrites the first entry with that number in its place; no value when there is none.
std::optional<CHRecordBuild> ModifyCHRecord(int16_t CHNo, const CHEditValues& values);
// Appends a new entry with that number, built over a record of zeros; no value when the table is
// full or already holds the number.
std::optional<CHRecordBuild> AddCHRecord(int16_t CHNo, const CHEditValues& values);

}  // namespace zv::ui
