/*
 * Builds the fixed 16-byte identification reply from a RadioIdentity, with text fields cut or
 * zero-padded to their widths.
 */
#include "tools/radio-sim/radio_identity.h"

namespace zv::sim {

namespace {
QByteArray Field(const QByteArray& text, int width)
{
    QByteArray field = text.left(width);
    // "ZV-614" in 7 bytes gets one 0x00; an 8-character model loses its last character.
    field.append(QByteArray(width - field.size(), '\0'));
    return field;
}
}  // namespace

QByteArray IdentReply(const RadioIdentity& identity)
{
    QByteArray reply;
    reply.append('I');
    reply.append(Field(identity.model, 7));
    reply.append(char(identity.bandCode));
    reply.append(Field(identity.version, 4));
    reply.append(char(identity.features));
    // Both flags set give 0x03.
    reply.append(char((identity.killed ? 0x01 : 0x00) | (identity.stunned ? 0x02 : 0x00)));
    reply.append(char(0x06));
    return reply;
}

}  // namespace zv::sim
