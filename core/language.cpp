/*
 * Keeps the current interface language and maps it to its language file and help file in the
 * program folder. SelectLanguage changes LangIndex and LangFilePath together and drops the parsed
 * language file. GetLangSectionText and GetLangText then read whichever file LangFilePath names,
 * through that cache.
 */
#include "core/language.h"

#include "core/language_cache.h"
#include "platform/program_folder.h"

namespace zv::core {

int16_t LangIndex = kEnglish;
QString LangFileName = QStringLiteral("english.ini");
QString LangFilePath = QStringLiteral("\\language\\english.ini");

namespace {
QString LanguageFileOf(int16_t langIndex)
{
    return langIndex == kChinese ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
}
}  // namespace

void SelectLanguage(int16_t langIndex)
{
    // Any value other than kChinese, such as 0 or 3, selects English.
    LangIndex = langIndex == kChinese ? kChinese : kEnglish;
    LangFilePath = QStringLiteral("\\language\\") + LanguageFileOf(LangIndex);
    DropLanguageFileCache();
}

QString LanguageFileFullPath(int16_t langIndex)
{
    return platform::ProgramPath(QStringLiteral("\\language\\") + LanguageFileOf(langIndex));
}

QString GetLangSectionText(const QString& section, const QString& key, int bufferSize)
{
    return LanguageFileText(platform::ProgramPath(LangFilePath), section, key, bufferSize);
}

QString GetLangText(int id)
{
    // A 255-character buffer, so at most 254 characters come back.
    return GetLangSectionText(QStringLiteral("OTHER"), QString::number(id), 255);
}

QString HelpFilePath()
{
    return platform::ProgramPath(LangIndex == kChinese ? QStringLiteral("ZV614NC.chm") : QStringLiteral("ZV614NE.chm"));
}

void ResetLanguage()
{
    SelectLanguage(kEnglish);
    // Unlike SelectLanguage, this also resets LangFileName.
    LangFileName = LanguageFileOf(kEnglish);
}

}  // namespace zv::core
