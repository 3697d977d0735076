// The 2-tone rules without the dialog: OK's reading of the tone boxes, decode words, the code list's rows and commits.
#include <QtTest>

#include "core/records/two_tone_record.h"
#include "platform/byte_codec.h"
#include "ui/settings/two_tone_codes.h"
#include "ui/settings/two_tone_lists.h"
#include "ui/settings/two_tone_tones.h"

// Lets TwoToneItemType serve as a QTest data column and a QFETCH target, which both need a
// registered metatype.
Q_DECLARE_METATYPE(zv::core::TwoToneItemType)

using namespace zv;
using core::TwoToneItemType;

namespace {

// An item as the data file holds it: flag (low byte first), Div1, Div2, Freq1, Freq2 (high byte
// first), name.
QByteArray ItemBytes(const TwoToneItemType& item)
{
    // Serializes through the same writer as the data file, so the commit tests compare against the
    // stored layout rather than the struct's fields.
    platform::ByteWriter out;
    core::WriteTwoToneItem(out, item);
    return out.Bytes();
}

// Takes each tone before its divider, while the brace list below follows the struct's order: flag,
// Div1, Div2, Freq1, Freq2, name. Flag 0 marks the code as in use.
TwoToneItemType InUse(uint16_t freq1, uint16_t div1, uint16_t freq2, uint16_t div2, const QString& name)
{
    return TwoToneItemType{0, div1, div2, freq1, freq2, name};
}

// An unused code: flag 1, zero words and a name of seven blanks.
TwoToneItemType Empty()
{
    return TwoToneItemType{1, 0, 0, 0, 0, QStringLiteral("       ")};
}

}  // namespace

class TestTwoToneValues : public QObject {
    Q_OBJECT

private slots:
    // OK keeps decode tones from 280 Hz up, so a stored 285.0 Hz stays.
    void okReadsAToneBox_data()
    {
        // The rows pin a clamp to 280..3116 Hz, with 2000 for a box that holds no number, and show
        // that 285.0 is read back as the whole number 285.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        QTest::newRow("285.0 stays") << "285.0" << "285";
        QTest::newRow("below 280") << "25.6" << "280";
        QTest::newRow("above the range") << "6527.9" << "3116";
        QTest::newRow("no number") << "." << "2000";
        QTest::newRow("empty") << "" << "2000";
    }
    void okReadsAToneBox()
    {
        QFETCH(QString, shown);
        QFETCH(QString, read);
        QCOMPARE(ui::StoredToneBoxText(shown), read);
    }

    void decodeWords()
    {
        // The expected dividers equal 4800000 divided by the tone in Hz, with the fraction cut:
        // 4800000 / 1000 is 4800, and 4800000 / 321.7 is 14920.7, giving 14920. Tones are kept in
        // tenths of a hertz, so 928.1 Hz becomes 9281.
        const ui::DecodeWords pair = ui::DecodeWordsOf(1000.0, 928.1);
        QCOMPARE(pair.freq1, uint16_t(10000));
        QCOMPARE(pair.div1, uint16_t(4800));
        QCOMPARE(pair.freq2, uint16_t(9281));
        QCOMPARE(pair.div2, uint16_t(5171));  // 5171.8 is cut, not rounded
        // A second tone of 0 gives zero for both of its words.
        const ui::DecodeWords longPair = ui::DecodeWordsOf(321.7, 0.0);
        QCOMPARE(longPair.freq1, uint16_t(3217));
        QCOMPARE(longPair.div1, uint16_t(14920));
        QCOMPARE(longPair.freq2, uint16_t(0));
        QCOMPARE(longPair.div2, uint16_t(0));
        // 288.25 Hz is 2882.5 tenths and 288.75 Hz is 2887.5 tenths, and both halves land on the
        // even word.
        QCOMPARE(ui::ToneWord(288.25), uint16_t(2882));  // a half goes to the even neighbour
        QCOMPARE(ui::ToneWord(288.75), uint16_t(2888));
    }

