/*
 * Checks the radio's answer to the first-run link test and puts together the dialog's help text
 * from the language file.
 */
#include "link/first_run_link.h"

#include "core/language.h"

namespace zv::link {

bool IsLink2(const QByteArray& rBuffer)
{
    return rBuffer.size() == kFirstRunAnswerLen && rBuffer[7] == 'Z' && rBuffer[8] == 'V' && rBuffer[9] == '\x06';
}

QString FirstRunHelpText()
{
    const auto text = [](const char* key) {
        return core::GetLangSectionText(QStringLiteral("MSG"), QLatin1String(key)).trimmed();
    };
    // Text 9014 is followed by a blank line, and the other texts are one line each.
    const QString crlf = QStringLiteral("\r\n");
    return text("9014") + crlf + crlf + text("9010") + crlf + text("9011") + crlf + text("9012") + crlf +
           text("9013");
}

}  // namespace zv::link
