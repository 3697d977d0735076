// The 5-tone code texts: repeat tones undone, how a list item's code is recognised and shown, the
// rewrite of own-ID codes when the list is saved and when the own ID changes.
#include "core/language.h"
#include "core/records/radio_data.h"
#include "support/test_home.h"
#include "ui/fivetone/logic/five_tone_code_text.h"
#include "ui/fivetone/logic/own_id_codes.h"

#include <QtTest>

using namespace zv;
using fivetone::FiveToneCodeKind;

// Lets QTest::addColumn and QFETCH carry the enum as a column type.
Q_DECLARE_METATYPE(FiveToneCodeKind)

namespace {

// Pads the code with spaces to the field width. codeLen defaults to the text's length but can be
// set apart from it, as the ordinary rows do to test padding and cutting.
core::FiveToneItemType Item(const QString& code, int codeLen = -1)
{
    core::FiveToneItemType item;
    item.Code = code.leftJustified(core::kFiveToneCodeWidth, QLatin1Char(' '));
    item.CodeLen = uint8_t(codeLen < 0 ? code.size() : codeLen);
    return item;
}

// The expected cells read the OPTION texts of the selected language, so they follow the tables
// instead of fixed English words.
QString Option(const char* key)
{
    return core::GetLangSectionText(QStringLiteral("OPTION"), QLatin1String(key));
}

}  // namespace

