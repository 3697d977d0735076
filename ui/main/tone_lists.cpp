/*
 * Builds the item texts of the hidden lookup lists, in which an item's position is the stored
 * value it stands for. CTCSS tones come from a fixed table and DCS codes are generated as
 * three-digit octal numbers with an "N" suffix. The DTMF list is a short fixed set. Any caller
 * that turns stored values into texts depends on this order, so an item must not be inserted,
 * dropped or reordered without changing the stored values too.
 */
#include "ui/main/tone_lists.h"

#include "core/code_helpers.h"

namespace zv::ui {

QStringList CTCSSToneTexts()
{
    // These are 51 entries: stored value 0 is "62.5" and value 50 is "254.1"; adding a tone would
    // shift every later value.
    return {QStringLiteral("62.5"),  QStringLiteral("67.0"),  QStringLiteral("69.3"),  QStringLiteral("71.9"),
            QStringLiteral("74.4"),  QStringLiteral("77.0"),  QStringLiteral("79.7"),  QStringLiteral("82.5"),
            QStringLiteral("85.4"),  QStringLiteral("88.5"),  QStringLiteral("91.5"),  QStringLiteral("94.8"),
            QStringLiteral("97.4"),  QStringLiteral("100.0"), QStringLiteral("103.5"), QStringLiteral("107.2"),
            QStringLiteral("110.9"), QStringLiteral("114.8"), QStringLiteral("118.8"), QStringLiteral("123.0"),
            QStringLiteral("127.3"), QStringLiteral("131.8"), QStringLiteral("136.5"), QStringLiteral("141.3"),
            QStringLiteral("146.2"), QStringLiteral("151.4"), QStringLiteral("156.7"), QStringLiteral("159.8"),
            QStringLiteral("162.2"), QStringLiteral("165.5"), QStringLiteral("167.9"), QStringLiteral("171.3"),
            QStringLiteral("173.8"), QStringLiteral("177.3"), QStringLiteral("179.9"), QStringLiteral("183.5"),
            QStringLiteral("186.2"), QStringLiteral("189.9"), QStringLiteral("192.8"), QStringLiteral("196.6"),
            QStringLiteral("199.5"), QStringLiteral("203.5"), QStringLiteral("206.5"), QStringLiteral("210.7"),
            QStringLiteral("218.1"), QStringLiteral("225.7"), QStringLiteral("229.1"), QStringLiteral("233.6"),
            QStringLiteral("241.8"), QStringLiteral("250.3"), QStringLiteral("254.1")};
}

QStringList DCSCodeTexts()
{
    QStringList texts;
    // One text for each code 0..511, so the item index equals the code itself.
    texts.reserve(512);
    // With width 3, code 8 gives "010N" and code 511 gives "777N".
    for (int16_t code = 0; code < 512; ++code)
        texts.append(core::ToOctText(code, 3) + QLatin1Char('N'));
    return texts;
}

QStringList DTMFListTexts()
{
    // Eight items: stored values 0..6 are "C0".."C6" and value 7 is "CP".
    return {QStringLiteral("C0"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
            QStringLiteral("C4"), QStringLiteral("C5"), QStringLiteral("C6"), QStringLiteral("CP")};
}

}  // namespace zv::ui
