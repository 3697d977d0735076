/*
 * Drives the FrmPrintList section chooser through the ReportFixture, whose recording printer
 * stands in for the program's printer and counts print dialogs, page set-ups, ended and killed
 * documents. Each test builds a fresh fixture and form, so languages, data and the clock start
 * anew. Clicking Command1 either warns and stays, stops silently when the print dialog is
 * cancelled, reports a device failure and stays, or prints and accepts the dialog; result() and
 * the printer's counters show which path was taken. ScriptedMsgBox holds the message boxes a test
 * expects, and RecordGuard shows whether any record changed.
 */
#include "print/frm_print_list.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"

#include "report_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

using namespace zv;

namespace {

// Object names of every top-level QDialog still alive, used to show that a failed job leaves only
// the chooser open.
QStringList AliveDialogs()
{
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(widget))
            names.append(widget->objectName());
    return names;
}

}  // namespace

// The section chooser and the outcome of its job.
class TestPrintChooser : public QObject {
    Q_OBJECT

private slots:
    void boxesClearAtLoadWithCaptionsInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("English") << int(core::kEnglish) << QStringList{"Select &All", "&Clear All", "&Set", "&OK", "&Cancel"};
        QTest::newRow("Chinese") << int(core::kChinese)
                                 << QStringList{QString::fromUtf16(u"选择所有(&A)"), QString::fromUtf16(u"清除所有(&C)"),
                                                QString::fromUtf16(u"设置(&S)"), QString::fromUtf16(u"确定(&O)"),
                                                QString::fromUtf16(u"取消(&C)")};
    }
    void boxesClearAtLoadWithCaptionsInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QStringList, buttons);
        // The language is chosen before the form is built, so the captions checked below come from
        // it.
        test::ReportFixture fixture{int16_t(language)};
        // Made before the form, so any record the form changes while loading shows in Changed().
        test::RecordGuard guard;
        print::FrmPrintList form;
        QCOMPARE(guard.Changed(), QString());
        QCOMPARE((QStringList{form.CommandSelAll->text(), form.CommandClrAll->text(), form.CommandSet->text(),
                              form.Command1->text(), form.Command2->text()}),
                 buttons);
        // The title and box 9's caption are the language texts 3008 and 2600.
        QCOMPARE(form.windowTitle(), core::GetLangText(3008));
        QCOMPARE(form.Check1[9]->text(), core::GetLangText(2600));
        for (QCheckBox* box : form.Check1)
            QVERIFY(!box->isChecked());
        // Boxes 1 and 2 stay hidden while box 3 shows.
        QVERIFY(form.Check1[1]->isHidden() && form.Check1[2]->isHidden());
        QVERIFY(!form.Check1[3]->isHidden());
        QVERIFY(!form.Command1->autoDefault() && !form.Command2->autoDefault());
    }

    void tabOrderStartsOnSetAndEscDoesNothing()
    {
        test::ReportFixture fixture;
        print::FrmPrintList form;
        QList<QWidget*> expected;  // boxes whose section the report lacks are disabled and skipped
        // The expected Tab order, disabled widgets left out.
        for (QWidget* w : {(QWidget*)form.CommandSet, (QWidget*)form.Command2, (QWidget*)form.Command1,
                           (QWidget*)form.CommandClrAll, (QWidget*)form.CommandSelAll, (QWidget*)form.Check1[4],
                           (QWidget*)form.Check1[3], (QWidget*)form.Check1[0], (QWidget*)form.Check1[5],
                           (QWidget*)form.Check1[6], (QWidget*)form.Check1[7], (QWidget*)form.Check1[8],
                           (QWidget*)form.Check1[9]})
            if (w->isEnabled())
                expected.append(w);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(QApplication::focusWidget(), form.CommandSet);
        // From Set, each Tab must move focus to the next enabled widget in that order.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        // No cancel button: Esc leaves the chooser open, on any control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Esc is also sent to Set itself; the chooser stays visible and its result stays Rejected.
        QTest::keyClick(form.CommandSet, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void noSectionTickedWarnsAndStays_data()
    {
        QTest::addColumn<bool>("onlyHiddenBoxes");
        QTest::newRow("nothing") << false;
        QTest::newRow("only boxes 1 and 2") << true;
    }
    void noSectionTickedWarnsAndStays()
    {
        QFETCH(bool, onlyHiddenBoxes);
        test::ReportFixture fixture;
        print::FrmPrintList form;
        if (onlyHiddenBoxes) {
            // Select All, then unticking every shown box, leaves only the hidden boxes 1 and 2
            // ticked, which counts as nothing ticked.
            form.CommandSelAll->click();
            for (int i : {0, 3, 4, 5, 6, 7, 8, 9})
                form.Check1[size_t(i)]->setChecked(false);
            QVERIFY(form.Check1[1]->isChecked() && form.Check1[2]->isChecked());
        }
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Please select printing items."));
        form.Command1->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // The warning comes before the print dialog, which is never shown.
        QCOMPARE(fixture.printer->PrintDialogs, 0);
        QCOMPARE(boxes.shown().front().icon, int(platform::vbExclamation));
    }

    void cancelInThePrintDialogStaysSilently()
    {
        test::ReportFixture fixture;
        // The recording printer's print dialog now answers cancel.
        fixture.printer->PrintDialogAnswer = false;
        print::FrmPrintList form;
        form.Check1[3]->setChecked(true);
        test::ScriptedMsgBox boxes;  // none expected
        form.Command1->click();
        QCOMPARE(fixture.printer->PrintDialogs, 1);
        // After a cancel nothing is printed, PrintOK is false, the chooser stays open and the
        // ticks stay.
        QVERIFY(fixture.printer->Prints.empty());
        QVERIFY(!print::PrintOK);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(form.Check1[3]->isChecked());
    }

    void failureKillsTheJobAndKeepsTheChooserOpen_data()
    {
        QTest::addColumn<int>("failingCall");
        QTest::newRow("first print") << 1;
        QTest::newRow("in the channels") << 30;
        QTest::newRow("in the function settings") << 170;
        QTest::newRow("in the alarm") << 260;
        // -1 makes the failing call the dry run's last one, the end of the document.
        QTest::newRow("end of the document") << -1;
    }
    void failureKillsTheJobAndKeepsTheChooserOpen()
    {
        QFETCH(int, failingCall);
        test::ReportFixture fixture;
        // Seven channels make the job long enough that call 260 falls inside it.
        for (int16_t n = 1; n <= 7; ++n)
            test::AddChannel(n);
        // A dry run counts the device calls of the whole job.
        fixture.PrintBoxes({0, 3, 8, 9});
        // Every print and every new page is a device call, plus one for ending the document.
        const int calls = int(fixture.printer->Prints.size()) + fixture.printer->NewPages + 1;
        QVERIFY(calls > 260);
        // The printer fails at that call with "out of paper", which the message box must show
        // after its own text.
        fixture.printer->FailAt(failingCall < 0 ? calls : failingCall, QStringLiteral("out of paper"));

        test::RecordGuard guard;
        print::FrmPrintList form;
        form.CommandSelAll->click();
        test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("The report could not be printed.\r\nout of paper"));
        form.Command1->click();
        QVERIFY(!print::PrintOK);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // The failed job's document is killed, not ended.
        QCOMPARE(fixture.printer->KilledDocs, 1);
        QCOMPARE(fixture.printer->EndedDocs, 1);  // the dry run's only
        // Only the chooser is left alive after the failure.
        QCOMPARE(AliveDialogs(), QStringList{"FrmPrintList"});
        // Made after the dry run, so an empty Changed() shows that the failed job changed no
        // record.
        QCOMPARE(guard.Changed(), QString());
    }

    void printedJobClosesTheChooser()
    {
        test::ReportFixture fixture;
        print::FrmPrintList form;
        form.CommandSelAll->click();
        form.Command1->click();
        // A job that prints sets PrintOK, accepts the chooser and ends exactly one document.
        QVERIFY(print::PrintOK);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(fixture.printer->EndedDocs, 1);
        QCOMPARE(print::PrintItemSelected[1], int16_t(1));  // taken as ticked, printing nothing
    }

    void setShowsThePageSetUp()
    {
        test::ReportFixture fixture;
        print::FrmPrintList form;
        form.CommandSet->click();
        // Set opens only the page set-up, never the print dialog.
        QCOMPARE(fixture.printer->PageSetups, 1);
        QCOMPARE(fixture.printer->PrintDialogs, 0);
    }
};

QTEST_MAIN(TestPrintChooser)
#include "tst_print_chooser.moc"
