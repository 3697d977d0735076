#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zv::core {

// Lookups in the items of a list control, with the fallbacks the dialogs rely on.
// Comparisons are exact: case and trailing spaces count. None of them fails on an empty list or an
// index out of range. core/forms/combo_lookup_widgets.h has the same over a QComboBox.

// The first item equal to text; item 0 when none is; the empty text when the list is empty.
QString FindComboText(const QStringList& list, const QString& text);

// Item index; item 0 when the index is negative or past the last item; the empty text when the
// list is empty.
QString GetComboText(const QStringList& list, int16_t index);

// Item index; item defaultIndex when index is negative or past the last item; the empty text when
// defaultIndex is out of range too.
QString GetComboItem(int16_t index, const QStringList& list, int16_t defaultIndex);

// The index of the first item equal to text; 0 when none is; defaultIndex when the list is empty or
// the text is empty.
int16_t GetComboIndex(const QStringList& list, const QString& text, int16_t defaultIndex);

// Adds text as a new last item unless an equal item exists.
void AddComboItemOnce(QStringList& list, const QString& text);

}  // namespace zv::core
