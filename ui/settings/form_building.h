#pragma once
#include <QString>

#include "platform/forms/form_controls.h"

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace zv::ui {

using platform::IndexedName;

// The pieces the option, scan, alarm and information dialogs are built from.

// A label that ends at its right edge, beside the control on its right.
QLabel* NewRightLabel(QWidget* parent, const QString& name);
// A drop-down list of a fixed width.
QComboBox* NewFixedList(QWidget* parent, const QString& name, int widthTwips);
// Label and control columns, labelGapTwips apart, rows close together.
QGridLayout* NewLabelGrid(int labelGapTwips);
// The OK and Cancel buttons (CommandOK, CommandCancel), right-aligned in their row.
QHBoxLayout* NewOKCancelRow(QDialog* dialog, QPushButton** ok, QPushButton** cancel);

// The index of the list's item whose text is the text, else of its first item; -1 for an empty list.
int FindItemIndex(const QComboBox* combo, const QString& text);

}  // namespace zv::ui
