/*
 * Tests the whole print job through PrintSelectedItems and the fixture's PrintBoxes. Box ticks are
 * set in the global PrintItemSelected, and the sections then print in a fixed order whatever order
 * the boxes were ticked in. Page titles show that order and footers show page numbers running
 * through all sections. The tests also check that one document ends, that the number of new pages
 * equals the number of pages, that nothing prints after the last one, and, through a RecordGuard,
 * that the stored record is unchanged.
 */
#include "print/report_sections.h"
#include "support/record_guard.h"

#include "report_fixture.h"

#include <QTest>

using namespace zv;

// The job over the sections: their order, the page numbers running through, no blank last page,
// and records left as they were.
class TestReportJob : public QObject {
    Q_OBJECT

private slots:
    void tickedSectionsPrintInOrderWithRunningPageNumbers_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QList<int>>("titleIds");  // language text ids; 0 the embedded information's own title
        for (int language : {int(core::kEnglish), int(core::kChinese)}) {
            const char* name = language == core::kEnglish ? "English" : "Chinese";
            // Boxes ticked as 9, 8, 3, 0 still print channels first, then settings, the embedded
            // information and the alarm. Six channels make two channel pages, so five pages in
            // all.
            QTest::addRow("%s, all", name) << language << QList<int>{9, 8, 3, 0} << QList<int>{3009, 3009, 1701, 0, 2600};
            QTest::addRow("%s, settings", name) << language << QList<int>{3, 9} << QList<int>{1701, 2600};
            QTest::addRow("%s, channels", name) << language << QList<int>{0} << QList<int>{3009, 3009};
            // Boxes 1 and 2 add no page here; only box 8's embedded information prints.
            QTest::addRow("%s, hidden boxes too", name) << language << QList<int>{1, 2, 8} << QList<int>{0};
        }
    }
    void tickedSectionsPrintInOrderWithRunningPageNumbers()
    {
        QFETCH(int, language);
        QFETCH(QList<int>, boxes);
        QFETCH(QList<int>, titleIds);
        test::ReportFixture fixture{int16_t(language)};
        for (int16_t n = 1; n <= 6; ++n)  // two pages of channels
            test::AddChannel(n);
        test::RecordGuard guard;

        // PrintItemSelected is global, so clearing it stops ticks from an earlier row leaking into
        // this one.
        print::PrintItemSelected.fill(0);
        for (int box : boxes)
            print::PrintItemSelected[size_t(box)] = 1;
        print::PrintSelectedItems();

        QVERIFY(print::PrintOK);
        QCOMPARE(fixture.printer->EndedDocs, 1);
        QStringList titles;
        for (int id : titleIds)
            titles.append(id ? core::GetLangText(id) : print::PrintText(print::PrintTextTable.PrtEmbeddedText));
        QCOMPARE(fixture.PageTitles(), titles);
        QList<int> pages;
        // Page numbers run on across sections, for example 1 to 5 for the "all" row rather than
        // restarting at each section.
        for (int n = 1; n <= titles.size(); ++n)
            pages.append(n);
        QCOMPARE(fixture.Footers(), pages);
        // Each section closes its last page with a new page; nothing is printed on the page after.
        for (const auto& call : fixture.printer->Prints)
            QVERIFY(call.page <= titles.size());
        QCOMPARE(fixture.printer->NewPages, titles.size());
        QCOMPARE(guard.Changed(), QString());
    }

    void everyBoxPrintsTheWholeReport_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    void everyBoxPrintsTheWholeReport()
    {
        QFETCH(int, language);
        test::ReportFixture fixture{int16_t(language)};
        test::AddChannel(1);
        core::RadioData.FunData.DTMF.GroupCode = 255;  // repaired by the dialog's display only
        core::RadioData.FunData.DTMF.PauseTime = 3;
        test::RecordGuard guard;

        fixture.PrintBoxes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

        QVERIFY(print::PrintOK);
        const auto option = [](const char* key) {
            return core::GetLangSectionText(QStringLiteral("OPTION"), QString::fromLatin1(key));
        };
        // Ten ticked boxes give eight titles. With one channel, every section fits on one page, so
        // each title appears once, in this order.
        const QStringList titles = {core::GetLangText(3009),
                                    core::GetLangText(1701),
                                    QStringLiteral("DTMF"),
                                    option("60051"),
                                    option("60052"),
                                    print::PrintText(print::PrintTextTable.PrtCommBookText),
                                    print::PrintText(print::PrintTextTable.PrtEmbeddedText),
                                    core::GetLangText(2600)};
        // An empty title could match a page that printed no title, so each expected title must
        // have text.
        for (const QString& title : titles)
            QVERIFY(!title.isEmpty());
        QCOMPARE(fixture.PageTitles(), titles);
        QList<int> pages;
        for (int n = 1; n <= titles.size(); ++n)
            pages.append(n);
        QCOMPARE(fixture.Footers(), pages);
        QCOMPARE(fixture.printer->NewPages, titles.size());
        QCOMPARE(guard.Changed(), QString());
    }
};

QTEST_MAIN(TestReportJob)
#include "tst_report_job.moc"
