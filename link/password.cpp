/*
 * Checks the radio's programming password. RadioPassWord pulls the field out of the password
 * block's data, and IsPassWordReply recognises that block's reply only while the password state is
 * current. IsPassWordOK decodes the reply's data and compares it with the typed PassWordInput.
 */
#include "link/password.h"

#include "core/code_helpers.h"
#include "link/link_state.h"
#include "link/replies.h"
#include "platform/ansi_text.h"

namespace zv::link {

QString PassWordInput;
int16_t PassWordOK = 0;

QString RadioPassWord(const QByteArray& blockData)
{
    // Bytes that are not copied stay NUL: "1", "2", 0xFF gives "1", "2", NUL, NUL before decoding
    // and trimming.
    QByteArray field(kPassWordLen, '\0');
    for (int i = 0; i < kPassWordLen && kPassWordOffset + i < blockData.size(); ++i) {
        const uint8_t byte = uint8_t(blockData[kPassWordOffset + i]);
        if (byte == 0x00 || byte == 0xFF)
            break;
        field[i] = char(byte);
    }
    return core::TrimFixStr(platform::FromAnsi(field));
}

bool IsPassWordReply(const QByteArray& buffer, int echoLen)
{
    // The radio's own length byte is taken as it comes: at least the 16 bytes that hold the password.
    return CommState == kStatePassWord && IsDataReply(buffer, echoLen, kPassWordBlock);
}

bool IsPassWordOK(const QByteArray& buffer, int echoLen)
{
    const QString password = RadioPassWord(DataOfReply(buffer, echoLen));
    // A radio with no password accepts any typed input, including an empty one.
    return password.isEmpty() || password == PassWordInput;
}

void ResetPassWord()
{
    PassWordInput.clear();
    PassWordOK = 0;
}

}  // namespace zv::link
