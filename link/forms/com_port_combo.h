#pragma once
#include <cstdint>

class QComboBox;
class QLabel;

namespace zv::link {

// The port list of the port dialogs: items "COM<n>", each shown in the drop-down list with the
// device behind it, and kept as the item's tool tip.

// Rebuilds the list from the ports present; the first port, 0 when there is none. Nothing is
// selected afterwards.
int16_t ReShowComPort(QComboBox* combo);

// Rebuilds the list (the fixed COM1..COM255 when fixedList) and selects the wanted port, else the
// first one; returns the selected port, 0 (nothing selected) when the list is empty.
int16_t ShowComPortChoice(QComboBox* combo, int16_t wanted, bool fixedList);

// The port number of the selected item, 0 when nothing is selected.
int16_t SelectedComPort(const QComboBox* combo);

// Shows the device of the selected item.
void ShowSelectedDevice(const QComboBox* combo, QLabel* label);

// The note shown when the stored handshaking takes bytes out of the radio's data; "" otherwise.
// Used by both port dialogs.
void ShowHandshakingNote(QLabel* label);

}  // namespace zv::link
