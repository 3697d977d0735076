/*
 * Runs the main window's file commands on the working data. Each command first asks about changed
 * data through AskSaveFirst, then asks its own question in a message box and leaves the actual
 * load or save to core. The save paths chain together: AskSaveFirst calls SaveCurrentFile on Yes,
 * and SaveCurrentFile falls through to SaveFileAs for untitled data. ForceInitFile wraps NewFile
 * so that core::ForceInit is set only while that call runs.
 */
#include "ui/main/main_window_files.h"

#include "core/code_helpers.h"
#include "core/data_compare.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "platform/msgbox.h"

#include <QFileInfo>

namespace zv::ui {

namespace {

// Any language index other than Chinese selects the English entry, so the message tables are read
// at one of these two indexes only.
int Lang()
{
    return core::LangIndex == core::kChinese ? core::kChinese : core::kEnglish;
}

// Runs a command with ForceInit set for its whole duration, whichever way it ends.
class ForceInitScope {
public:
    // The destructor clears the flag on every way out of the scope, including an early false
    // return from NewFile.
    ForceInitScope() { core::ForceInit = -1; }
    ~ForceInitScope() { core::ForceInit = 0; }
    ForceInitScope(const ForceInitScope&) = delete;
    ForceInitScope& operator=(const ForceInitScope&) = delete;
};

}  // namespace

QString SaveQuestionOfNewAndRead()
{
    return core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("9001"));
}

QString SaveQuestionOfOpen()
{
    return core::MsgSaveModified[Lang()];
}

bool AskSaveFirst(const QString& question, const FileDialogs& dialogs)
{
    if (!core::IsDataModified())
        return true;
    // The default case takes Cancel and any other answer, so the command stops.
    switch (platform::MsgBox(question, platform::vbYesNoCancel | platform::vbExclamation)) {
    case platform::vbYes:
        return SaveCurrentFile(dialogs);
    case platform::vbNo:
        return true;
    default:
        return false;
    }
}

QString OverwriteQuestion()
{
    return QLatin1Char('"') + core::GetFileTitle(core::DataFileName) + QLatin1Char('"') + core::MsgOverwrite[Lang()];
}

bool SaveCurrentFile(const FileDialogs& dialogs)
{
    // Untitled data have no file to overwrite, so the user is asked for a name instead.
    if (core::IsUntitled)
        return SaveFileAs(dialogs);
    if (platform::MsgBox(OverwriteQuestion(), platform::vbOKCancel | platform::vbQuestion) != platform::vbOK)
        return false;
    return core::SaveDataFile(core::DataFileName);
}

bool SaveFileAs(const FileDialogs& dialogs)
{
    if (!dialogs.GetSaveFileName)
        return false;
    const std::optional<QString> chosen = dialogs.GetSaveFileName(DataFileFilter(), core::DataFileName);
    if (!chosen || chosen->isEmpty())
        return false;
    return core::SaveDataFile(WithDataSuffix(*chosen));
}

bool NewFile(const FileDialogs& dialogs)
{
    if (!AskSaveFirst(SaveQuestionOfNewAndRead(), dialogs))
        return false;
    // When ForceInit is set, the clear-all question is skipped, but the save question above has
    // still been asked.
    if (!core::ForceInit &&
        platform::MsgBox(core::MsgClearAll[Lang()], platform::vbOKCancel | platform::vbExclamation) != platform::vbOK)
        return false;
    core::NewDataFile();
    return true;
}

bool ForceInitFile(const FileDialogs& dialogs)
{
    // Must stay a named local: it keeps ForceInit set for the whole NewFile call and clears it
    // afterwards.
    ForceInitScope force;
    return NewFile(dialogs);
}

bool OpenFile(const FileDialogs& dialogs)
{
    if (!AskSaveFirst(SaveQuestionOfOpen(), dialogs))
        return false;
    // A missing dialog hook ends Open after the save question has already been answered.
    if (!dialogs.GetOpenFileName)
        return false;
    const std::optional<QString> chosen = dialogs.GetOpenFileName(DataFileFilter());
    if (!chosen || chosen->isEmpty())
        return false;
    return core::OpenDataFile(*chosen);
}

QString DataFileFilter()
{
    return core::DataFileTypeText[Lang()] + QStringLiteral(" (*.dat)");
}

QString WithDataSuffix(const QString& path)
{
    // For example, "a.txt" is kept as it is, "a" becomes "a.dat", and "a." also becomes "a.dat",
    // because its suffix is empty and it already ends in a dot.
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("dat") : path + QStringLiteral(".dat");
}

}  // namespace zv::ui
