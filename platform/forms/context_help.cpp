/*
 * Stores help numbers on widgets as a dynamic property and shows the help file on F1. The shortcut
 * finds the nearest number from the focused control outwards and hands the file and topic to a
 * replaceable opener, which by default asks the desktop to open the file.
 */
#include "platform/forms/context_help.h"

#include "platform/msgbox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QShortcut>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace zv::platform {

namespace {

constexpr const char* kHelpContextProperty = "helpContextID";

bool OpenOnDesktop(const QString& path, int /*contextId*/)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

HelpOpener& Opener()
{
    // A function-local static, so the opener exists from its first use.
    static HelpOpener opener = &OpenOnDesktop;
    return opener;
}

// The topic for a focused widget: the first number found from it outwards to the form.
int TopicFor(const QWidget* focused, const QWidget* form)
{
    // The walk stops after the form, so numbers on widgets around the form are never used.
    for (const QWidget* w = focused; w; w = w == form ? nullptr : w->parentWidget())
        if (const int id = HelpContextID(w))
            return id;
    return 0;
}

}  // namespace

void SetHelpContextID(QWidget* control, int id)
{
    control->setProperty(kHelpContextProperty, id);
}

int HelpContextID(const QWidget* control)
{
    // A control without the property gives 0, because an empty QVariant converts to 0.
    return control->property(kHelpContextProperty).toInt();
}

void ShowHelp(const HelpFile& file, int contextId)
{
    if (!QFileInfo(file.path).isFile()) {
        MsgBox(file.missingText + QStringLiteral("\r\n") + file.path, vbExclamation);
        return;
    }
    if (!Opener()(file.path, contextId))
        MsgBox(file.failedText + QStringLiteral("\r\n") + file.path, vbExclamation);
}

HelpOpener SetHelpOpener(HelpOpener opener)
{
    HelpOpener previous = std::move(Opener());
    // An empty opener puts the desktop one back, so Opener() always holds a callable.
    Opener() = opener ? std::move(opener) : HelpOpener(&OpenOnDesktop);
    return previous;
}

void InstallContextHelp(QWidget* form, HelpFileLookup helpFile)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), form);
    // Fires only while focus is in the form or one of its children.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, form, [form, helpFile = std::move(helpFile)] {
        const QWidget* focused = QApplication::focusWidget();
        // Focus outside the form falls back to the form's own number.
        const int topic = TopicFor(focused && form->isAncestorOf(focused) ? focused : form, form);
        if (topic)
            ShowHelp(helpFile(), topic);
    });
}

}  // namespace zv::platform
