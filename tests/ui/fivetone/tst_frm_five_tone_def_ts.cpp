// The editor of the user-defined tone standard.
#include "core/language.h"
#include "tests/ui/fivetone/five_tone_fixture.h"
#include "support/record_guard.h"
#include "support/test_home.h"
#include "ui/fivetone/frm_five_tone_def_ts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zv;

namespace {

auto& UserTones()
{
    // This is the user tone array of FunDataEdit: the dialog loads its boxes from it, and OK
    // writes into it.
    return core::FunDataEdit.FiveTone.UserToneFreq;
}

}  // namespace

class TstFrm5ToneDefTS : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }
    // Each test starts from the edit data set up by StartFiveToneEdit. Values a test writes into
    // UserTones therefore do not reach the next test.
    void init() { test::StartFiveToneEdit(); }

    void loadShowsTheTones()
    {
        // 0 and -1 exercise the short display forms ".0" and "-.1".
        UserTones()[3] = 0;
        UserTones()[4] = -1;
        // This snapshot and the guard check that building and destroying the form, without
        // pressing OK, change neither the edit data nor anything RecordGuard watches.
        const core::FunDataType edit = core::FunDataEdit;
        test::RecordGuard guard;
        {
            fivetone::Frm5ToneDefTS form;
            QCOMPARE(form.windowTitle(), core::GetLangText(3103));
            QVERIFY(!form.windowTitle().isEmpty());
            QCOMPARE(form.CommandOK->text(), core::GetLangText(101));
            QCOMPARE(form.CommandCancel->text(), core::GetLangText(102));
            QCOMPARE(form.Text1[0]->text(), QStringLiteral("2400.0"));
            QCOMPARE(form.Text1[3]->text(), QStringLiteral(".0"));
            QCOMPARE(form.Text1[4]->text(), QStringLiteral("-.1"));
            QCOMPARE(form.Text1[15]->text(), QStringLiteral("930.0"));
            QCOMPARE(form.Label1[10]->text(), QStringLiteral("A"));
            QCOMPARE(form.focusWidget(), form.CommandOK);
        }
        QCOMPARE(guard.Changed(), QString());
        QVERIFY(core::FunDataEdit == edit);
    }

    // What a box keeps when the user leaves it, and what OK then stores.
    void leavingRepairsAndOKStores_data()
    {
        // typed goes into the emptied box 2, and Tab leaves the box, which triggers the repair.
        // kept is the box text afterwards, and stored the tenths that OK then writes.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("stored");
        QTest::newRow("emptied") << "" << "288.5" << 2885;
        QTest::newRow("100") << "100" << "288.5" << 2885;
        QTest::newRow("3200") << "3200" << "3106.0" << 31060;
        QTest::newRow("288.4") << "288.4" << "288.5" << 2885;
        QTest::newRow("3106.1") << "3106.1" << "3106.0" << 31060;
        QTest::newRow("288.5") << "288.5" << "288.5" << 2885;
        QTest::newRow("3106") << "3106" << "3106" << 31060;
        QTest::newRow("1.2.3") << "1.2.3" << "288.5" << 2885;
        // "300.25" stays as typed in the box, but OK stores 3002, rounded half to even.
        QTest::newRow("300.25") << "300.25" << "300.25" << 3002;
        QTest::newRow("300.35") << "300.35" << "300.35" << 3004;
    }
    void leavingRepairsAndOKStores()
    {
        QFETCH(QString, typed);
        fivetone::Frm5ToneDefTS form;
        // The form is shown and active so that focus changes and key clicks behave as they would
        // for a user.
        QVERIFY(test::ShowActive(form));
        form.Text1[2]->setFocus();
        // Select-all followed by Backspace empties the box before the row's text is typed.
        form.Text1[2]->selectAll();
        QTest::keyClick(form.Text1[2], Qt::Key_Backspace);
        QTest::keyClicks(form.Text1[2], typed);
        QTest::keyClick(form.Text1[2], Qt::Key_Tab);
        // Tab must reach box 3 next; the repair happens on that focus change.
        QCOMPARE(QApplication::focusWidget(), form.Text1[3]);
        QTEST(form.Text1[2]->text(), "kept");
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QTEST(int(UserTones()[2]), "stored");
    }

    // OK pressed without leaving the box (its access key) repairs that box first; a box never
    // entered is stored as it showed, even 0, and even a value whose text is longer than a user
    // may type.
    void okRepairsTheFocusedBoxAndKeepsTheOthers()
    {
        // Neither value can come from typing. -12345 shows as "-1234.5", seven characters, one
        // more than a box accepts.
        UserTones()[9] = 0;
        UserTones()[12] = -12345;
        fivetone::Frm5ToneDefTS form;
        QVERIFY(test::ShowActive(form));
        // setText does not move focus away, so only OK's own repair of the focused box can turn
        // "100" into "288.5".
        form.Text1[1]->setFocus();
        form.Text1[1]->setText(QStringLiteral("100"));
        form.CommandOK->click();
        QCOMPARE(form.Text1[1]->text(), QStringLiteral("288.5"));
        QCOMPARE(UserTones()[1], int16_t(2885));
        QCOMPARE(UserTones()[9], int16_t(0));
        QCOMPARE(form.Text1[12]->text(), QStringLiteral("-1234.5"));
        QCOMPARE(UserTones()[12], int16_t(-12345));
        // Box 0 was never touched and keeps the starting value 24000.
        QCOMPARE(UserTones()[0], int16_t(24000));
    }

    void cancelAndCloseWriteNothing_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseWriteNothing()
    {
        QFETCH(bool, close);
        // Box 0 is left with "1000", an in-range value that stays as typed. A rejected dialog must
        // still leave the edit data equal to this snapshot.
        const core::FunDataType edit = core::FunDataEdit;
        fivetone::Frm5ToneDefTS form;
        QVERIFY(test::ShowActive(form));
        form.Text1[0]->setFocus();
        form.Text1[0]->setText(QStringLiteral("1000"));
        form.Text1[1]->setFocus();
        if (close)
            form.close();
        else
            form.CommandCancel->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(core::FunDataEdit == edit);
    }

    // Enter walks the boxes in order and repairs the box it leaves; from the last box it reaches
    // OK, and Enter there confirms.
    void enterWalksToOK()
    {
        fivetone::Frm5ToneDefTS form;
        QVERIFY(test::ShowActive(form));
        form.Text1[7]->setFocus();
        form.Text1[7]->setText(QStringLiteral("5"));
        // Return in box 7 moves to box 8 and repairs "5" to "288.5". OK later stores this as 2885.
        QTest::keyClick(form.Text1[7], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.Text1[8]);
        QCOMPARE(form.Text1[7]->text(), QStringLiteral("288.5"));
        form.Text1[15]->setFocus();
        // Return in the last box moves to OK rather than back to box 0.
        QTest::keyClick(form.Text1[15], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.CommandOK);
        QTest::keyClick(form.CommandOK, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(UserTones()[7], int16_t(2885));
    }

    void boxesTakeDigitsAndPoints()
    {
        fivetone::Frm5ToneDefTS form;
        QLineEdit* box = form.Text1[0];
        box->clear();
        // Letters and commas are dropped, whether typed or pasted; only digits and points get in.
        QTest::keyClicks(box, "1a2,");
        QCOMPARE(box->text(), QStringLiteral("12"));
        box->insert(QStringLiteral("x.5e"));  // pasted
        QCOMPARE(box->text(), QStringLiteral("12.5"));
        QTest::keyClicks(box, "678");  // six characters at most
        QCOMPARE(box->text(), QStringLiteral("12.567"));
    }
};

// Unlike the other files, this test builds widgets, so QTEST_MAIN creates a full application in
// place of the GUI-less one.
QTEST_MAIN(TstFrm5ToneDefTS)
#include "tst_frm_five_tone_def_ts.moc"
