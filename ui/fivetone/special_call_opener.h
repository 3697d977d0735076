#pragma once
#include <QString>

namespace zv::fivetone {

// What the special-call composer sees of the dialog that opens it: the own ID in force, the code
// list's current row, and the two places it writes a composed code into besides the list items of
// FunDataEdit. The 5-tone dialog is the one opener.
class SpecialCallOpener {
public:
    virtual ~SpecialCallOpener() = default;

    virtual QString OwnIDText() const = 0;
    // The code list's current row: 1..100 for items 1..100; 0 when no item row is current.
    virtual int CurrentGridRow() const = 0;
    // The PTT-ID box k: 0 at the start of a transmission, 1 at its end.
    virtual void SetPTTIDText(int k, const QString& text) = 0;
    // A cell of the code list: row 1..100, column 1 the kind of a special code, 2 the code.
    virtual void SetGridCell(int row, int column, const QString& text) = 0;
};

}  // namespace zv::fivetone
