#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/records/channel_record.h"

namespace zv::ui {

// The rules of the channel dialog that need no window: how a stored channel becomes the texts and
// list positions the dialog shows, and which choices one setting leaves to another.

// The squelch modes 0..4 a channel may use, in ascending order: always 0 (carrier); with a tone
// (CTCSS or DCS) also 1; with optional signalling also 2; with both, 1 to 4.
QList<int> OfferedSqlModes(bool tonePresent, bool signallingPresent);

// The TX frequency the dialog shows, from the RX text, the offset text ("0.00000") and the offset
// direction (0 none, 1 minus, 2 plus), with five decimals. No offset, no direction or an offset
// that is not a number: the RX text as it stands. An RX text that is empty or not a number has no
// TX frequency to show: the empty text.
QString TxFreTextOf(const QString& rx, const QString& offset, int direction);

// The name as the seven one-character boxes show it: character i of the trimmed name in box i, an
// empty text past its end.
std::array<QString, core::kCHNameWidth> NameBoxTexts(const QString& storedName);

// The item of the additional-display list that shows a stored value: 0..2 as they are, 3 (never
// stored) as item 0, 4 and above one item lower. May lie past the list; the caller shows item 0 then.
int ExtraDisplayItem(int16_t storedValue);

// A stored list position as the dialog selects it: the position when the list holds it, item 0
// otherwise, so that a value from a file or the radio that no list item stands for is shown as the
// list's first item and reaches the record only when the user confirms.
int ListIndexOrFirst(int storedValue, int itemCount);

// A stored yes/no field as its check box shows it: 0 clear, 1 set, 2 grey; any other value clear.
int CheckBoxValueOf(int16_t storedValue);

// The optional-signalling kinds by the texts of their list items.
inline constexpr const char* kOptSignalKinds[] = {"DTMF", "2Tone", "5Tone"};  // OptSignal 1, 2, 3
// The kind's item text for OptSignal 1..3; the empty text for any other value.
QString OptSignalKindText(int16_t optSignal);
// OptSignal of an item text: "DTMF" 1, "2Tone" 2, "5Tone" 3, any other text 0.
int16_t OptSignalOfKindText(const QString& text);

// The numbers of the 2-tone (5-tone) code items in use, ascending, as decimal texts: the items a
// channel's code list offers.
QStringList TwoToneItemsInUse();
QStringList FiveToneItemsInUse();

// "M1" .. "M16": the DTMF code memories.
QStringList DTMFCodeMemoryTexts();

}  // namespace zv::ui
