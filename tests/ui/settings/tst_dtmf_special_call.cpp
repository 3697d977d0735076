// Special-call codes: how they are composed, how they follow a new separator or own ID, and the
// special-call dialog writing into the DTMF dialog's last focused code box.
#include "platform/forms/context_help.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "support/record_guard.h"
#include "support/type_text.h"
#include "tests/ui/settings/dtmf_fixture.h"
#include "ui/settings/dtmf_special_codes.h"
#include "ui/settings/frm_dtmf_special.h"

#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using namespace zv;
using test::WorkingDTMF;

namespace {

// What the special-call dialog does when the DTMF dialog opens it: "ani" or "pttid" with a
// peer code, then OK; or "cancel".
struct SpecialCallScript {
    // The action and peer are kept as members, so the returned hook reads its own copies.
    SpecialCallScript(const QString& action, const QString& peer) : action(action), peer(peer) {}
    QString action;
    QString peer;
    // Counts how many times the hook ran, which means how often the special-call dialog opened.
    int opened = 0;
    // Holds Text1's text as each opening found it, before the script types anything.
    QStringList peerShownOnOpening;

    // The hook captures this, so the script must outlive every call of the hook. The tests restore
    // the previous hook before the script leaves scope.
    platform::ModalHook Hook()
    {
        return [this](QDialog& dialog) {
            auto& special = dynamic_cast<ui::FrmDTMFSpecial&>(dialog);
            ++opened;
            peerShownOnOpening << special.Text1->text();
            // On cancel, 999 is typed first. A cancelled dialog that still passed its peer on
            // would then show up in the target box, which must stay 55.
            if (action == QLatin1String("cancel")) {
                special.Text1->setText(QStringLiteral("999"));
                special.CommandCancel->click();
                return special.result();
            }
            special.Text1->setText(peer);
            // PTTID is item 1 of the type list. activated is emitted by hand because
            // setCurrentIndex alone does not emit it.
            if (action == QLatin1String("pttid")) {
                special.Combo1[0]->setCurrentIndex(1);
                emit special.Combo1[0]->activated(1);
            }
            special.CommandOK->click();
            return special.result();
        };
    }
};

}  // namespace

// The codes are tested through the free functions of dtmf_special_codes. The special-call dialog
// is driven from the modal hook, whose return value becomes the dialog's result.
class TstDTMFSpecialCall : public QObject {
    Q_OBJECT

private slots:
    void compose_data()
    {
        QTest::addColumn<bool>("ani");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("code");
        // With separator A and own ID 500, an ANI code is the peer padded with zeros on the right
        // to three digits, then the separator and own ID: "7" gives 700A500 and an empty peer
        // gives 000A500. A PTT-ID code has no peer and gives A500.
        QTest::newRow("ANI") << true << "123" << "123A500";
        QTest::newRow("ANI, peer completed") << true << "7" << "700A500";
        QTest::newRow("ANI, no peer") << true << "" << "000A500";
        QTest::newRow("PTT-ID, peer unused") << false << "123" << "A500";
    }
    void compose()
    {
        QFETCH(bool, ani);
        QFETCH(QString, peer);
        QFETCH(QString, code);
        const QString sep = QStringLiteral("A"), id = QStringLiteral("500");
        QCOMPARE(ani ? ui::ComposeANICode(peer, sep, id) : ui::ComposePTTIDCode(sep, id), code);
    }

    // Own ID 500, the separator becomes B.
    void followSeparator_data()
    {
        // A code is rewritten only if it has seven characters (a three-digit peer, a non-digit
        // separator, then the ID) or four (separator then ID), and its ID matches 500. So 123*500
        // becomes 123B500, while 1234500, 5500, 12A500, 1.5A500 and 1D2A500 are left alone.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("after");
        QTest::newRow("ANI") << "123A500" << "123B500";
        QTest::newRow("PTT-ID") << "A500" << "B500";
        QTest::newRow("any separator before") << "123*500" << "123B500";
        QTest::newRow("other ID") << "123A501" << "123A501";
        QTest::newRow("six characters") << "12A500" << "12A500";
        QTest::newRow("seven digits") << "1234500" << "1234500";
        QTest::newRow("four digits") << "5500" << "5500";
        QTest::newRow("decimal point in the peer") << "1.5A500" << "1.5A500";
        QTest::newRow("exponent in the peer") << "1D2A500" << "1D2A500";
        QTest::newRow("empty") << "" << "";
    }
    void followSeparator()
    {
        QFETCH(QString, code);
        QFETCH(QString, after);
        QCOMPARE(ui::FollowSeparator(code, QStringLiteral("500"), QStringLiteral("B")), after);
    }

