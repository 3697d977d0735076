#pragma once
#include <QString>

class QCheckBox;
class QComboBox;
class QObject;

namespace zv::print {

// What the report reads of a dialog loaded hidden: the texts its controls show. A control that
// is missing or a value outside its list reads as the empty text, so the report prints an empty
// value and goes on.

// The caption of a label, check box, frame or form.
QString CaptionOf(const QObject* control);

// The list's entry at index; the empty text for an index outside the list, negative ones included.
QString ItemText(const QComboBox* combo, int index);

// The text the list shows: its selected entry, or the empty text when none is selected.
QString ShownText(const QComboBox* combo);

// A check box's value as the dialog shows it: 0 clear, 1 ticked, 2 grey; -1 for no box.
int ValueOf(const QCheckBox* box);

}  // namespace zv::print
