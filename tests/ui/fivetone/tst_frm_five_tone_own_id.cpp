// The 5-tone dialog's own ID, PTT-ID boxes and buttons, and its OK and Cancel.
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/channel_record.h"
#include "platform/forms/modal.h"
#include "platform/msgbox.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "tests/ui/fivetone/five_tone_fixture.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/fivetone/frm_five_tone_def_ts.h"
#include "ui/fivetone/frm_special.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QAbstractItemView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace zv;

namespace {

core::FiveToneDataType& Record()
{
    return test::WorkingFiveTone();
}

QString NoIDMessage()
{
    return core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512);
}

// Types a text into a box that has the focus, and leaves it with Tab.
void TypeAndLeave(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace

class TstFrm5ToneOwnID : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }
    void init()
    {
        test::StartFiveToneEdit(QStringLiteral("11223"));
    }
    void cleanup()
    {
        platform::SetModalHook({});
        core::MainWindow() = {};
    }

    void shortOrOddOwnIDIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("four digits") << "1234";
    }
    void shortOrOddOwnIDIsRefused()
    {
        QFETCH(QString, typed);
        test::SetItemCode(Record().PTTIDBegin, QStringLiteral("E61E2E3"));
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        const core::FunDataType before = core::FunDataEdit;
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(NoIDMessage());
            TypeAndLeave(form.Text2, typed);
        }
        QCOMPARE(QApplication::focusWidget(), form.Text2);
        QVERIFY(core::FunDataEdit == before);
        QCOMPARE(form.Text4[0]->text(), QStringLiteral("E61E2E3"));
    }

    // A click that leaves a short own ID goes nowhere: not into the code list, not onto a button.
    // The message comes, the focus stays in the box, and the next key lands there. The message is
    // a real modal box, as the program shows it: the dialog loses the focus while it is up, and
    // the mouse button is let go on it.
    void clickCannotLeaveAShortOwnID_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("a code cell of the list") << "code cell";
        QTest::newRow("the list's Special Call button") << "Command1";
        QTest::newRow("the User Standard button") << "Command4";
        QTest::newRow("a list") << "Combo1_3";
    }
    void clickCannotLeaveAShortOwnID()
    {
        QFETCH(QString, target);
        test::StartFiveToneEdit();  // new data: the own ID is empty
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        form.Text2->setFocus();
        QCOMPARE(form.Text2->text(), QString());
        int composers = 0;
        platform::SetModalHook([&](QDialog&) { ++composers; return int(QDialog::Rejected); });
        QWidget* clicked = form.findChild<QWidget*>(target);
        QPoint at = clicked ? clicked->rect().center() : QPoint();
        if (!clicked) {
            clicked = form.MSHFlexGrid1->viewport();
            at = form.MSHFlexGrid1->visualItemRect(form.MSHFlexGrid1->item(0, 2)).center();
        }
        QStringList messages;
        const platform::MsgBoxHandler previous = platform::SetMsgBoxHandler([&](const platform::MsgBoxRequest& request) {
            messages << request.text;
            QMessageBox box(QMessageBox::NoIcon, request.title, request.text, QMessageBox::Ok, &form);
            QTimer::singleShot(0, &box, [&] {
                QTest::mouseRelease(clicked, Qt::LeftButton, {}, at);
                box.accept();
            });
            box.exec();
            return int(platform::vbOK);
        });
        QTest::mousePress(clicked, Qt::LeftButton, {}, at);
        platform::SetMsgBoxHandler(previous);
        QVERIFY(test::ShowActive(form));  // the window manager gives the dialog the focus back
        QCOMPARE(messages, QStringList{NoIDMessage()});
        QCOMPARE(QApplication::focusWidget(), form.Text2);
        QVERIFY(form.Text3->isHidden());
        QCOMPARE(form.CurTone5Row, int16_t(0));
        QCOMPARE(composers, 0);
        QVERIFY(!form.Combo1[3]->view()->isVisible());
        for (const QPushButton* button : {form.Command1, form.Command4})
            QVERIFY(!button->isDown());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(form.Text2->text(), QStringLiteral("7"));
        QCOMPARE(core::FunDataEdit.FiveTone.Items[0].Code.trimmed(), QString());
    }

    // An own ID from a file that is not five digits cannot pass OK, however the box is left.
    void ownIDFromAFileMustBeFiveDigits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not a digit") << "12.45 ";
        QTest::newRow("six digits") << "123456";
    }
    void ownIDFromAFileMustBeFiveDigits()
    {
        QFETCH(QString, stored);
        Record().FiveToneID = stored;
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        form.Text2->setFocus();
        test::ScriptedMsgBox boxes;
        boxes.expect(NoIDMessage());  // leaving the box for OK by its access key
        form.CommandOK->click();
        QCOMPARE(form.result(), 0);
        QCOMPARE(QApplication::focusWidget(), form.Text2);
        QCOMPARE(form.Text2->text(), stored.trimmed());
        QCOMPARE(Record().FiveToneID, stored);
    }

    // The own ID 11223 becomes 54321: the codes that carried it follow; data and ordinary codes stay.
    void ownIDChangeRewritesTheCodes()
    {
        test::SetItemCode(Record().Items[0], QStringLiteral("123451E2E3"));
        test::SetItemCode(Record().Items[1], QStringLiteral("E1E2345E4142"));
        test::SetItemCode(Record().Items[2], QStringLiteral("1E1E2"));
        test::SetItemCode(Record().PTTIDBegin, QStringLiteral("E61E2E3"));
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        TypeAndLeave(form.Text2, QStringLiteral("54321"));
        QCOMPARE(form.CellText(1, 1), QStringLiteral("ANI"));
        QCOMPARE(form.CellText(1, 2), QStringLiteral("12345"));
        QCOMPARE(form.Text4[0]->text(), QStringLiteral("E654321"));
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(Record().FiveToneID, QStringLiteral("54321 "));
        QCOMPARE(Record().Items[0].Code.trimmed(), QStringLiteral("12345E4321"));  // in stored form again
        QCOMPARE(Record().Items[1].Code.trimmed(), QStringLiteral("E1E2345E4142"));
        QCOMPARE(Record().Items[2].Code.trimmed(), QStringLiteral("1E1E2"));
        QCOMPARE(Record().PTTIDBegin.Code.trimmed(), QStringLiteral("E654321"));
    }

    void sameOwnIDStillRewrites()
    {
        test::SetItemCode(Record().PTTIDBegin, QStringLiteral("E61E2E3"));
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        form.Text2->setFocus();
        QTest::keyClick(form.Text2, Qt::Key_Return);  // Enter moves on, as Tab does
        QVERIFY(QApplication::focusWidget() != form.Text2);
        QCOMPARE(form.Text4[0]->text(), QStringLiteral("E611223"));
    }

    void pttIdBoxTakesCodeDigitsAndStoresItsForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("a becomes A, G refused") << "1aG" << "1A";
        QTest::newRow("repeats") << "111" << "1E1";
        QTest::newRow("ANI with separator keeps it and the first ID digit") << "11111A11223" << "1E1E1A1E2E3";
    }
    void pttIdBoxTakesCodeDigitsAndStoresItsForm()
    {
        QFETCH(QString, typed);
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        TypeAndLeave(form.Text4[1], typed);
        QTEST(form.Text4[1]->text(), "left");
    }

    // The list's special-call button commits the open code editor first and leaves no cell in
    // editing; the composer then writes the row.
    void specialCallButtons()
    {
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        form.MSHFlexGrid1->setFocus();
        form.SetCurrentCell(3, 2);
        form.Text3->setText(QStringLiteral("55"));
        int kindSeen = -1;
        QString committed;
        platform::SetModalHook([&](QDialog& dialog) {
            auto& composer = static_cast<fivetone::FrmSpecial&>(dialog);
            kindSeen = core::SpecialCallKind;
            committed = core::FunDataEdit.FiveTone.Items[2].Code.trimmed();
            [&] { QCOMPARE(composer.Combo1[0]->currentText(), QStringLiteral("2")); }();
            test::UserChooses(composer.Combo1[1], 2);  // PTTID
            composer.CommandOK->click();
            return int(QDialog::Accepted);
        });
        form.Command1->click();
        QCOMPARE(kindSeen, 0);
        QCOMPARE(committed, QStringLiteral("5E"));
        QCOMPARE(form.CurTone5Row, int16_t(0));
        QCOMPARE(form.CellText(3, 1), QStringLiteral("PTTID"));
        QCOMPARE(core::FunDataEdit.FiveTone.Items[2].Code.trimmed(), QStringLiteral("E6SelfID"));

        platform::SetModalHook([&](QDialog& dialog) {
            kindSeen = core::SpecialCallKind;
            auto& composer = static_cast<fivetone::FrmSpecial&>(dialog);
            test::UserChooses(composer.Combo1[1], 2);
            composer.CommandOK->click();
            return int(QDialog::Accepted);
        });
        form.Command3->click();
        QCOMPARE(kindSeen, 2);
        QCOMPARE(form.Text4[1]->text(), QStringLiteral("E61E2E3"));
    }

    // Closing the user standard's editor shows the main standard again, with the new values.
    void userStandardButton()
    {
        Record().ToneStandard = 15;
        fivetone::Frm5Tone form;
        platform::SetModalHook([](QDialog& dialog) {
            auto& editor = static_cast<fivetone::Frm5ToneDefTS&>(dialog);
            editor.Text1[1]->setText(QStringLiteral("1000"));
            editor.CommandOK->click();
            return int(QDialog::Accepted);
        });
        test::UserChooses(form.Combo4[0], 0);  // the info box now shows the start PTT-ID's ZVEI1
        form.Command4->click();
        QVERIFY(form.StandardInfo().startsWith(core::GetLangText(3102) + QStringLiteral("\r\n")));
        QVERIFY(form.StandardInfo().contains(QLatin1String("\r\n1 1000.0\r\n")));
    }

    // With a short own ID, Cancel still closes: leaving for it checks nothing.
    void cancelClosesWithAShortOwnID()
    {
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        form.Text2->setFocus();
        form.Text2->setText(QStringLiteral("12"));
        test::ScriptedMsgBox noBox;
        QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void okWithFourDigitsStoresNothing()
    {
        const core::RadioDataType before = core::RadioData;
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        form.Combo1[11]->setCurrentIndex(7);
        form.Text2->setText(QStringLiteral("1234"));
        form.CommandCancel->setFocus();  // out of the box, as a click on OK would leave it
        test::ScriptedMsgBox boxes;
        boxes.expect(NoIDMessage());
        form.CommandOK->click();
        QCOMPARE(form.result(), 0);
        QCOMPARE(QApplication::focusWidget(), form.Text2);
        QVERIFY(core::RadioData == before);
    }

    // A refused OK, then Cancel: the working data keep everything, the decode time included.
    void killWithoutWakeKeepsTheDialogOpen()
    {
        Record().DecCodes[0].DecodeFunction = 3;
        Record().DecCodes[0].Code = QStringLiteral("111").leftJustified(core::kFiveToneDecCodeWidth);
        Record().DecCodes[0].CodeLen = 3;
        const core::RadioDataType before = core::RadioData;
        fivetone::Frm5Tone form;
        form.Combo1[11]->setCurrentIndex(7);
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60300")));
            form.CommandOK->click();
        }
        QCOMPARE(form.result(), 0);
        form.CommandCancel->click();
        QVERIFY(core::RadioData == before);
    }

    // A PTT-ID code longer than the radio holds, from a file, is refused at OK, naming the box.
    void overlongPttIdCodeIsRefused()
    {
        test::SetItemCode(Record().PTTIDEnd, QStringLiteral("1234567890123456789012345"));
        fivetone::Frm5Tone form;
        QVERIFY(test::ShowActive(form));
        QCOMPARE(form.Text4[1]->text().size(), 25);
        form.CommandCancel->setFocus();
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60303")));
            form.CommandOK->click();
        }
        QCOMPARE(form.result(), 0);
        QCOMPARE(QApplication::focusWidget(), form.Text4[1]);
        QCOMPARE(Record().PTTIDEnd.CodeLen, uint8_t(25));
    }

    // A successful OK takes the settings and the decode time, re-points the channels' and the
    // alarm's 5-tone codes to items in use and redraws the channel list.
    void okTakesTheEditAndRepointsReferences()
    {
        test::SetItemCode(Record().Items[4], QStringLiteral("12345"));
        core::RadioData.CHCount = 1;
        core::CHData[0].CHNo = 1;
        core::CHData[0].OptSignal = 3;
        core::CHData[0].FiveToneCode = 9;
        core::RadioData.FunData.Alert.IDCodeType = 2;
        core::RadioData.FunData.Alert.IDCodeIndex = 9;
        int redraws = 0;
        core::MainWindow().ReShowListByData = [&] { ++redraws; };
        fivetone::Frm5Tone form;
        form.Combo1[11]->setCurrentIndex(7);
        form.Combo1[4]->setCurrentIndex(2);
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(core::RadioData.DecodeTime, uint8_t(7));
        QCOMPARE(Record().PreSendDelay, uint8_t(3));
        QVERIFY(core::RadioData.FunData.FiveTone == core::FunDataEdit.FiveTone);
        QCOMPARE(core::CHData[0].FiveToneCode, int16_t(4));
        QCOMPARE(core::RadioData.FunData.Alert.IDCodeIndex, uint8_t(4));
        QCOMPARE(redraws, 1);
    }

    void infoCodeBoxesFilterWhatArrives()
    {
        fivetone::Frm5Tone form;
        form.Text5->clear();
        form.Text5->insert(QStringLiteral("1g2a-"));
        QCOMPARE(form.Text5->text(), QStringLiteral("12A"));
        form.Text7->clear();
        form.Text7->insert(QString::fromUtf8("中a~"));
        QCOMPARE(form.Text7->text(), QStringLiteral("a~"));
        form.Text6->clear();
        form.Text6->insert(QStringLiteral("a\\b~c"));
        QCOMPARE(form.Text6->text(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(TstFrm5ToneOwnID)
#include "tst_frm_five_tone_own_id.moc"
