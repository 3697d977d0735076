/*
 * Tests the channel section on the recording printer. Each test builds a fresh ReportFixture,
 * stores channels through AddChannel, runs Prt_UHFChannel, then reads back what was printed. The
 * results come from the printed texts in order, from per-page bodies and from footer page numbers.
 * BlockCells and Heading find one channel's block: the heading text, followed by its 38 label and
 * value cells. The tests check page breaks at five channels a page and block order. They also
 * check the texts for tones, signalling, on/off flags and frequencies, that the stored record is
 * left unchanged, and that a block never splits across a page or runs into the footer.
 */
#include "print/report_sections.h"
#include "support/scripted_msgbox.h"

#include "report_fixture.h"

#include <QTest>

using namespace zv;

namespace {

// BlockCells takes this many texts after a heading, and the page tests count a block as its
// heading plus these cells (39 texts).
constexpr int kBlockCells = 38;  // nine rows of four cells and one of two

// The cells of the block under that heading ("Channel 11"), in print order.
QStringList BlockCells(const platform::RecordingPrinter& printer, const QString& heading)
{
    const QStringList texts = printer.Texts();
    // indexOf matches the whole text, so a heading that was not printed gives -1 and an empty
    // list; mid returns fewer cells if printing stops early.
    const qsizetype at = texts.indexOf(heading);
    return at < 0 ? QStringList() : texts.mid(at + 1, kBlockCells);
}

QString Heading(const char* name)
{
    // Channel headings are language text 1751, one space, then the name the section prints. Stored
    // channel 1 shows as "0", and channels 201 and 203 show as "PA" and "VFO".
    return core::GetLangText(1751) + QLatin1Char(' ') + QLatin1String(name);
}

}  // namespace

