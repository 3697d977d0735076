/*
 * Sets combo boxes, check boxes and option buttons from code while a QSignalBlocker holds back
 * Qt's change signals, then calls the handler passed in, so each handler runs once and only when
 * the code asks for it. The user's own clicks reach handlers through signals such as activated and
 * clicked. A form check box can show grey, but a click never sets it.
 */
#include "platform/forms/list_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace zv::platform {

namespace {
// A user click moves between checked and unchecked only; grey is a value only code can set.
class FormCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // QCheckBox in tristate mode would go from unchecked to grey on a click; here grey goes to
    // checked and checked to unchecked.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};
}  // namespace

void FillCombo(QComboBox* combo, const QStringList& items)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    // Adding items to an empty combo selects the first one, so the selection is cleared
    // afterwards.
    combo->setCurrentIndex(-1);
}

void SelectComboIndex(QComboBox* combo, int index, const std::function<void()>& clickHandler)
{
    {
        const QSignalBlocker block(combo);
        // An index out of range, e.g. 5 on a three-item list, clears the selection.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
    // The handler runs even when the index was already selected.
    if (clickHandler)
        clickHandler();
}

QStringList ComboItems(const QComboBox* combo)
{
    QStringList items;
    items.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

void SetCheckValue(QCheckBox* box, int value, const std::function<void()>& changeHandler)
{
    // Any value other than 1 or 2, e.g. 7, counts as unchecked.
    const Qt::CheckState state = value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    if (box->checkState() == state)
        return;
    {
        const QSignalBlocker block(box);
        if (state == Qt::PartiallyChecked)
            box->setTristate(true);
        box->setCheckState(state);
    }
    if (changeHandler)
        changeHandler();
}

int CheckValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void SelectOption(QRadioButton* button, const std::function<void()>& clickHandler)
{
    {
        const QSignalBlocker block(button);
        // On an auto-exclusive button this unchecks its group's other buttons, whose signals are
        // not blocked.
        button->setChecked(true);
    }
    if (clickHandler)
        clickHandler();
}

QCheckBox* MakeFormCheckBox(QWidget* parent)
{
    auto* box = new FormCheckBox(parent);
    // Tristate from the start, so a stored grey value can be shown without changing the box's
    // mode.
    box->setTristate(true);
    return box;
}

}  // namespace zv::platform
