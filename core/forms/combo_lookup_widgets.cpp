/*
 * Runs the list lookups of core/combo_lookup.h on a copy of a combo box's items. Only
 * AddComboItemOnce writes back, and only when the list version grew the copy.
 */
#include "core/forms/combo_lookup_widgets.h"

#include "platform/forms/list_controls.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace zv::core {

namespace {
QStringList ItemsOf(const QComboBox* combo)
{
    return combo ? platform::ComboItems(combo) : QStringList();
}
}  // namespace

QString FindComboText(const QComboBox* combo, const QString& text)
{
    return FindComboText(ItemsOf(combo), text);
}

QString GetComboText(const QComboBox* combo, int16_t index)
{
    return GetComboText(ItemsOf(combo), index);
}

QString GetComboItem(int16_t index, const QComboBox* combo, int16_t defaultIndex)
{
    return GetComboItem(index, ItemsOf(combo), defaultIndex);
}

int16_t GetComboIndex(const QComboBox* combo, const QString& text, int16_t defaultIndex)
{
    return GetComboIndex(ItemsOf(combo), text, defaultIndex);
}

void AddComboItemOnce(QComboBox* combo, const QString& text)
{
    if (!combo)
        return;
    QStringList items = ItemsOf(combo);
    const qsizetype before = items.size();
    AddComboItemOnce(items, text);
    // When the text is already present, the list version leaves the size unchanged and the box is
    // not touched.
    if (items.size() == before)
        return;
    // Adding to an empty QComboBox selects the new item and signals it; a list control's AddItem
    // leaves the selection alone.
    const int current = combo->currentIndex();
    const QString editText = combo->currentText();
    // The blocker keeps both the add's own selection change and its undoing from reaching
    // handlers. The edit text is restored because setting the index of an editable box replaces
    // that text.
    const QSignalBlocker block(combo);
    combo->addItem(text);
    if (combo->currentIndex() != current) {
        combo->setCurrentIndex(current);
        if (combo->isEditable())
            combo->setEditText(editText);
    }
}

}  // namespace zv::core
