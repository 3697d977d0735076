#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "ui/channels/batch_fun.h"

namespace zv::ui {

// The batch editor's apply: every memory channel of a range changed in one step, in the working
// channel table itself (no copy, no undo). Only the fields of the ticked edit items change; the
// RX frequency item creates missing channels, and the clearing deletes the memory channels outside
// the range. "PA", "PB" and "VFO" are never touched. Nothing is shown and nothing is redrawn here.

// The first and last entry numbers of a range (1..200).
struct BatchRange {
    int16_t first = 1;
    int16_t last = 200;
};

// All channels: 1..200. Otherwise the range boxes' channel numbers (0..199), the smaller first,
// plus 1.
BatchRange BatchRangeOf(bool allChannels, const QString& from, const QString& to);

enum BatchTxMode : int {
    kTxSameAsRx = 0,
    kTxByOffset = 1,
    kTxFromStart = 2,
};

// A tone item's inputs: where the list starts, or random positions; the interval in list steps.
struct BatchToneInput {
    int startIndex = 0;
    bool random = false;
    QString interval = QStringLiteral("0");
    bool down = false;
};

// Everything an apply reads of the dialog, its texts as repaired.
struct BatchApplyInput {
    BatchFunFlags flags{};  // the items that take part: non-zero
    BatchRange range;
    bool clearOutside = false;

    // Item 0: RX start (MHz), step (kHz), direction.
    QString rxStart;
    QString rxStep = QStringLiteral("0");
    bool rxDown = false;
    // Item 1: the TX mode; the offset (MHz) and its sign; the TX start (MHz), step (kHz), direction.
    int txMode = kTxSameAsRx;
    QString txOffset = QStringLiteral("0");
    bool offsetMinus = false;
    QString txStart;
    QString txStep = QStringLiteral("0");
    bool txDown = false;
    // Items 2 and 3, on the tone lists' items.
    BatchToneInput decode;
    BatchToneInput encode;
    bool encodeSameAsDecode = true;
    QStringList toneTexts;
    // Item 4: a fixed name, or the name as a prefix of numbers counted from the start ID.
    bool numberedNames = false;
    QString name;
    QString startID = QStringLiteral("0");
    int startIDMaxLength = 7;
    QString idStep = QStringLiteral("0");
    bool idDown = false;
    // Items 5..13: the list indexes of step, spacing, power, signalling kind, squelch mode, DTMF
    // PTT-ID, 5-tone PTT-ID, scrambler and busy lock; item 8 also the chosen code items' texts.
    std::array<int, 9> lists{};
    QString dtmfCode;
    QString twoToneCode;
    QString fiveToneCode;
    // Items 14..18: TX inhibit, compander, scan skip, reverse, talkaround.
    std::array<int, 5> checks{};
};

// A source of uniform 32-bit random numbers.
using BatchRandom = std::function<uint32_t()>;

// The position in a list of count items that a random number picks: each position equally likely,
// never past the list.
int RandomListIndex(uint32_t random, int count);

void ApplyBatch(const BatchApplyInput& in, const BatchRandom& random);

// A tone list item as tone fields: index 0 none; a number a CTCSS tone (ctcss = listIndex - 1);
// "D", three octal digits and "N" or "I" a DCS code with its polarity; anything else none. The
// fields the case does not name keep their values.
void ParseToneText(const QString& text, int listIndex, int16_t& toneType, int16_t& ctcss, int16_t& dcs,
                   int16_t& inverted);

// The number a list item shows once every character of chars is taken out of it, rounded to a
// whole number; the default for an empty text or one that is then no number.
int16_t StripToInt(const QString& text, int16_t defaultValue, const QString& chars);

}  // namespace zv::ui