    // Separator A, the own ID becomes 123.
    void followOwnID_data()
    {
        // The same shapes apply, but the separator must match A. Any all-digit ID is replaced:
        // A999 becomes A123, while 456B500, 456A5D0 and A1.5 are left alone.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("after");
        QTest::newRow("ANI") << "456A500" << "456A123";
        QTest::newRow("PTT-ID, any ID before") << "A999" << "A123";
        QTest::newRow("other separator") << "456B500" << "456B500";
        QTest::newRow("six characters") << "45A500" << "45A500";
        QTest::newRow("decimal point in the peer") << "1.5A500" << "1.5A500";
        QTest::newRow("ID not digits") << "456A5D0" << "456A5D0";
        QTest::newRow("PTT-ID, ID not digits") << "A1.5" << "A1.5";
    }
    void followOwnID()
    {
        QFETCH(QString, code);
        QFETCH(QString, after);
        QCOMPARE(ui::FollowOwnID(code, QStringLiteral("123"), QStringLiteral("A")), after);
    }

    // Separator A, own ID 500. The code goes into the code box that last had the focus, M1 when
    // none had; never into the kill or stun code.
    void specialCallWritesTheTargetBox_data()
    {
        // Every code box starts as 55, so a box that differs afterwards was written by the special
        // call. When box 18 or 19 had the focus last, the special-call dialog does not open at
        // all.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<int>("focused");  // -1: no code box had the focus
        QTest::addColumn<int>("target");   // -1: the dialog does not open
        QTest::addColumn<QString>("code");
        QTest::newRow("ANI into M1 after opening") << "ani" << "123" << -1 << 0 << "123A500";
        QTest::newRow("ANI, peer 7") << "ani" << "7" << -1 << 0 << "700A500";
        QTest::newRow("ANI, no peer") << "ani" << "" << -1 << 0 << "000A500";
        QTest::newRow("PTT-ID into M3") << "pttid" << "123" << 2 << 2 << "A500";
        QTest::newRow("PTT-ID at TX end") << "pttid" << "" << 17 << 17 << "A500";
        QTest::newRow("Cancel") << "cancel" << "" << 2 << 2 << "55";
        QTest::newRow("kill code last focused") << "ani" << "1" << 18 << -1 << "55";
        QTest::newRow("stun code last focused") << "ani" << "1" << 19 << -1 << "55";
    }
    void specialCallWritesTheTargetBox()
    {
        QFETCH(QString, action);
        QFETCH(QString, peer);
        QFETCH(int, focused);
        QFETCH(int, target);
        QFETCH(QString, code);
        test::DTMFHome home;
        // Separator value 10 is the one that shows as A in the expected codes.
        WorkingDTMF().Separator = 10;
        WorkingDTMF().DTMFID = QStringLiteral("500");
        test::RecordGuard guard;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        for (QLineEdit* box : dialog.form.Text2)
            box->setText(QStringLiteral("55"));
        if (focused >= 0)
            dialog.form.Text2[size_t(focused)]->setFocus();
        SpecialCallScript script{action, peer};
        // SetModalHook returns the hook it replaces, and that hook is put back right after the
        // click.
        const auto old = platform::SetModalHook(script.Hook());
        dialog.form.CommandSpecial->click();
        platform::SetModalHook(old);

        QCOMPARE(script.opened, target < 0 ? 0 : 1);
        // Each opening of the special-call dialog shows the peer as 000.
        QCOMPARE(script.peerShownOnOpening, target < 0 ? QStringList() : QStringList{QStringLiteral("000")});
        // All twenty code boxes are checked, so a write into the wrong box also fails.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(dialog.form.Text2[size_t(i)]->text(), i == target ? code : QStringLiteral("55"));
        // The special call alone changes no record.
        QCOMPARE(guard.Changed(), QString());  // only the DTMF dialog's OK stores
    }

