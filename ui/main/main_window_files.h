#pragma once
#include <QString>

#include "ui/main/main_window_hooks.h"

namespace zv::ui {

// The file commands of the main window on the working data (DataFileName, IsUntitled): the save
// question, New, forced initialisation, Open, Save and Save As. Each returns true when it did its
// work, false when the user cancelled or a file could not be written or read (its message shown).

// The question New and a radio read ask about changed data (section "MSG", key 9001), and the
// one Open asks.
QString SaveQuestionOfNewAndRead();
QString SaveQuestionOfOpen();

// Asks, only when the data differ from their snapshot, whether to save them first (Yes, No,
// Cancel). True when the command may go on: the data were unchanged, the answer was No, or it
// was Yes and the save succeeded. Cancel, and a save that was cancelled or failed, end the command.
bool AskSaveFirst(const QString& question, const FileDialogs& dialogs);

// '"' + file title of DataFileName + '"' + "file will be Overwrite,Continue?" in the language.
QString OverwriteQuestion();

// Untitled data go to Save As; otherwise the overwrite question, then the save.
bool SaveCurrentFile(const FileDialogs& dialogs);
// The save dialog with DataFileName preset; the chosen file becomes DataFileName once written.
// A name without an extension gets ".dat", so that its channel file is named by the usual rule.
bool SaveFileAs(const FileDialogs& dialogs);

// The save question, then (unless ForceInit is set) the clear-all question, then new data from
// the band's init file and a full redraw.
bool NewFile(const FileDialogs& dialogs);
// New with ForceInit set: no clear-all question, and the init file keeps all its channels.
bool ForceInitFile(const FileDialogs& dialogs);
// The save question, then the open dialog and the chosen file loaded and redrawn.
bool OpenFile(const FileDialogs& dialogs);

// The file filter of the open and save dialogs in the current language: "Data File (*.dat)".
QString DataFileFilter();

// A path that names no extension gets ".dat".
QString WithDataSuffix(const QString& path);

}  // namespace zv::ui