// One TestHome serves the whole class, and English is selected once in initTestCase.
class TstFiveToneCodeText : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }

    void mid5ToneNoE_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("plain");
        // Positions start at 1, and each E stands for the raw character before it: "1E1E2" gives
        // 1, 1, 1, 1, 2.
        QTest::newRow("repeats undone") << "1E1E2" << 1 << 5 << "11112";
        // From position 3 of "E1E2345E4141", the E repeats the "1" just before the window, then 2,
        // 3, 4, 5 follow: "12345".
        QTest::newRow("called code of a data call") << "E1E2345E4141" << 3 << 5 << "12345";
        QTest::newRow("a leading E has nothing to repeat") << "E2345" << 1 << 5 << "E2345";
        // The second E repeats the raw E before it, not the 1 that E stood for, giving "11E".
        QTest::newRow("an E after an E takes that E") << "1EE" << 1 << 3 << "11E";
        QTest::newRow("past the end adds nothing") << "123" << 2 << 5 << "23";
        QTest::newRow("start past the end") << "123" << 7 << 5 << "";
    }
    void mid5ToneNoE()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QTEST(fivetone::Mid5ToneNoE(text, start, length), "plain");
    }

    void recognition_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("codeLen");
        QTest::addColumn<QString>("ownID");
        QTest::addColumn<FiveToneCodeKind>("kind");
        QTest::addColumn<QString>("codeCell");  // "%msg" stands for text 60084
        const QString eight(8, QLatin1Char(' '));
        // A data call is E1E, the called code 12345, an E, then the message as hex pairs: 41 and
        // 42 give "AB". The cell shows the called code, 8 spaces, text 60084 and the message.
        QTest::newRow("data call AB") << "E1E2345E4142" << 12 << "54321" << FiveToneCodeKind::DataCall
                                      << "12345" + eight + "%msgAB";
        QTest::newRow("data call, empty message") << "E1E2345E" << 8 << "54321" << FiveToneCodeKind::DataCall
                                                  << "12345" + eight + "%msg";
        // A pair that isn't hex, "4G", is shown as "?".
        QTest::newRow("data call, pair not hex") << "E1E2345E4G42" << 12 << "54321" << FiveToneCodeKind::DataCall
                                                 << "12345" + eight + "%msg?B";
        // E6 followed by the own ID, or by "SelfID", is a PTT-ID and shows no code.
        QTest::newRow("PTT-ID") << "E612345" << 7 << "12345" << FiveToneCodeKind::PttId << "";
        QTest::newRow("PTT-ID placeholder") << "E6SelfID" << 8 << "12345" << FiveToneCodeKind::PttId << "";
        // A code ending in the own ID is ANI, and its cell shows the part before the ID with
        // repeats undone. "1E1E1A" shows "11111A", but with the "SelfID" placeholder the separator
        // "D" is not shown.
        QTest::newRow("ANI of 10") << "1234554321" << 10 << "54321" << FiveToneCodeKind::Ani << "12345";
        QTest::newRow("ANI of 11, separator shown") << "1E1E1A54321" << 11 << "54321" << FiveToneCodeKind::Ani
                                                    << "11111A";
        QTest::newRow("ANI placeholder") << "1E1E1SelfID" << 11 << "54321" << FiveToneCodeKind::Ani << "11111";
        QTest::newRow("ANI placeholder, separator") << "12345DSelfID" << 12 << "54321" << FiveToneCodeKind::Ani
                                                    << "12345";
        // "E6E4554321" ends in the own ID, so it is ANI even though it starts with E6. Its cell
        // undoes the repeat: "E6645".
        QTest::newRow("ANI beats a PTT-ID prefix") << "E6E4554321" << 10 << "54321" << FiveToneCodeKind::Ani
                                                   << "E6645";
        // An ordinary code is cut to CodeLen or padded to it with E: "12" with length 4 shows
        // "12EE".
        QTest::newRow("ordinary padded to its length") << "12" << 4 << "54321" << FiveToneCodeKind::Ordinary << "12EE";
        QTest::newRow("ordinary cut to its length") << "123456" << 3 << "54321" << FiveToneCodeKind::Ordinary << "123";
        QTest::newRow("one digit") << "7" << 1 << "54321" << FiveToneCodeKind::Ordinary << "7";
        // E2 codes and a bare E2 or E6 are ordinary and shown as stored.
        QTest::newRow("E2 own-ID code is ordinary") << "E254321" << 7 << "54321" << FiveToneCodeKind::Ordinary
                                                    << "E254321";
        QTest::newRow("E2 alone") << "E2" << 2 << "54321" << FiveToneCodeKind::Ordinary << "E2";
        QTest::newRow("E6 alone") << "E6" << 2 << "54321" << FiveToneCodeKind::Ordinary << "E6";
        // ID 12244 is stored 12E4E; the data call to 00012 with "N" ends the same way. It stays a data call.
        QTest::newRow("data call whose tail looks like the own ID")
            << "E10E012E4E" << 10 << "12244" << FiveToneCodeKind::DataCall << "00012" + eight + "%msgN";
    }
    void recognition()
    {
        QFETCH(QString, code);
        QFETCH(int, codeLen);
        QFETCH(QString, ownID);
        QFETCH(FiveToneCodeKind, kind);
        QFETCH(QString, codeCell);
        const fivetone::FiveToneCodeShow show = fivetone::ShowFiveToneCode(Item(code, codeLen), ownID);
        QCOMPARE(show.kind, kind);
        QCOMPARE(show.codeCell, QString(codeCell).replace(QLatin1String("%msg"), Option("60084")));
        // The kind cell reads text 60073 for a data call, the fixed "ANI" or "PTTID", and nothing
        // for an ordinary code.
        const QString kindCell = kind == FiveToneCodeKind::DataCall ? Option("60073")
                                 : kind == FiveToneCodeKind::Ani    ? QStringLiteral("ANI")
                                 : kind == FiveToneCodeKind::PttId  ? QStringLiteral("PTTID")
                                                                    : QString();
        QCOMPARE(show.kindCell, kindCell);
        // Keeps the data-call case from passing on two empty texts.
        QVERIFY(!Option("60073").isEmpty());
    }

    void itemCodeForSave_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ownID");
        QTest::addColumn<QString>("saved");
        QTest::newRow("PTT-ID placeholder") << "E6SelfID" << "12345" << "E612345";
        // Repeat marks run across the prefix: E6 then 66789 stores the ID's first 6 as E, giving
        // "E6E6789".
        QTest::newRow("PTT-ID placeholder, repeat in the ID") << "E6SelfID" << "66789" << "E6E6789";
        // A PTT-ID or E2 code takes the current own ID, whatever ID it held before.
        QTest::newRow("PTT-ID of an old ID") << "E611111" << "12345" << "E612345";
        QTest::newRow("E2 code") << "E2999" << "12345" << "E212345";
        // An ANI code is repeat-marked as a whole: "11111" + "12345" becomes "1E1E1E2345".
        QTest::newRow("ANI placeholder") << "11111SelfID" << "12345" << "1E1E1E2345";
        QTest::newRow("ANI placeholder with separator") << "12345ASelfID" << "67890" << "12345A67890";
        QTest::newRow("ANI of the own ID kept") << "1234512345" << "12345" << "1234512345";
        QTest::newRow("E2 alone is kept") << "E2" << "12345" << "E2";
        QTest::newRow("E6 alone is kept") << "E6" << "12345" << "E6";
        // An ordinary code is put in stored form: "111" becomes "1E1".
        QTest::newRow("ordinary put in stored form") << "111" << "12345" << "1E1";
        QTest::newRow("data call kept") << "E1E2345E4142" << "12345" << "E1E2345E4142";
        QTest::newRow("data call whose tail looks like the own ID") << "E10E012E4E" << "12244" << "E10E012E4E";
        // A data call is kept whole; its message "4444" stays untouched although it repeats.
        QTest::newRow("data call message never repeat-marked") << "E1E2345E4444" << "54444" << "E1E2345E4444";
    }
    void itemCodeForSave()
    {
        QFETCH(QString, code);
        QFETCH(QString, ownID);
        QTEST(fivetone::ItemCodeForSave(code, ownID), "saved");
    }

    // Own ID 11223 (stored 1E2E3) becomes 54321.
    void ownIDChangeRewritesTheCodesThatCarryIt()
    {
        core::FiveToneDataType fiveTone;
        for (core::FiveToneItemType& item : fiveTone.Items)
            item = Item(QString());
        fiveTone.Items[0] = Item(QStringLiteral("123451E2E3"));
        fiveTone.Items[1] = Item(QStringLiteral("12345A1E2E3"));
        fiveTone.Items[2] = Item(QStringLiteral("E1E2345E4142"));
        fiveTone.Items[3] = Item(QStringLiteral("1E1E2"));
        fiveTone.Items[4] = Item(QStringLiteral("E6"));
        fiveTone.Items[5] = Item(QStringLiteral("E21E2E3"));
        fiveTone.Items[6] = Item(QStringLiteral("E1E2345E4E"));
        fiveTone.Items[7] = Item(QStringLiteral("7"));
        fiveTone.PTTIDBegin = Item(QStringLiteral("E61E2E3"));
        fiveTone.PTTIDEnd = Item(QStringLiteral("1E1E11E2E3"));
        const core::FiveToneDataType before = fiveTone;

        // The old own ID 11223 comes first, then the new one 54321.
        fivetone::UpdateCodesForOwnID(fiveTone, QStringLiteral("11223"), QStringLiteral("54321"));

        // The ANI's stored own ID 1E2E3 gives way to 54321, with the called part kept.
        QCOMPARE(fiveTone.Items[0].Code.trimmed(), QStringLiteral("1234554321"));
        QCOMPARE(fiveTone.Items[1].Code.trimmed(), QStringLiteral("12345A54321"));
        QCOMPARE(fiveTone.Items[4].Code.trimmed(), QStringLiteral("E654321"));
        QCOMPARE(fiveTone.Items[4].CodeLen, uint8_t(2));  // until the next save
        QCOMPARE(fiveTone.Items[5].Code.trimmed(), QStringLiteral("E254321"));
        QCOMPARE(fiveTone.PTTIDBegin.Code.trimmed(), QStringLiteral("E654321"));
        // PTTIDEnd's repeats in front of the ID are undone as well: 1E1E1 becomes 11111.
        QCOMPARE(fiveTone.PTTIDEnd.Code.trimmed(), QStringLiteral("1111154321"));
        // The data calls, the ordinary codes and the empty item 8 stay exactly as before.
        for (int i : {2, 3, 6, 7, 8})
            QCOMPARE(fiveTone.Items[size_t(i)], before.Items[size_t(i)]);
        // The code stays padded to the field width, and item 0 keeps its CodeLen of 10.
        QCOMPARE(fiveTone.Items[0].Code.size(), core::kFiveToneCodeWidth);
        QCOMPARE(fiveTone.Items[0].CodeLen, before.Items[0].CodeLen);
    }

    // The data call to 00012 with "N" ends in 12E4E, the stored form of the own ID 12244: its called
    // code and message survive a change of the ID.
    void ownIDChangeKeepsADataCallWhoseTailLooksLikeTheID()
    {
        core::FiveToneDataType fiveTone;
        fiveTone.Items[0] = Item(QStringLiteral("E10E012E4E"));
        const core::FiveToneItemType before = fiveTone.Items[0];
        fivetone::UpdateCodesForOwnID(fiveTone, QStringLiteral("12244"), QStringLiteral("54321"));
        QCOMPARE(fiveTone.Items[0], before);
    }
};

QTEST_GUILESS_MAIN(TstFiveToneCodeText)
#include "tst_five_tone_code_text.moc"
