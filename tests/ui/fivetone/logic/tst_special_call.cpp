// What the composer builds for each target and type of special call.
#include "core/language.h"
#include "support/test_home.h"
#include "ui/fivetone/logic/special_call.h"

#include <QtTest>

using namespace zv;
using fivetone::SpecialCallType;

// Registers SpecialCallType so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SpecialCallType)

class TstSpecialCall : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    // The expected cells use language texts, so English is selected once before any row runs.
    void initTestCase() { core::SelectLanguage(core::kEnglish); }

    void compose_data()
    {
        // Rows named item, start and end use kind 0, 1 and 2. The columns up to ownID are the
        // composer's inputs; stored, codeLen and codeCell are what it must produce.
        QTest::addColumn<int>("kind");
        QTest::addColumn<SpecialCallType>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ownID");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("codeLen");
        QTest::addColumn<QString>("codeCell");  // "%msg" stands for text 60084
        QTest::newRow("item, data call AB") << 0 << SpecialCallType::DataCall << "12345" << "" << "AB" << "54321"
                                            << "E1E2345E4142" << 12 << "12345 %msgAB";
        QTest::newRow("item, data call, empty message") << 0 << SpecialCallType::DataCall << "12345" << "" << "" << "54321"
                                                        << "E1E2345E" << 8 << "12345 %msg";
        // A 16-character message gives the longest record here, codeLen 40. The expected text is
        // written as two adjacent string literals, which the language joins into one.
        QTest::newRow("item, data call of 16") << 0 << SpecialCallType::DataCall << "00000" << "" << "0123456789ABCDEF"
                                               << "54321" << "E10E0E0E3031323334353637383941424344454" "6" << 40
                                               << "00000 %msg0123456789ABCDEF";
        // As an item, ANI and PTT-ID store the literal "SelfID" in place of the own ID 54321. The
        // start and end rows instead store the actual own ID.
        QTest::newRow("item, ANI without separator") << 0 << SpecialCallType::Ani << "11111" << "" << "" << "54321"
                                                     << "1E1E1SelfID" << 11 << "11111";
        QTest::newRow("item, ANI with separator D") << 0 << SpecialCallType::Ani << "12345" << "D" << "" << "54321"
                                                    << "12345DSelfID" << 12 << "12345D";
        // A PTT-ID leaves the code cell empty whatever its code. ANI shows the code followed by
        // its separator letter.
        QTest::newRow("item, PTT-ID") << 0 << SpecialCallType::PttId << "12345" << "" << "" << "54321"
                                      << "E6SelfID" << 8 << "";
        QTest::newRow("end, PTT-ID") << 2 << SpecialCallType::PttId << "12345" << "" << "" << "12345"
                                     << "E612345" << 7 << "";
        QTest::newRow("end, PTT-ID, repeat in the ID") << 2 << SpecialCallType::PttId << "12345" << "" << "" << "66789"
                                                       << "E6E6789" << 7 << "";
        // With separator A the letter sits between the code and the own ID, and appears in the
        // cell as "12345A".
        QTest::newRow("start, ANI with separator A") << 1 << SpecialCallType::Ani << "12345" << "A" << "" << "67890"
                                                     << "12345A67890" << 11 << "12345A";
        QTest::newRow("start, ANI, repeats into the ID") << 1 << SpecialCallType::Ani << "12345" << "" << "" << "55555"
                                                         << "12345E5E5E" << 10 << "12345";
        // A PTT-ID record holds 24 characters: the message stops at 8.
        QTest::newRow("start, data call cut to 8") << 1 << SpecialCallType::DataCall << "12345" << "" << "ABCDEFGHIJ"
                                                   << "54321" << "E1E2345E4142434445464748" << 24 << "12345 %msgABCDEFGH";
        // Its tail reads as the own ID 12244 in stored form; it stays a data call.
        QTest::newRow("start, data call like an ANI code") << 1 << SpecialCallType::DataCall << "00012" << "" << "N"
                                                           << "12244" << "E10E012E4E" << 10 << "00012 %msgN";
    }
    void compose()
    {
        QFETCH(int, kind);
        QFETCH(SpecialCallType, type);
        QFETCH(QString, code);
        QFETCH(QString, separator);
        QFETCH(QString, message);
        QFETCH(QString, ownID);
        QFETCH(QString, codeCell);
        // The brace list fills the request in field order: kind, type, code, separator, message,
        // own ID. Reordering that struct would silently shift every row.
        const fivetone::SpecialCall call = fivetone::ComposeSpecialCall({kind, type, code, separator, message, ownID});
        QTEST(call.code, "stored");
        QTEST(call.codeLen, "codeLen");
        // The placeholder is replaced in place with OPTION text 60084 from the selected language.
        // The expected cell therefore follows the language file rather than a fixed string.
        QCOMPARE(call.codeCell,
                 codeCell.replace(QLatin1String("%msg"), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60084"))));
        // A data call's kind cell is OPTION text 60073. ANI and PTT-ID use the fixed texts "ANI"
        // and "PTTID".
        const QString kindCell = type == SpecialCallType::DataCall
                                     ? core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60073"))
                                 : type == SpecialCallType::Ani ? QStringLiteral("ANI")
                                                                : QStringLiteral("PTTID");
        QCOMPARE(call.kindCell, kindCell);
    }

    void separator_data()
    {
        // Only values 10 to 15 map to a separator letter, A to F. Any other value, including 9, 16
        // and -1, gives an empty text, and SeparatorValue reads an empty text back as 0. Values
        // outside 10 to 15 therefore do not survive the round trip.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("backAgain");
        QTest::newRow("none") << 0 << "" << 0;
        QTest::newRow("A") << 10 << "A" << 10;
        QTest::newRow("F") << 15 << "F" << 15;
        QTest::newRow("9 is no separator") << 9 << "" << 0;
        QTest::newRow("16 is no separator") << 16 << "" << 0;
        QTest::newRow("negative") << -1 << "" << 0;
    }
    void separator()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        // The value is narrowed to int16_t, the separator field's type, before the call.
        QCOMPARE(fivetone::SeparatorText(int16_t(value)), text);
        QTEST(int(fivetone::SeparatorValue(text)), "backAgain");
    }
};

QTEST_GUILESS_MAIN(TstSpecialCall)
#include "tst_special_call.moc"