    // A composed code follows the DTMF dialog's later separator and own ID in boxes 0..17; the
    // kill and stun codes are never rewritten.
    void composedCodesFollowTheDTMFDialog()
    {
        test::DTMFHome home;
        WorkingDTMF().Separator = 10;
        WorkingDTMF().DTMFID = QStringLiteral("500");
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        SpecialCallScript script{QStringLiteral("ani"), QStringLiteral("123")};
        const auto old = platform::SetModalHook(script.Hook());
        dialog.form.CommandSpecial->click();
        platform::SetModalHook(old);
        // Boxes 17 and 18 get the same PTT-ID code. This shows that box 17 follows a new separator
        // while box 18, the kill code, keeps A500.
        dialog.form.Text2[17]->setText(QStringLiteral("A500"));
        dialog.form.Text2[18]->setText(QStringLiteral("A500"));

        // The code boxes are rewritten as soon as the separator list is picked, without waiting
        // for OK.
        dialog.Pick(5, 1);  // B
        QCOMPARE(dialog.form.Text2[0]->text(), QStringLiteral("123B500"));
        QCOMPARE(dialog.form.Text2[17]->text(), QStringLiteral("B500"));
        QCOMPARE(dialog.form.Text2[18]->text(), QStringLiteral("A500"));

        // Leaving the own-ID box completes it and rewrites, also when it did not change.
        dialog.form.Text3->setFocus();
        dialog.form.Text3->selectAll();
        test::TypeText(dialog.form.Text3, QStringLiteral("7"));
        // Tab takes the focus out of the own-ID box. That pads 7 to 700 and rewrites every
        // composed code with the new ID.
        QTest::keyClick(dialog.form.Text3, Qt::Key_Tab);
        QCOMPARE(dialog.form.Text3->text(), QStringLiteral("700"));
        QCOMPARE(dialog.form.Text2[0]->text(), QStringLiteral("123B700"));
        QCOMPARE(dialog.form.Text2[17]->text(), QStringLiteral("B700"));
        // Box 1 gets a different ID just before the own-ID box is left unchanged, so the rewrite
        // to B700 proves that leaving alone triggers it.
        dialog.form.Text2[1]->setText(QStringLiteral("B999"));
        dialog.form.Text3->setFocus();
        QTest::keyClick(dialog.form.Text3, Qt::Key_Return);  // Enter leaves the box as Tab does
        QCOMPARE(dialog.form.Text2[1]->text(), QStringLiteral("B700"));

        // Emptied and left: "000".
        dialog.form.Text3->setFocus();
        dialog.form.Text3->clear();
        dialog.form.Text2[2]->setFocus();
        // An emptied own ID becomes 000 when the focus moves to box 2, and box 0 takes that ID.
        QCOMPARE(dialog.form.Text3->text(), QStringLiteral("000"));
        QCOMPARE(dialog.form.Text2[0]->text(), QStringLiteral("123B000"));
    }

