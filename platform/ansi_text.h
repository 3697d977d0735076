#pragma once
#include <QByteArray>
#include <QString>

namespace zv::platform {

// Fixed-length texts in records are bytes of the "system ANSI code page": GBK when the interface
// language at start is Chinese, Windows-1252 otherwise. The choice is made once at start.
void SetAnsiCodePageChinese(bool chinese);
bool AnsiCodePageIsChinese();

// Text as code-page bytes, cut or padded with spaces to exactly width bytes. A double-byte
// character that would not fit whole is left out rather than split.
QByteArray ToAnsiField(const QString& text, int width);

QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);

}  // namespace zv::platform
