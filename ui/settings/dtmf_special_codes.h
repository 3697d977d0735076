#pragma once
#include <QString>

namespace zv::ui {

// Special-call codes have two shapes: an ANI code, a 3-digit peer code, the separator digit and the
// radio's own 3-digit ID ("123A500"), and a PTT-ID code, the separator and the own ID ("A500").
// Codes of these shapes follow later changes of the separator and of the own ID. The separator is
// a shown DTMF digit ("A".."D", "*", "#"); IDs are three decimal digits.

// The code the special-call dialog composes. The peer code is completed like the own ID ("7" gives
// "700", "" gives "000").
QString ComposeANICode(const QString& peer, const QString& separator, const QString& ownID);
QString ComposePTTIDCode(const QString& separator, const QString& ownID);

// After a change of the separator: a code of either shape that ends in ownID takes the new
// separator, whatever stood in its place before (any character but a digit). Other texts stay.
QString FollowSeparator(const QString& code, const QString& ownID, const QString& separator);

// After a change of the own ID: a code of either shape whose separator is the current one takes
// the new ID, whatever ID it held. Other texts stay.
QString FollowOwnID(const QString& code, const QString& ownID, const QString& separator);

}  // namespace zv::ui
