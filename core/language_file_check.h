#pragma once
#include <QString>
#include <cstdint>

namespace zv::core {

// Whether a language file can give the program its texts. Without them every menu, heading and
// tree node would come up empty, and the user could not even reach File > Exit.
enum class LanguageFileState {
    Usable,      // a [MSG] block, and an [OTHER] block with at least one of the main window's texts
    Missing,     // no such file, or it cannot be read
    LacksTexts,  // read, but empty, garbage, or without one of those
};

// A file with only a few texts missing is usable: each missing text shows empty.
LanguageFileState CheckLanguageFile(const QString& path);

// What the program does when the file cannot serve: ends at start, or keeps its language when the
// language dialog asked to switch.
enum class LanguageFileUse { Start, Switch };

// The message for a file that cannot serve, in English and in Chinese at once (the file is the one
// that would say which), naming the file and its folder and what happens next.
QString LanguageFileMessage(LanguageFileState state, const QString& path, LanguageFileUse use);

// Checks the file of a language (kEnglish, kChinese) in the program's language folder. When it
// cannot serve, shows the message and returns false.
bool LanguageFileServes(int16_t langIndex, LanguageFileUse use);

}  // namespace zv::core
