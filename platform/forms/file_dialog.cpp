#include "platform/forms/file_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>

namespace zv::platform {

namespace {

// Made at the first opening, and let go with the application object.
QFileDialog& SharedDialog()
{
    static QPointer<QFileDialog> dialog;
    if (!dialog) {
        dialog = new QFileDialog;
        qAddPostRoutine([] { delete dialog.data(); });
    }
    return *dialog;
}

QString QtText(const char* text)
{
    return QCoreApplication::translate("QFileDialog", text);
}

}  // namespace

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request)
{
    QFileDialog& dialog = SharedDialog();
    // Over the owner while it shows, on its own between openings, so that it outlives a dialog
    // that owned it.
    dialog.setParent(owner, dialog.windowFlags());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(!request.title.isEmpty() ? request.title : QtText(request.save ? "Save As" : "Open"));
    dialog.setNameFilter(!request.filter.isEmpty() ? request.filter : QtText("All Files (*)"));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.preset);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString file = chosen ? dialog.selectedFiles().constFirst() : QString();
    dialog.setParent(nullptr, dialog.windowFlags());
    if (!chosen)
        return std::nullopt;
    return file;
}

}  // namespace zv::platform