    // OK and the special call pressed by their access keys leave the focus in the own-ID box: the
    // box is completed and the codes rewritten before they act.
    void accessKeysRunTheOwnIDLeaveStep()
    {
        test::DTMFHome home;
        WorkingDTMF().Separator = 10;
        WorkingDTMF().DTMFID = QStringLiteral("500");
        // Code 0 is stored as A500, padded to 24 characters with a count of 4. The dialog loads it
        // into box 0, and OK must later store it rewritten.
        test::SetCode(WorkingDTMF().CodeList[0].Code, WorkingDTMF().CodeList[0].CodeLen, QStringLiteral("A500"), 24, 4);
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        dialog.form.Text3->setFocus();
        dialog.form.Text3->selectAll();
        // The own ID is left unfinished at "4", with the focus still in its box, when the access
        // key is pressed.
        test::TypeText(dialog.form.Text3, QStringLiteral("4"));

        QStringList ownIDSeen;
        // The hook reads Text3 while the special-call dialog is open. This proves that the own ID
        // was completed to 400 before the special call acted.
        const auto old = platform::SetModalHook([&](QDialog& d) {
            auto& special = dynamic_cast<ui::FrmDTMFSpecial&>(d);
            special.Combo1[0]->setCurrentIndex(1);
            emit special.Combo1[0]->activated(1);
            special.CommandOK->click();
            ownIDSeen << dialog.form.Text3->text();
            return special.result();
        });
        // Alt+S is the special-call button's access key. QTRY_COMPARE keeps polling until the hook
        // has recorded the own ID.
        QTest::keyClick(&dialog.form, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(ownIDSeen, QStringList{QStringLiteral("400")});
        platform::SetModalHook(old);
        // With no code box focused before, the PTT-ID code goes into box 0 and is built with the
        // completed ID 400.
        QCOMPARE(dialog.form.Text2[0]->text(), QStringLiteral("A400"));

        dialog.form.Text3->setFocus();
        dialog.form.Text3->selectAll();
        test::TypeText(dialog.form.Text3, QStringLiteral("3"));
        // Alt+O presses OK, which starts the save timer instead of storing. Firing the timer
        // stores the ID completed to 300 and code 0 rewritten to match.
        QTest::keyClick(&dialog.form, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(dialog.timer->IsActive());
        QVERIFY(dialog.timer->Fire());
        QCOMPARE(WorkingDTMF().DTMFID, QStringLiteral("300"));
        QCOMPARE(WorkingDTMF().CodeList[0].Code.trimmed(), QStringLiteral("A300"));
    }

    // The dialog itself: its captions and labels, the peer code's box and its completion.
    void specialCallDialog()
    {
        test::DTMFHome home;
        test::DTMFDialog dtmf;
        ui::FrmDTMFSpecial special(&dtmf.form);
        QCOMPARE(special.windowTitle(), QStringLiteral("DTMF Special Call"));
        QCOMPARE(platform::ComboItems(special.Combo1[0]), QStringList({"ANI", "PTTID"}));
        QCOMPARE(special.Combo1[0]->currentIndex(), 0);
        QCOMPARE(special.Label1->text(), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60064")));
        QCOMPARE(special.Label2->text(), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60076")));
        QVERIFY(!special.Frame1->isHidden());
        QCOMPARE(special.Text1->text(), QStringLiteral("000"));

        special.show();
        special.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&special));
        const int gap = 7;  // 100 twips
        // Each label ends 7 pixels before its control. The +1 is needed because QRect::right() is
        // left + width − 1.
        QCOMPARE(special.Label1->geometry().right() + 1 + gap, special.Combo1[0]->geometry().left());
        QCOMPARE(special.Label2->geometry().right() + 1 + gap, special.Text1->geometry().left());

        special.Text1->setFocus();
        special.Text1->selectAll();
        // The peer box keeps only digits and at most three of them: from "a*4中5678" only 456
        // remain.
        test::TypeText(special.Text1, QStringLiteral("a*4中5678"));
        QCOMPARE(special.Text1->text(), QStringLiteral("456"));
        special.Text1->selectAll();
        test::TypeText(special.Text1, QStringLiteral("8"));
        QTest::keyClick(special.Text1, Qt::Key_Tab);
        // Leaving the box pads a shorter peer with zeros on the right, so 8 becomes 800.
        QCOMPARE(special.Text1->text(), QStringLiteral("800"));

        special.Combo1[0]->setCurrentIndex(1);
        emit special.Combo1[0]->activated(1);
        // Choosing PTTID hides the peer frame but keeps its text, and choosing ANI shows the frame
        // again.
        QVERIFY(special.Frame1->isHidden());
        QCOMPARE(special.Text1->text(), QStringLiteral("800"));
        special.Combo1[0]->setCurrentIndex(0);
        emit special.Combo1[0]->activated(0);
        QVERIFY(!special.Frame1->isHidden());
    }

    void f1OpensTheSpecialCallTopic()
    {
        test::DTMFHome home;
        // A help file with the expected name is written into the program folder. SetHelpOpener
        // records the requested topic instead of opening help, and the previous opener is restored
        // at the end.
        home.home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        int topic = 0;
        const auto old = platform::SetHelpOpener([&](const QString&, int id) { topic = id; return true; });
        test::DTMFDialog dtmf;
        ui::FrmDTMFSpecial special(&dtmf.form);
        special.show();
        special.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&special));
        special.Text1->setFocus();
        // F1 pressed in the peer box asks for the special-call dialog's own topic.
        QTest::keyClick(special.Text1, Qt::Key_F1);
        QCOMPARE(topic, 3318);
        platform::SetHelpOpener(old);
    }
};

QTEST_MAIN(TstDTMFSpecialCall)
#include "tst_dtmf_special_call.moc"
