#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace zv::platform {

// A control's help number: its topic in the help file; 0 (the default) for none. A dialog carries
// one too, for its controls that have none of their own.
void SetHelpContextID(QWidget* control, int id);
int HelpContextID(const QWidget* control);

// The help file of the interface language and what to say when it cannot be shown. The caller
// fills it in when help is asked for, so that it follows a change of language.
struct HelpFile {
    QString path;
    QString missingText;  // shown, with the path on a second line, when the file is not there
    QString failedText;   // shown, with the path on a second line, when nothing here opens it
};
using HelpFileLookup = std::function<HelpFile()>;

// Opens the help file at a topic (0: the file as a whole), or says in a message box why it cannot.
// This desktop has no numbered topics: its opener opens the file whatever the topic.
void ShowHelp(const HelpFile& file, int contextId = 0);

// What opens the help file: the desktop's handler for the file, unless a test put its own in.
// Returns the previous opener; an empty one puts the desktop's back.
using HelpOpener = std::function<bool(const QString& path, int contextId)>;
HelpOpener SetHelpOpener(HelpOpener opener);

// F1 anywhere in the form shows help at the topic of the focused control: its own number, else
// that of the nearest widget around it that has one, up to the form itself. Nothing happens when
// none of them has a number.
void InstallContextHelp(QWidget* form, HelpFileLookup helpFile);

}  // namespace zv::platform
