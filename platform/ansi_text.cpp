/*
 * Converts between QString and the bytes of a code page chosen by one flag: GBK when set to
 * Chinese, Windows-1252 otherwise. Fixed-width record fields are built on top of this.
 */
#include "platform/ansi_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zv::platform {

namespace {
bool g_chinese = false;

const char* CodecName()
{
    return g_chinese ? "GBK" : "windows-1252";
}
}  // namespace

void SetAnsiCodePageChinese(bool chinese)
{
    g_chinese = chinese;
}

bool AnsiCodePageIsChinese()
{
    return g_chinese;
}

QByteArray ToAnsi(const QString& text)
{
    QStringEncoder encoder(CodecName());
    // Falls back to Latin-1 if this Qt build has no codec of that name.
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder(text);
}

QString FromAnsi(const QByteArray& bytes)
{
    QStringDecoder decoder(CodecName());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder(bytes);
}

QByteArray ToAnsiField(const QString& text, int width)
{
    QByteArray out;
    out.reserve(width);
    // Encode character by character so that a double-byte character is never cut in half.
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one piece; the check on i + 1 keeps a lone high surrogate
        // at the end as a single unit.
        int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray piece = ToAnsi(text.mid(i, len));
        i += len - 1;
        if (out.size() + piece.size() > width)
            break;
        out += piece;
    }
    // E.g. width 5 with three 2-byte GBK characters: two fit for 4 bytes, and one space pads the
    // field.
    out.append(width - out.size(), ' ');
    return out;
}

}  // namespace zv::platform
