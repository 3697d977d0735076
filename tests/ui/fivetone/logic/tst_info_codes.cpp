// The information codes: what a decode function allows, and the kill, stun and wake-up check.
#include "ui/fivetone/logic/info_codes.h"

#include <QtTest>

using namespace zv;

namespace {

using Codes = std::array<core::FiveToneDecItemType, core::kFiveToneDecCount>;

// A code whose field holds stored, of which the first codeLen characters count (all by default).
core::FiveToneDecItemType Code(int function, const QString& stored, int codeLen = -1)
{
    // Builds a decode item as CheckInfoCodes and InfoCodeText would read it from a record. The
    // text is padded with spaces to kFiveToneDecCodeWidth. CodeLen defaults to the unpadded size,
    // so Code(3, "123") counts 3 characters, while Code(1, "12345", 3) stores five characters but
    // counts three.
    core::FiveToneDecItemType code;
    code.DecodeFunction = uint8_t(function);
    code.Code = stored.leftJustified(core::kFiveToneDecCodeWidth, QLatin1Char(' '));
    code.CodeLen = uint8_t(codeLen < 0 ? stored.size() : codeLen);
    return code;
}

// Eight codes: the given ones first, the rest with function 0 and distinct texts.
Codes Make(std::initializer_list<core::FiveToneDecItemType> given)
{
    // Filler slots get function 0 and the texts "90" to "97". No two of them match each other or
    // any code a row gives, so a row's sharedText result depends only on its own codes.
    Codes codes;
    for (int i = 0; i < core::kFiveToneDecCount; ++i)
        codes[size_t(i)] = Code(0, QStringLiteral("9%1").arg(i));
    // The given codes overwrite slots from 0 upward, so a row may give at most kFiveToneDecCount
    // codes.
    int i = 0;
    for (const core::FiveToneDecItemType& code : given)
        codes[size_t(i++)] = code;
    return codes;
}

}  // namespace

class TstInfoCodes : public QObject {
    Q_OBJECT
private slots:
    void functionRules_data()
    {
        // Each row is one decode function. It gives how many responses the function offers, which
        // response index is forced (-1 for none), and whether the response and name settings are
        // enabled.
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("responses");
        QTest::addColumn<int>("forced");
        QTest::addColumn<bool>("responseEnabled");
        QTest::addColumn<bool>("nameEnabled");
        QTest::newRow("0") << 0 << 3 << -1 << true << false;
        QTest::newRow("1: two responses, the first") << 1 << 2 << 0 << true << true;
        QTest::newRow("2") << 2 << 3 << 0 << false << true;
        // Kill, stun and wake-up (functions 3 to 5) all force response index 2 and disable the
        // response choice.
        QTest::newRow("3 kill") << 3 << 3 << 2 << false << true;
        QTest::newRow("4 stun") << 4 << 3 << 2 << false << true;
        QTest::newRow("5 wake-up") << 5 << 3 << 2 << false << true;
        QTest::newRow("6") << 6 << 3 << 0 << false << false;
        // -1, meaning no function is selected, enables both settings and forces nothing; no real
        // function behaves this way.
        QTest::newRow("nothing selected") << -1 << 3 << -1 << true << true;
    }
    void functionRules()
    {
        QFETCH(int, function);
        const fivetone::InfoFunctionRule rule = fivetone::RuleOfInfoFunction(function);
        QTEST(rule.responseCount, "responses");
        QTEST(rule.forcedResponse, "forced");
        QTEST(rule.responseEnabled, "responseEnabled");
        QTEST(rule.nameEnabled, "nameEnabled");
    }

    // The result is the stored text cut to CodeLen, but never past the 12-character field. A
    // CodeLen of 200 gives all twelve characters, and 0 gives an empty string.
    void codeTextIsItsLengthOfAtMostTwelve()
    {
        core::FiveToneDecItemType code = Code(0, QStringLiteral("123456789ABC"));
        code.CodeLen = 5;
        QCOMPARE(fivetone::InfoCodeText(code), QStringLiteral("12345"));
        code.CodeLen = 200;
        QCOMPARE(fivetone::InfoCodeText(code), QStringLiteral("123456789ABC"));
        code.CodeLen = 0;
        QCOMPARE(fivetone::InfoCodeText(code), QString());
    }

    void check_data()
    {
        // killWithoutWake is set by a stun code with no wake-up code, but not by a wake-up code
        // alone. sharedText is set when a kill, stun or wake-up text is also used by a code of
        // another function.
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<bool>("killWithoutWake");
        QTest::addColumn<bool>("sharedText");
        // Codes of functions 0 to 2 may share a text without setting sharedText.
        QTest::newRow("no kill, stun or wake-up, same texts") << Make({Code(1, "1"), Code(2, "1"), Code(0, "1")}) << false << false;
        QTest::newRow("kill and wake-up") << Make({Code(3, "12345"), Code(5, "54321")}) << false << false;
        QTest::newRow("kill text used by function 0")
            << Make({Code(3, "12345"), Code(5, "54321"), Code(0, "12345")}) << false << true;
        // Empty texts still compare equal: the empty kill code matches the empty function-1 code.
        QTest::newRow("empty kill code, another empty code") << Make({Code(3, ""), Code(5, "54321"), Code(1, "")}) << false << true;
        // Two kill codes with the same text do not count as shared.
        QTest::newRow("two kill codes alike, a wake-up") << Make({Code(3, "111"), Code(3, "111"), Code(5, "222")}) << false << false;
        QTest::newRow("stun without wake-up, text shared") << Make({Code(4, "777"), Code(2, "777")}) << true << true;
        QTest::newRow("wake-up alone") << Make({Code(5, "1")}) << false << false;
        // The function-1 code stores "12345" but counts only 3 characters. It therefore compares
        // as "123" and matches the kill code.
        QTest::newRow("only the first CodeLen characters count")
            << Make({Code(3, "123"), Code(5, "54321"), Code(1, "12345", 3)}) << false << true;
    }
    void check()
    {
        QFETCH(Codes, codes);
        const fivetone::InfoCodeCheck check = fivetone::CheckInfoCodes(codes);
        QTEST(check.killWithoutWake, "killWithoutWake");
        QTEST(check.sharedText, "sharedText");
    }
};

QTEST_GUILESS_MAIN(TstInfoCodes)
#include "tst_info_codes.moc"
