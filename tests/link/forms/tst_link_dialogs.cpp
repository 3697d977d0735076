// The password dialog and the progress dialog of the link.

#include "link/engine_fixture.h"
#include "link/forms/frm_pass_word.h"
#include "link/forms/frm_progress.h"
#include "link/forms/link_dialogs.h"
#include "link/password.h"
#include "platform/forms/modal.h"
#include "support/scripted_msgbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace zv;
using test::EngineFixture;
using test::ScriptedRadio;

// Each slot builds its own EngineFixture, which resets the shared core and link state, so the
// slots do not depend on their order.
class TestLinkDialogs : public QObject {
    Q_OBJECT

private slots:
    void passWordDialogShowsTheLastEntryAsStars()
    {
        EngineFixture f;
        link::PassWordInput = QStringLiteral("AB");
        link::PassWordOK = -1;
        link::FrmPassWord dialog;
        // Building the dialog sets PassWordOK to 0 and fills the box with the last PassWordInput,
        // shown as stars.
        QCOMPARE(link::PassWordOK, int16_t(0));
        QCOMPARE(dialog.windowTitle(), f.Text(3100));
        QCOMPARE(dialog.Label1->text(), f.Text(3101));
        QCOMPARE(dialog.CommandOK->text(), f.Text(101));
        QCOMPARE(dialog.CommandCancel->text(), f.Text(102));
        QCOMPARE(dialog.Text1->text(), QStringLiteral("AB"));
        QCOMPARE(dialog.Text1->echoMode(), QLineEdit::Password);
        dialog.Text1->clear();
        QTest::keyClicks(dialog.Text1, QStringLiteral("abcde"));
        // Five letters typed leave four: the box holds at most four characters.
        QCOMPARE(dialog.Text1->text(), QStringLiteral("abcd"));
    }

    void passWordDialogOKAndCancel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ok") << "Xy" << true << "Xy";
        // OK trims trailing spaces before keeping the entry; Cancel keeps the previous "AB".
        QTest::newRow("ok, trailing spaces go") << "Xy  " << true << "Xy";
        QTest::newRow("cancel keeps the last entry") << "Zz" << false << "AB";
    }
    void passWordDialogOKAndCancel()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, kept);
        EngineFixture f;
        link::PassWordInput = QStringLiteral("AB");
        link::InstallLinkDialogs(f.engine);
        // The hook stands in for the modal run: it gets the dialog, types and clicks as the user
        // would, and returns the result exec would give; the previous hook is put back after.
        const auto previous = platform::SetModalHook([&](QDialog& d) {
            auto& dialog = static_cast<link::FrmPassWord&>(d);
            dialog.Text1->setText(typed);
            (ok ? dialog.CommandOK : dialog.CommandCancel)->click();
            return dialog.result();
        });
        f.engine.dialogs.ShowPassWord();
        platform::SetModalHook(previous);
        // OK leaves PassWordOK at -1, Cancel at 0.
        QCOMPARE(link::PassWordOK, int16_t(ok ? -1 : 0));
        QCOMPARE(link::PassWordInput, kept);
    }

    // Showing the dialog starts the transfer; the dialog follows it and goes when it ends.
    void progressDialogRunsTheTransfer_data()
    {
        // Rows use mode 1 for read and 2 for write, language 1 and 2, as the row names give.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::newRow("read") << 1 << 1 << "Read data from radio" << "Completion percentage:";
        QTest::newRow("write") << 2 << 1 << "Write data to radio" << "Completion percentage:";
        QTest::newRow("read, Chinese") << 1 << 2 << QString::fromUtf8("从对讲机读取数据") << QString::fromUtf8("完成进度:");
    }
    void progressDialogRunsTheTransfer()
    {
        QFETCH(int, mode);
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        EngineFixture f;
        core::SelectLanguage(int16_t(language));
        ScriptedRadio radio;
        test::ScriptedMsgBox boxes;
        // The closing message differs by direction: text 2004 after a read, 2005 after a write.
        boxes.expect(f.Text(mode == 1 ? 2004 : 2005));
        link::CommMode = mode;
        QVERIFY(f.engine.OpenCommPort());

        bool checked = false;
        const auto previous = platform::SetModalHook([&](QDialog& d) {
            auto& dialog = static_cast<link::FrmProgress&>(d);
            // When the dialog reaches its modal run only "PROGRAM" has gone out, so showing the
            // dialog is what starts the transfer.
            checked = f.port.sent == QByteArrayList{"PROGRAM"} && dialog.windowTitle() == caption &&
                      dialog.Label1->text() == label && dialog.Label2->text() == "0%";
            dialog.show();
            dialog.close();  // the user cannot close it while the radio is busy
            checked = checked && dialog.isVisible();
            // The whole conversation runs inside the hook, as it would while the modal loop runs.
            f.Run(radio);
            checked = checked && dialog.Label2->text() == "100%" && dialog.IsUnloaded() && !dialog.isVisible();
            return dialog.result();
        });
        link::ShowCommProgressDialog(f.engine);
        platform::SetModalHook(previous);

        QVERIFY(checked);
        QCOMPARE(link::CommMode, 0);
        // Once the dialog is gone the engine's Unload callback is empty, so the engine has no
        // dialog left to call.
        QVERIFY(!f.engine.progress.Unload);  // the dialog is gone
    }

    void progressValue()
    {
        EngineFixture f;
        link::FrmProgress dialog(f.engine);
        // A value of 37 sets the bar to 37 and the label to "37%".
        dialog.SetProgressValue(37);
        QCOMPARE(dialog.ProgressBar1->value(), 37);
        QCOMPARE(dialog.Label2->text(), QStringLiteral("37%"));
    }

    // The first frame cannot go out: the dialog is never shown and the transfer ends as failed.
    void progressDialogIsNotShownWhenThePortFails()
    {
        EngineFixture f;
        link::CommMode = link::kModeWrite;
        QVERIFY(f.engine.OpenCommPort());
        f.port.Close();
        // The port is closed and refuses to open again, so the opening frame cannot be sent; the
        // two boxes are expected in this order.
        f.port.refuseOpen = true;
        test::ScriptedMsgBox boxes;
        boxes.expect(f.Text(2002)).expect(f.Text(2007));
        int shown = 0;
        // The hook only counts: 0 afterwards means the dialog never reached its modal run.
        const auto previous = platform::SetModalHook([&](QDialog&) { return ++shown; });
        link::ShowCommProgressDialog(f.engine);
        platform::SetModalHook(previous);
        QCOMPARE(shown, 0);
        QCOMPARE(link::CommMode, 0);
    }
};

QTEST_MAIN(TestLinkDialogs)
#include "tst_link_dialogs.moc"
