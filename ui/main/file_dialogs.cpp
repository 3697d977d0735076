#include "ui/main/file_dialogs.h"

#include "core/language.h"

#include <QFileDialog>
#include <QPointer>

namespace zv::ui {

namespace {

// A menu caption as a window title: without its accelerator mark.
QString TitleOf(int textId)
{
    return core::GetLangText(textId).remove(QLatin1Char('&'));
}

std::optional<QString> Run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

FileDialogs PlatformFileDialogs(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    FileDialogs dialogs;
    dialogs.GetOpenFileName = [owner](const QString& filter) {
        QFileDialog dialog(owner, TitleOf(1002));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(filter);
        return Run(dialog);
    };
    dialogs.GetSaveFileName = [owner](const QString& filter, const QString& preset) {
        QFileDialog dialog(owner, TitleOf(1004));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(QStringLiteral("dat"));
        dialog.selectFile(preset);
        return Run(dialog);
    };
    return dialogs;
}

}  // namespace zv::ui
