#pragma once
#include <QString>

class QObject;
class QWidget;

namespace zv::platform {

// Controls keep their designer names as object names, and the numbers the program keeps beside a
// control (text IDs) in its "tag" property, as the form runtime's Tag did.

// The object name of a control in a control array: ("Combo1", 3) gives "Combo1_3".
QString IndexedName(const char* base, int index);

// Gives a new control its designer name and hands it back, so that it is named where it is made.
template <typename T>
T* Named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The form's control of that name (a widget, action or menu among its descendants), or nullptr.
QObject* FindControl(const QWidget* form, const QString& name);

QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

// Caption of a control: window title, label or button text, group box or menu title, action text.
// False when the control has no caption.
bool SetCaption(QObject* control, const QString& caption);
bool GetCaption(const QObject* control, QString* caption);

// Whether the control's own visible flag is set; true also while its dialog is loaded but hidden.
bool IsControlVisible(const QWidget* control);

}  // namespace zv::platform
