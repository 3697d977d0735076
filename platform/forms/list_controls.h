#pragma once
#include <QStringList>
#include <functional>

class QComboBox;
class QCheckBox;
class QRadioButton;
class QWidget;

namespace zv::platform {

// Lists, check boxes and option buttons as the program's rules expect them: a list may have no
// selection (index -1), and a selection made by code runs the control's click handler at once,
// even when the value stays the same. Connect user input through QComboBox::activated and
// QAbstractButton::clicked; set values by code only through these helpers.

// Replaces the items without selecting any of them and without running a handler.
void FillCombo(QComboBox* combo, const QStringList& items);

// Selects index (-1 for none) and then runs the click handler, if one is given.
void SelectComboIndex(QComboBox* combo, int index, const std::function<void()>& clickHandler = {});

QStringList ComboItems(const QComboBox* combo);

// Sets a check box to 0 (unchecked), 1 (checked) or 2 (grey) and runs the handler only when the
// value changes. The box must come from MakeFormCheckBox for grey to be possible.
void SetCheckValue(QCheckBox* box, int value, const std::function<void()>& changeHandler = {});
int CheckValue(const QCheckBox* box);

// Selects an option button (its group's other buttons go off) and then runs its click handler, if
// one is given, also when it was selected already. Connect user clicks through QAbstractButton::clicked.
void SelectOption(QRadioButton* button, const std::function<void()>& clickHandler = {});

// A check box that a stored value can make grey, but that the user can only check or uncheck.
QCheckBox* MakeFormCheckBox(QWidget* parent = nullptr);

}  // namespace zv::platform
