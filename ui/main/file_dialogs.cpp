/*
 * Builds the two file-dialog callbacks the main window's file commands use. Each runs the platform
 * dialog over the window with a language-text title: the open one with the caller's filter, the
 * save one also with the "dat" extension and a preset name.
 */
#include "ui/main/file_dialogs.h"

#include "core/language.h"
#include "platform/forms/file_dialog.h"

#include <QPointer>
#include <QWidget>

namespace zv::ui {

namespace {

// A menu caption as a window title: without its accelerator mark.
QString TitleOf(int textId)
{
    return core::GetLangText(textId).remove(QLatin1Char('&'));
}

}  // namespace

FileDialogs PlatformFileDialogs(QWidget* parent)
{
    // The callbacks may be kept after the window is gone, and a QPointer turns to null then rather
    // than dangling.
    QPointer<QWidget> owner(parent);
    FileDialogs dialogs;
    dialogs.GetOpenFileName = [owner](const QString& filter) {
        return platform::RunFileDialog(owner, {false, TitleOf(1002), filter, QString(), QString()});
    };
    dialogs.GetSaveFileName = [owner](const QString& filter, const QString& preset) {
        return platform::RunFileDialog(owner, {true, TitleOf(1004), filter, QStringLiteral("dat"), preset});
    };
    return dialogs;
}

}  // namespace zv::ui
