/*
 * Walks every child of a form and replaces text IDs with texts of the current language: the form
 * title, the font, labels, menu items, tab texts and tips, tool-bar tips, and any other control's
 * caption and tip. Each ID is read from a tag or a tool tip and kept in a property before a text
 * replaces it, so a later call after a language switch finds the same ID. Controls are renamed
 * after their new captions at the end.
 */
#include "core/forms/apply_form_language.h"

#include "core/language.h"
#include "platform/forms/control_names.h"
#include "platform/forms/form_controls.h"
#include "platform/numbers.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>
#include <cmath>
#include <optional>

namespace zv::core {

namespace {

const char* const kToolTipId = "toolTipId";

// A text that platform::ToInt16 gives no value for yields no ID, and the caller skips that step.
std::optional<int> IntOf(const QString& text)
{
    const auto v = platform::ToInt16(text);
    return v ? std::optional<int>(*v) : std::nullopt;
}

// The leading number of a text, rounded, as the "any other control" rule reads tags and tips.
int LeadingNumber(const QString& text)
{
    return int(platform::RoundHalfEven(platform::Val(text)));
}

// The text ID of a tool tip: the one kept from an earlier application, else the tip itself.
QString ToolTipIdOf(QObject* control, const QString& toolTip)
{
    // The first call stores the current tip as the ID; later calls read the stored value, because
    // by then the tip shows a text rather than an ID.
    const QVariant kept = control->property(kToolTipId);
    if (kept.isValid())
        return kept.toString();
    control->setProperty(kToolTipId, toolTip);
    return toolTip;
}

bool IsMenuItem(const QAction* action)
{
    if (action->isSeparator())
        return false;
    // An action with no associated objects counts as a menu item only when its parent is a menu;
    // otherwise it must be shown by a menu or menu bar, so an action that only sits on a tool bar
    // is left to ApplyToToolBar.
    const auto owners = action->associatedObjects();
    if (owners.isEmpty())
        return qobject_cast<QMenu*>(action->parent()) != nullptr;
    for (const QObject* owner : owners)
        if (qobject_cast<const QMenu*>(owner) || qobject_cast<const QMenuBar*>(owner))
            return true;
    return false;
}

void ApplyToMenu(QAction* item)
{
    // A tag holding an ID wins; otherwise a numeric caption moves into the tag so that the next
    // call takes the first branch. Example: caption "1005" becomes tag "1005", and the caption
    // becomes text 1005.
    if (const auto id = IntOf(platform::Tag(item))) {
        item->setText(GetLangText(*id));
    } else if (const auto captionId = IntOf(item->text())) {
        platform::SetTag(item, item->text());
        item->setText(GetLangText(*captionId));
    }
}

void ApplyToTabs(QTabBar* tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (const auto id = IntOf(tabs->tabData(i).toString()))
            tabs->setTabText(i, GetLangText(*id));
        // Each tab's tip ID is kept in its own property on the tab bar, e.g. "toolTipId0" for tab
        // 0, because a tab is not an object that can carry a property.
        const QString key = QStringLiteral("%1%2").arg(QLatin1String(kToolTipId)).arg(i);
        QVariant kept = tabs->property(key.toLatin1().constData());
        if (!kept.isValid()) {
            kept = tabs->tabToolTip(i);
            tabs->setProperty(key.toLatin1().constData(), kept);
        }
        if (const auto id = IntOf(kept.toString()))
            tabs->setTabToolTip(i, GetLangText(*id));
    }
}

void ApplyToToolBar(QToolBar* bar)
{
    for (QAction* button : bar->actions()) {
        if (button->isSeparator())
            continue;
        // Tool-bar tips share their texts with the menu captions; a tip shows no accelerator mark.
        if (const auto id = IntOf(ToolTipIdOf(button, button->toolTip())))
            button->setToolTip(platform::CaptionWithoutAccessKey(GetLangText(*id)));
    }
}

void ApplyToOther(QObject* control)
{
    const int captionId = LeadingNumber(platform::Tag(control));
    // Only a positive number counts; zero or less leaves the caption as it is.
    if (captionId > 0)
        platform::SetCaption(control, GetLangText(captionId));
    auto* widget = qobject_cast<QWidget*>(control);
    // Only widgets carry tool tips, so any other object stops after its caption.
    if (!widget)
        return;
    const int tipId = LeadingNumber(ToolTipIdOf(widget, widget->toolTip()));
    if (tipId > 0)
        widget->setToolTip(GetLangText(tipId));
}

}  // namespace

void ApplyFormLanguage(QWidget* form)
{
    if (!form)
        return;
    if (const auto id = IntOf(platform::Tag(form)))
        form->setWindowTitle(GetLangText(*id));

    // Text 20 names the font and text 21 gives its size; a text that is missing leaves that part.
    QFont font = form->font();
    if (const QString family = GetLangText(20); !family.isEmpty())
        font.setFamily(family);
    if (const auto size = IntOf(GetLangText(21)); size && *size > 0)
        font.setPointSize(*size);
    form->setFont(font);

    // findChildren searches recursively, so controls inside containers and the actions of menus
    // are reached as well.
    const auto controls = form->findChildren<QObject*>();
    for (QObject* control : controls) {
        // Every widget gets the font, even when no text step applies to it.
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setFont(font);
        // The first kind that matches decides, so a label or a tool bar never falls through to the
        // "any other control" rule.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (const auto id = IntOf(platform::Tag(label)))
                label->setText(GetLangText(*id));
        } else if (auto* action = qobject_cast<QAction*>(control)) {
            if (IsMenuItem(action))
                ApplyToMenu(action);
        } else if (qobject_cast<QMenu*>(control)) {
            // A menu's caption is its menuAction, a child of the menu handled above.
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            ApplyToTabs(tabs);
        } else if (auto* bar = qobject_cast<QToolBar*>(control)) {
            ApplyToToolBar(bar);
        } else {
            ApplyToOther(control);
        }
    }
    // Naming runs last, so the names follow the captions set just above.
    platform::NameControls(form);
}

}  // namespace zv::core
