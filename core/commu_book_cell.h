#pragma once
#include <QString>

namespace zv::core {

// The two editable columns of the communication book's grid.
inline constexpr int kBookIDColumn = 1;
inline constexpr int kBookNameColumn = 2;

// The field a cell's text is stored as, width 5 (ID) or 7 (name): the text is taken through
// TrimFixStr; an ID shorter than 5 gets one NUL appended (an empty one therefore NUL NUL); a name
// shorter than 7 gets one NUL (an empty one just that NUL); the result stands left-aligned,
// padded with spaces and cut to the field. Any other column gives the empty text.
QString BookCellField(int column, const QString& text);

// A key typed into the cell editor of a column, or a character arriving in it by paste, drag or
// input method: the character code it enters, or 0 when it is dropped. Ctrl+X, Ctrl+V, Ctrl+C, Enter and codes above 127 are dropped; the other control
// codes and 127 pass. Of the printable codes the ID takes digits only; the name takes capitals,
// digits and the space, and turns small letters into capitals.
int BookCellKey(int column, int keyAscii);

}  // namespace zv::core
