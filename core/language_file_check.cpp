/*
 * Decides whether a language file can supply the program's texts and, if not, tells the user in
 * both languages. CheckLanguageFile asks the language-file cache for the block names first, then
 * for a few [OTHER] keys. LanguageFileServes runs that check on a language's file and shows a
 * critical message box when the file fails.
 */
#include "core/language_file_check.h"

#include "core/language.h"
#include "core/language_cache.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFileInfo>

namespace zv::core {

namespace {

// The main window's menu titles and File > Exit: a file without any of them cannot be the
// program's language file.
constexpr int kMainWindowTextIds[] = {1000, 1006, 1010, 1020, 1030, 1040, 1050};

// Names compare without regard to case, so a block "[other]" counts as OTHER.
bool HasSection(const QStringList& sections, const char* name)
{
    for (const QString& section : sections)
        if (section.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

LanguageFileState CheckLanguageFile(const QString& path)
{
    const std::optional<QStringList> sections = LanguageFileSections(path);
    // No section list comes back only when the file cannot be read, and that is the only path to
    // Missing.
    if (!sections)
        return LanguageFileState::Missing;
    if (!HasSection(*sections, "OTHER") || !HasSection(*sections, "MSG"))
        return LanguageFileState::LacksTexts;
    // One non-empty main-window text is enough; a file with both blocks but none of these seven
    // IDs in [OTHER] is still LacksTexts.
    for (const int id : kMainWindowTextIds)
        if (!LanguageFileText(path, QStringLiteral("OTHER"), QString::number(id), 255).isEmpty())
            return LanguageFileState::Usable;
    return LanguageFileState::LacksTexts;
}

QString LanguageFileMessage(LanguageFileState state, const QString& path, LanguageFileUse use)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    // The folder is shown with the platform's own separators.
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    const bool missing = state == LanguageFileState::Missing;
    const bool atStart = use == LanguageFileUse::Start;
    QString english = missing ? QStringLiteral("The language file %1 is missing or cannot be read.")
                              : QStringLiteral("The language file %1 does not hold the program's texts: "
                                               "it is empty or damaged.");
    english += QStringLiteral("\nFolder: %2\n");
    english += atStart ? QStringLiteral("The program cannot show its menus without it, and ends.")
                       : QStringLiteral("The language stays as it was.");
    QString chinese = missing ? QString::fromUtf8("语言文件 %1 不存在或无法读取。")
                              : QString::fromUtf8("语言文件 %1 中没有本程序的文字：文件为空或已损坏。");
    chinese += QString::fromUtf8("\n文件夹：%2\n");
    chinese += atStart ? QString::fromUtf8("没有它，程序无法显示菜单，现在退出。")
                       : QString::fromUtf8("语言保持不变。");
    // With several arguments, arg fills every %1 and every %2 in one pass, so the name and folder
    // appear in both the English and the Chinese halves.
    return (english + QStringLiteral("\n\n") + chinese).arg(name, folder);
}

bool LanguageFileServes(int16_t langIndex, LanguageFileUse use)
{
    const QString path = LanguageFileFullPath(langIndex);
    const LanguageFileState state = CheckLanguageFile(path);
    if (state == LanguageFileState::Usable)
        return true;
    // Whether to end or keep the old language is left to the caller, which gets false.
    platform::MsgBox(LanguageFileMessage(state, path, use), platform::vbOKOnly | platform::vbCritical);
    return false;
}

}  // namespace zv::core
