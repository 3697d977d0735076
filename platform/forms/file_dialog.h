#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace zv::platform {

// What a file dialog asks the user for.
struct FileDialogRequest {
    bool save = false;      // a name to save under (any name), else an existing file to open
    QString title;          // "" for the dialog's own: "Open" or "Save As" in the system's language
    QString filter;         // e.g. "Data files (*.dat)"; "" for every file
    QString defaultSuffix;  // added to a name typed without an extension
    QString preset;         // the file or name chosen at first; "" for none
};

// Shows the program's file dialog modally over `owner`: the file chosen, nothing when cancelled.
// One dialog serves the whole run. Qt's file dialog draws the icons of its buttons anew for every
// dialog made and keeps those drawings, with their names, in the pixmap cache, so a dialog made for
// each opening would leave them behind every time. Between openings the dialog keeps the folder and
// the view the user last chose, and nothing else: each opening starts as a new dialog would (the
// name box holding only the preset, nothing selected, the focus in the name box), and when it ends,
// however it ends, nothing of it stays open and the window it was opened from has the keyboard again.
std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request);

}  // namespace zv::platform
