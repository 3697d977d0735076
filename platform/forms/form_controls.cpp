/*
 * Looks up a form's controls by object name, keeps each control's text ID in a dynamic "tag"
 * property, and reads or writes a control's caption through the text property that matches its Qt
 * type. GetCaption and SetCaption test the types in one order, so the same property is read as is
 * written. A type with no caption makes both return false and leaves the control, or the out
 * string, unchanged.
 */
#include "platform/forms/form_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace zv::platform {

QObject* FindControl(const QWidget* form, const QString& name)
{
    if (!form || name.isEmpty())
        return nullptr;
    // Recursive search: when two descendants share the name, only one of them is returned.
    return form->findChild<QObject*>(name, Qt::FindChildrenRecursively);
}

QString Tag(const QObject* control)
{
    // A control without a tag holds an invalid QVariant, whose string is empty, so it reads ""
    // just as nullptr does.
    return control ? control->property("tag").toString() : QString();
}

void SetTag(QObject* control, const QString& tag)
{
    if (control)
        control->setProperty("tag", tag);
}

bool SetCaption(QObject* control, const QString& caption)
{
    // Order matters: a QMenu is a window widget too, so it is matched before the last branch and
    // takes its title rather than a window title; a label that is a window sets its text.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(caption);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(caption);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(caption);
    else if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow())
        widget->setWindowTitle(caption);
    else
        return false;
    return true;
}

bool GetCaption(const QObject* control, QString* caption)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        *caption = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(control))
        *caption = button->text();
    else if (auto* group = qobject_cast<const QGroupBox*>(control))
        *caption = group->title();
    else if (auto* menu = qobject_cast<const QMenu*>(control))
        *caption = menu->title();
    else if (auto* action = qobject_cast<const QAction*>(control))
        *caption = action->text();
    else if (auto* widget = qobject_cast<const QWidget*>(control); widget && widget->isWindow())
        *caption = widget->windowTitle();
    else
        return false;
    return true;
}

bool IsControlVisible(const QWidget* control)
{
    // nullptr gives false.
    return control && !control->isHidden();
}

QString IndexedName(const char* base, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

}  // namespace zv::platform
