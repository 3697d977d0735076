#include "core/commu_book_cell.h"

#include "core/code_helpers.h"
#include "core/records/commu_book_record.h"

namespace zv::core {

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kEnter = 13;

int FieldWidth(int column)
{
    return column == kBookIDColumn ? kCommuBookIDWidth : column == kBookNameColumn ? kCommuBookNameWidth : 0;
}

}  // namespace

QString BookCellField(int column, const QString& text)
{
    const int width = FieldWidth(column);
    if (width == 0)
        return QString();
    QString stored = TrimFixStr(text);
    // A NUL ends a short text. An empty ID first becomes a NUL and, being short, gets a second one;
    // an empty name is just the NUL.
    if (stored.isEmpty()) {
        stored = QChar(0);
        if (column == kBookIDColumn)
            stored += QChar(0);
    } else if (stored.size() < width) {
        stored += QChar(0);
    }
    return stored.leftJustified(width, QLatin1Char(' '), true);
}

int BookCellKey(int column, int keyAscii)
{
    if (keyAscii == kCtrlX || keyAscii == kCtrlV || keyAscii == kCtrlC || keyAscii == kEnter)
        return 0;
    if (keyAscii < 0 || keyAscii > 127)
        return 0;
    if (keyAscii < 32 || keyAscii == 127)
        return keyAscii;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (column == kBookIDColumn)
        return digit ? keyAscii : 0;
    if (keyAscii >= 'a' && keyAscii <= 'z')
        return keyAscii - 'a' + 'A';
    if ((keyAscii >= 'A' && keyAscii <= 'Z') || digit || keyAscii == ' ')
        return keyAscii;
    return 0;
}

}  // namespace zv::core
