#pragma once
#include <QString>
#include <cstdint>

namespace zv::core {

// The interface language: 1 English, 2 Chinese. It picks the language file and the slot of every
// bilingual table. Chosen at start from the system locale; the language dialog can switch it.
inline constexpr int16_t kEnglish = 1;
inline constexpr int16_t kChinese = 2;

extern int16_t LangIndex;
extern QString LangFileName;  // "english.ini" or "chinese.ini", fixed at start
extern QString LangFilePath;  // "\language\" and the file of the current language

// Sets LangIndex and LangFilePath for a language (1 or 2; anything else is English), and drops
// the parsed language file.
void SelectLanguage(int16_t langIndex);

// The language file of a language (1 or 2; anything else is English) in the program folder.
QString LanguageFileFullPath(int16_t langIndex);

// Text of a numeric ID from section "OTHER" of the current language file; the empty text when the
// file or key is missing. At most 254 characters. Read through the cache of the parsed file
// (core/language_cache.h), which answers as a read of the file at that moment would.
QString GetLangText(int id);

// The same lookup in another section ("OPTION", "MSG") by text key, read into a buffer of
// bufferSize characters (255 or 512), so at most bufferSize - 1 characters come back.
QString GetLangSectionText(const QString& section, const QString& key, int bufferSize = 255);

// Help file of the current language, in the program folder.
QString HelpFilePath();

void ResetLanguage();

}  // namespace zv::core
