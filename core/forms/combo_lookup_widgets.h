#pragma once
#include "core/combo_lookup.h"

class QComboBox;

namespace zv::core {

// The list lookups of core/combo_lookup.h over a combo box's items. A null box counts as an empty
// list. None of them changes the selection or runs a handler.
QString FindComboText(const QComboBox* combo, const QString& text);
QString GetComboText(const QComboBox* combo, int16_t index);
QString GetComboItem(int16_t index, const QComboBox* combo, int16_t defaultIndex);
int16_t GetComboIndex(const QComboBox* combo, const QString& text, int16_t defaultIndex);
// Adds the item at the end, keeping the current index (an empty box stays without selection).
void AddComboItemOnce(QComboBox* combo, const QString& text);

}  // namespace zv::core