// The channel section on the recording printer.
class TestReportChannels : public QObject {
    Q_OBJECT

private slots:
    // Five channels fit on a page: 5 gives one page, 6 gives two, and 203 gives ceil(203 / 5) =
    // 41. No channels still gives one page with only the title.
    void fiveChannelsToAPage_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("five") << 5 << 1;
        QTest::newRow("six") << 6 << 2;
        QTest::newRow("every entry") << 203 << 41;
    }
    void fiveChannelsToAPage()
    {
        QFETCH(int, channels);
        QFETCH(int, pages);
        test::ReportFixture fixture;
        for (int n = 1; n <= channels; ++n)
            test::AddChannel(int16_t(n));
        print::Prt_UHFChannel(*fixture.printer);
        QCOMPARE(fixture.Footers().size(), pages);
        // The section ends its last page with a new page, so the printer's page counter is one
        // past the last footer.
        QCOMPARE(fixture.printer->Page(), pages + 1);
        if (channels == 0)  // the title and one empty line, no block
            QCOMPARE(fixture.PageBody(1), QStringList{core::GetLangText(3009) + "\r\n"});
        else
            QCOMPARE(fixture.PageBody(pages).size(), 1 + (channels - 5 * (pages - 1)) * (1 + kBlockCells));
    }

    void blocksInAscendingChannelOrder()
    {
        test::ReportFixture fixture;
        // Channels are stored out of order to show that the section sorts them.
        for (int16_t n : {12, 3, 203, 201})
            test::AddChannel(n);
        print::Prt_UHFChannel(*fixture.printer);
        QStringList headings;
        for (const QString& text : fixture.printer->Texts())
            if (text.startsWith(core::GetLangText(1751) + ' ') && !text.endsWith('\n'))  // not the title
                headings.append(text);
        // The blocks come out sorted by stored number, so 3 and 12 come first as "2" and "11",
        // then 201 and 203 as "PA" and "VFO".
        QCOMPARE(headings, (QStringList{Heading("2"), Heading("11"), Heading("PA"), Heading("VFO")}));
    }

    void toneTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ctcss");
        QTest::addColumn<int>("dcs");
        QTest::addColumn<int>("inverted");
        QTest::addColumn<QString>("text");
        // A CTCSS index beyond the list or below zero prints "62.5", the same as the list's first
        // entry. A DCS index out of range prints "D000N". Type 0 prints "None" whatever the codes
        // and the inversion flag hold.
        QTest::newRow("CTCSS 9") << 1 << 9 << 0 << 0 << "88.5";
        QTest::newRow("CTCSS past the list") << 1 << 51 << 0 << 0 << "62.5";
        QTest::newRow("CTCSS negative") << 1 << -1 << 0 << 0 << "62.5";
        QTest::newRow("DCS 19") << 2 << 0 << 19 << 0 << "D023N";
        QTest::newRow("DCS 19 inverted") << 2 << 0 << 19 << 1 << "D023I";
        QTest::newRow("DCS past the list") << 2 << 0 << 600 << 0 << "D000N";
        QTest::newRow("DCS negative") << 2 << 0 << -3 << 0 << "D000N";
        QTest::newRow("no tone") << 0 << 9 << 19 << 1 << "None";
    }
    void toneTexts()
    {
        QFETCH(int, type);
        QFETCH(int, ctcss);
        QFETCH(int, dcs);
        QFETCH(int, inverted);
        QFETCH(QString, text);
        test::ReportFixture fixture;
        // AddChannel returns a reference to the stored channel, so the edits below are what the
        // section reads. Channel 1's heading is "0".
        core::CHDataType& ch = test::AddChannel(1);
        ch.De_CTC_Type = ch.En_CTC_Type = int16_t(type);
        ch.De_CTCSS = ch.En_CTCSS = int16_t(ctcss);
        ch.De_CDCSS = ch.En_CDCSS = int16_t(dcs);
        ch.De_CDCSS_Inv = ch.En_CDCSS_Inv = int16_t(inverted);
        // A copy taken before printing lets the test confirm that the out-of-range indexes in the
        // stored record were not clamped in place.
        const core::CHDataType before = ch;
        print::Prt_UHFChannel(*fixture.printer);
        const QStringList cells = BlockCells(*fixture.printer, Heading("0"));
        QCOMPARE(cells.value(13), text);  // receive
        QCOMPARE(cells.value(15), text);  // transmit
        QVERIFY(ch == before);            // the clamps act on the section's copy
    }

    void signallingAndOnOffTexts_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("signalText");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("onOff");
        // Signal 1 picks the DTMF list and shows the code as M plus one, so code 0 prints "M1".
        // Signals 2 and 3 show the raw code. A flag of 1 prints ON and 0 prints OFF; any other
        // value, such as 2 or -1, leaves the cell empty.
        QTest::newRow("DTMF, off") << 1 << 0 << "DTMF M1" << 0 << "OFF";
        QTest::newRow("2-tone, on") << 2 << 5 << "2tone 5" << 1 << "ON";
        QTest::newRow("5-tone, grey flag") << 3 << 7 << "5tone 7" << 2 << "";
        QTest::newRow("none, flag -1") << 0 << 7 << "None" << -1 << "";
    }
    void signallingAndOnOffTexts()
    {
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(QString, signalText);
        QFETCH(int, flag);
        QFETCH(QString, onOff);
        test::ReportFixture fixture;
        core::CHDataType& ch = test::AddChannel(1);
        ch.OptSignal = int16_t(signal);
        // All three code fields hold the same value, so whichever list the signal type reads, it
        // shows the expected code.
        ch.DTMFCode = ch.TwoToneCode = ch.FiveToneCode = int16_t(code);
        ch.TxInhibit = ch.Compander = ch.Reverse = ch.Talkaround = ch.ScanSkip = int16_t(flag);
        print::Prt_UHFChannel(*fixture.printer);
        const QStringList cells = BlockCells(*fixture.printer, Heading("0"));
        QCOMPARE(cells.value(17), signalText);
        // The five flags take the value cells at odd positions 29 to 37, each right after its
        // label.
        for (int at : {29, 31, 33, 35, 37})
            QCOMPARE(cells.value(at), onOff);
    }

    void frequencyAndListTexts()
    {
        test::ReportFixture fixture;
        core::CHDataType& ch = test::AddChannel(1);
        // Offset direction 2 prints a "+" before the offset, and the stored digit string 000060000
        // prints as 0.60000 MHz.
        ch.OffsetDir = 2;
        ch.TxOffset = QStringLiteral("000060000");
        // A power index past the list keeps its label (text 1109) but prints an empty value cell.
        ch.TxPower = 7;  // past the power list
        core::CHDataType& damaged = test::AddChannel(2);
        // Digit strings holding a letter or a minus sign print empty value cells for the receive
        // frequency and the offset, while the neighbouring channel still prints normally.
        damaged.RxFre = QStringLiteral("01450A000");
        damaged.TxOffset = QStringLiteral("0000-0000");
        test::ScriptedMsgBox boxes;  // a damaged field shows no message in the middle of a job
        print::Prt_UHFChannel(*fixture.printer);
        const QStringList cells = BlockCells(*fixture.printer, Heading("0"));
        QCOMPARE(cells.mid(0, 4), (QStringList{core::GetLangText(1101), "145.00000 MHz", core::GetLangText(1102),
                                               "+ 0.60000 MHz"}));
        QCOMPARE(cells.value(10), core::GetLangText(1109));
        QCOMPARE(cells.value(11), QString());
        const QStringList damagedCells = BlockCells(*fixture.printer, Heading("1"));
        QCOMPARE(damagedCells.value(1), QString());
        QCOMPARE(damagedCells.value(3), QString());
    }

    void chineseHeadings()
    {
        // In Chinese, channel 201's heading and the page title come from the Chinese language
        // texts.
        test::ReportFixture fixture{core::kChinese};
        test::AddChannel(201);
        print::Prt_UHFChannel(*fixture.printer);
        QVERIFY(fixture.printer->Texts().contains(QString::fromUtf16(u"信道 PA")));
        QCOMPARE(fixture.PageTitles(), QStringList{QString::fromUtf16(u"信道信息")});
    }

    void shortPageKeepsBlocksWholeAndOffTheFooter()
    {
        // The page height is 772 points at 20 units a point, which is 15440 units, enough for four
        // blocks but not five.
        test::ReportFixture fixture{core::kEnglish, 772 * 20.0};  // US Letter inside 10-point margins
        for (int16_t n = 1; n <= 12; ++n)
            test::AddChannel(n);
        print::Prt_UHFChannel(*fixture.printer);
        const auto& prints = fixture.printer->Prints;
        const double footer = print::FooterTop(*fixture.printer);
        for (size_t i = 0; i < prints.size(); ++i) {
            if (prints[i].text.startsWith(QStringLiteral("- ")))
                continue;
            // 224 units is one printed line, so every text's line must end at or above the top of
            // the footer.
            QVERIFY2(prints[i].y + 224 <= footer, qPrintable(prints[i].text));
            if (prints[i].text.startsWith(Heading("")))  // the block's cells stand on its page
                QCOMPARE(prints[i + kBlockCells].page, prints[i].page);
        }
        // 12 channels at four a page give footers on pages 1, 2 and 3.
        QCOMPARE(fixture.Footers(), (QList<int>{1, 2, 3}));  // four blocks a page
    }
};

QTEST_MAIN(TestReportChannels)
#include "tst_report_channels.moc"
