#include "platform/forms/file_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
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

// The dialog's own controls, found by the names Qt's file dialog gives them; a dialog drawn by the
// desktop instead has none, and nothing of it is kept between openings.
QLineEdit* NameBox(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}
QAbstractItemView* FileList(QFileDialog& dialog)
{
    return dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
}

// Takes away what the last opening left: the name typed with its undo (setText forgets the undo,
// clear() would not) and the files selected (the list and the detail view share one selection).
// The dialog puts the focus in the name box itself each time it shows. The folder and the view stay
// as the user last chose them.
void StartAfresh(QFileDialog& dialog, const QString& preset)
{
    if (QLineEdit* nameBox = NameBox(dialog))
        nameBox->setText(QString());
    // After the name: the dialog selects what the name box names, and an empty box names the folder.
    if (QAbstractItemView* files = FileList(dialog))
        files->selectionModel()->clear();
    dialog.selectFile(preset);
}

// Closes every popup the opening left open. The name box's list of names is a window of its own with
// no parent: hiding the dialog leaves it open, and Qt hands an open popup every key pressed, whatever
// window is in front, so the next key the user pressed would only close it.
void ClosePopupsOpenedSince(const QWidget* popupBefore)
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (popup == popupBefore)
            break;
        popup->hide();
        if (QApplication::activePopupWidget() == popup)
            break;  // a popup that refuses to go; the next key closes it
    }
}

}  // namespace

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request)
{
    QFileDialog& dialog = SharedDialog();
    const QPointer<QWidget> popupBefore = QApplication::activePopupWidget();
    const QPointer<QWidget> windowBefore = owner ? owner->window() : QApplication::activeWindow();
    // Over the owner while it shows, on its own between openings, so that it outlives a dialog
    // that owned it.
    dialog.setParent(owner, dialog.windowFlags());
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setWindowTitle(!request.title.isEmpty() ? request.title : QtText(request.save ? "Save As" : "Open"));
    dialog.setNameFilter(!request.filter.isEmpty() ? request.filter : QtText("All Files (*)"));
    dialog.setDefaultSuffix(request.defaultSuffix);
    StartAfresh(dialog, request.preset);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString file = chosen ? dialog.selectedFiles().constFirst() : QString();
    ClosePopupsOpenedSince(popupBefore);
    dialog.setParent(nullptr, dialog.windowFlags());
    // The window the user came from takes the keyboard again, its focus where it was. A window
    // manager would see to it, but not every time: one that loses the dialog and the box of its
    // question (replace the file?) at once may leave no window in front, and without a window
    // manager nothing would.
    if (windowBefore && windowBefore->isVisible())
        windowBefore->activateWindow();
    if (!chosen)
        return std::nullopt;
    return file;
}

}  // namespace zv::platform
