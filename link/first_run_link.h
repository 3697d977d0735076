#pragma once
#include <QByteArray>
#include <QString>

namespace zv::link {

// The first-run link test: "PROGRAM" sent once on the chosen port, and the radio's answer checked
// here, apart from the conversation engine.

inline constexpr int kFirstRunAnswerLen = 10;  // the 7-byte echo, "ZV", 0x06

// True for exactly 10 bytes whose last three are "ZV" and 0x06 (the echo is not checked).
bool IsLink2(const QByteArray& rBuffer);

// The dialog's help text: texts 9014, 9010..9013 of section "MSG" of the current language file.
QString FirstRunHelpText();

// The messages of the first-run dialog, which do not follow the language.
inline constexpr char kCannotOpenPortText[] = "Cannot Open Communication Port.";
inline constexpr char kCommunicationErrorText[] = "Communication Error!";

}  // namespace zv::link