    void toneTableWordsAsShown_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("shown");
        // A word whose high byte is 0x00 or 0xFF, including 0 and 0xFFFF, shows a fixed tone
        // chosen by the letter: 0 gives 321.7, 1 gives 928.1, 2 gives 626.5 and 3 gives 2043.8.
        // The word 0x0100, which is 256 tenths, already counts as 25.6 Hz.
        QTest::newRow("high byte 0") << 0x00FF << 0 << "321.7";
        QTest::newRow("high byte 255") << 0xFF00 << 1 << "928.1";
        QTest::newRow("zero, tone C") << 0 << 2 << "626.5";
        QTest::newRow("0xFFFF, tone D") << 0xFFFF << 3 << "2043.8";
        QTest::newRow("25.6 Hz is a tone") << 0x0100 << 0 << "25.6";
        QTest::newRow("285.0 Hz") << 2850 << 1 << "285.0";
    }
    void toneTableWordsAsShown()
    {
        QFETCH(int, stored);
        QFETCH(int, letter);
        QFETCH(QString, shown);
        QCOMPARE(ui::ToneWordText(ui::ShownToneWord(uint16_t(stored), letter)), shown);
    }

    // Typed into the code list, as the item's bytes and the row that shows them.
    void commitsToACode_data()
    {
        // Each row gives the item before the edit, the column typed into (1 and 2 are the tones, 3
        // the name), the text, the expected bytes in the layout described at ItemBytes, and the
        // three cells the row then shows.
        QTest::addColumn<TwoToneItemType>("before");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("row");
        // In use with 1000 Hz and 2000 Hz and a blank-padded name; each row below edits one field
        // of it.
        const TwoToneItemType code = InUse(10000, 600, 20000, 300, QStringLiteral("AB     "));
        QTest::newRow("first tone 1000 opens a code")
            << Empty() << 1 << "1000" << QByteArray::fromHex("0000" "0258" "0000" "2710" "0000" "20202020202020")
            << QStringList{"1000.0", "", ""};
        // Typed tones are clamped to 288..3116 Hz, a higher floor than the 280 Hz of the OK box.
        QTest::newRow("100 is 288 Hz")
            << Empty() << 1 << "100" << QByteArray::fromHex("0000" "0823" "0000" "0b40" "0000" "20202020202020")
            << QStringList{"288.0", "", ""};
        QTest::newRow("5000 is 3116 Hz")
            << Empty() << 1 << "5000" << QByteArray::fromHex("0000" "00c0" "0000" "79b8" "0000" "20202020202020")
            << QStringList{"3116.0", "", ""};
        QTest::newRow("second tone")
            << code << 2 << "1000" << QByteArray::fromHex("0000" "0258" "0258" "2710" "2710" "41422020202020")
            << QStringList{"1000.0", "1000.0", "AB"};
        // Clearing the first tone turns the code back into an unused one, and its row shows three
        // empty cells.
        QTest::newRow("empty first tone empties the code")
            << code << 1 << "" << QByteArray::fromHex("0100" "0000" "0000" "0000" "0000" "20202020202020")
            << QStringList{"", "", ""};
        // Clearing only the second tone keeps the code in use with its first tone and its name.
        QTest::newRow("empty second tone keeps the code")
            << code << 2 << "" << QByteArray::fromHex("0000" "0258" "0000" "2710" "0000" "41422020202020")
            << QStringList{"1000.0", "", "AB"};
        // 288.25 is stored as the half-even word 2882, so the cell reads 288.2 rather than the
        // typed text.
        QTest::newRow("the cell shows what is stored")
            << Empty() << 1 << "288.25" << QByteArray::fromHex("0000" "0821" "0000" "0b42" "0000" "20202020202020")
            << QStringList{"288.2", "", ""};
        QTest::newRow("name loses its trailing blanks")
            << code << 3 << "AB  " << QByteArray::fromHex("0000" "0258" "012c" "2710" "4e20" "41422020202020")
            << QStringList{"1000.0", "2000.0", "AB"};
        // Leading and inner blanks survive; only trailing blanks are dropped from the shown name.
        QTest::newRow("name in 7 characters")
            << code << 3 << " X Y Z " << QByteArray::fromHex("0000" "0258" "012c" "2710" "4e20" "20582059205a20")
            << QStringList{"1000.0", "2000.0", " X Y Z"};
    }
    void commitsToACode()
    {
        QFETCH(TwoToneItemType, before);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, row);
        TwoToneItemType item = before;
        // The name column takes its own commit, and any other column is passed on as a tone
        // column.
        if (col == ui::kTwoToneNameCol)
            ui::CommitTwoToneName(item, typed);
        else
            ui::CommitTwoToneTone(item, col, typed);
        // Comparing hex text makes a mismatch print readable bytes.
        QCOMPARE(ItemBytes(item).toHex(), bytes.toHex());
        const auto texts = ui::TwoToneRowTexts(item);
        QCOMPARE(QStringList(texts.begin(), texts.end()), row);
    }

    // What the list shows of codes read from a file or a radio.
    void rowsOfStoredCodes_data()
    {
        QTest::addColumn<TwoToneItemType>("item");
        QTest::addColumn<QStringList>("row");
        // A name with a NUL after "AB" still shows only "AB".
        QTest::newRow("two tones and a name") << InUse(10000, 600, 9281, 646, QString::fromLatin1("AB\0    ", 7))
                                              << QStringList{"1000.0", "928.1", "AB"};
        // A zero first divider blanks the whole row, even though the flag says the code is in use.
        QTest::newRow("in use without a first divider") << InUse(10000, 0, 9281, 646, QStringLiteral("AB"))
                                                        << QStringList{"", "", ""};
        // A zero second divider blanks only the second tone.
        QTest::newRow("no second divider") << InUse(10000, 600, 9281, 0, QStringLiteral("AB"))
                                           << QStringList{"1000.0", "", "AB"};
        QTest::newRow("empty") << TwoToneItemType{1, 600, 0, 10000, 0, QStringLiteral("AB")} << QStringList{"", "", ""};
        // Any flag other than 0, such as 2 from a file, hides the row like flag 1 does.
        QTest::newRow("flag from a file") << TwoToneItemType{2, 600, 0, 10000, 0, QStringLiteral("AB")}
                                          << QStringList{"", "", ""};
    }
    void rowsOfStoredCodes()
    {
        QFETCH(TwoToneItemType, item);
        QFETCH(QStringList, row);
        const auto texts = ui::TwoToneRowTexts(item);
        QCOMPARE(QStringList(texts.begin(), texts.end()), row);
    }

    void flagsSettleAsShown()
    {
        // Value-initialized; only the first four flags are set and checked.
        std::array<TwoToneItemType, core::kTwoToneItemCount> items{};
        items[0].EmptyFlag = 0;
        items[1].EmptyFlag = 1;
        items[2].EmptyFlag = 2;
        items[3].EmptyFlag = -1;
        // Flag 0 stays, while 1, 2 and -1 all become 1, which matches rowsOfStoredCodes, where
        // only flag 0 shows a code.
        ui::SettleEmptyFlags(items);
        QCOMPARE(QList<int16_t>({items[0].EmptyFlag, items[1].EmptyFlag, items[2].EmptyFlag, items[3].EmptyFlag}),
                 QList<int16_t>({0, 1, 1, 1}));
    }

    void listItems()
    {
        const QStringList times = ui::ToneTimeItems();
        // 96 items from 0.5 to 10.0 fit a step of 0.1, 21 gaps from 0 to 2000 fit a step of 100,
        // and 251 resets from 0.0 to 25.0 fit a step of 0.1, which puts 10.5 at index 105.
        QCOMPARE(times.size(), 96);
        QCOMPARE(times.first(), QStringLiteral("0.5"));
        QCOMPARE(times.last(), QStringLiteral("10.0"));
        const QStringList gaps = ui::ToneGapItems();
        QCOMPARE(gaps.size(), 21);
        QCOMPARE(gaps.first(), QStringLiteral("0"));
        QCOMPARE(gaps.last(), QStringLiteral("2000"));
        const QStringList resets = ui::ResetTimeItems();
        QCOMPARE(resets.size(), 251);
        QCOMPARE(resets.first(), QStringLiteral("0.0"));
        QCOMPARE(resets[105], QStringLiteral("10.5"));
        QCOMPARE(resets.last(), QStringLiteral("25.0"));
        QCOMPARE(ui::DecodePairItems().size(), 15);
        QCOMPARE(ui::DecodePairItems()[13], QStringLiteral("Long B"));
    }
};

// No application object is created, so these checks must not need widgets.
QTEST_APPLESS_MAIN(TestTwoToneValues)
#include "tst_two_tone_values.moc"
