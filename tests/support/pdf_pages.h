#pragma once
#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace zv::test {

// The pages of a PDF file's bytes: its page objects.
inline int PdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

}  // namespace zv::test
