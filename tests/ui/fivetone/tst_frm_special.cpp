// The special-call composer, with a fake in place of the 5-tone dialog that opens it.
#include "core/language.h"
#include "tests/ui/fivetone/five_tone_fixture.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "ui/fivetone/frm_special.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zv;

namespace {

class FakeOpener : public fivetone::SpecialCallOpener {
public:
    QString ownID = QStringLiteral("54321");
    int row = 0;
    QMap<int, QString> pttId;           // by box
    QMap<QPair<int, int>, QString> cells;  // by row and column

    QString OwnIDText() const override { return ownID; }
    int CurrentGridRow() const override { return row; }
    void SetPTTIDText(int k, const QString& text) override { pttId[k] = text; }
    void SetGridCell(int r, int column, const QString& text) override { cells[{r, column}] = text; }
};

QString Option(const char* key)
{
    return core::GetLangSectionText(QStringLiteral("OPTION"), QLatin1String(key));
}

QString NoCodeMessage()
{
    return core::GetLangSectionText(QStringLiteral("MSG"), QStringLiteral("900C"), 512);
}

}  // namespace

class TstFrmSpecial : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }
    void init() { test::StartFiveToneEdit(); }

    void loadsForEachTarget_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("targetLabel");
        QTest::newRow("list item") << 0 << Option("60063");
        QTest::newRow("PTT-ID at the start") << 1 << Option("60302");
        QTest::newRow("PTT-ID at the end") << 2 << Option("60303");
    }
    void loadsForEachTarget()
    {
        QFETCH(int, kind);
        // The kind is set before the form is built because the form's target label, code-list
        // visibility and message length are checked straight after construction; 0 is a list item,
        // 1 the PTT-ID box at the start and 2 the one at the end.
        core::SpecialCallKind = int16_t(kind);
        // A nonzero stored separator makes the snapshot below meaningful: opening and closing the
        // form must leave even this field as it was.
        core::FunDataEdit.FiveTone.Separator = 12;
        const core::FunDataType edit = core::FunDataEdit;
        FakeOpener opener;
        // The guard spans the form's whole lifetime, so after the inner scope closes it can report
        // whether the form touched any record.
        test::RecordGuard guard;
        {
            fivetone::FrmSpecial form(opener);
            QCOMPARE(form.windowTitle(), Option("60062"));
            QTEST(form.Label1[0]->text(), "targetLabel");
            // Only a list item needs an item number, so the number list is hidden for both PTT-ID
            // targets.
            QCOMPARE(form.Combo1[0]->isHidden(), kind != 0);
            // With the opener's row left at 0, the item list shows "0" out of its 100 entries.
            QCOMPARE(form.Combo1[0]->currentText(), QStringLiteral("0"));
            QCOMPARE(form.Combo1[0]->count(), 100);
            QCOMPARE(form.Combo1[1]->currentIndex(), 0);
            QCOMPARE(form.Combo1[1]->itemText(0), Option("60073"));
            QVERIFY(!form.Frame2->isHidden());
            QVERIFY(form.Frame3->isHidden());
            QVERIFY(form.Frame4->isHidden());
            QCOMPARE(form.Text1[0]->text(), QStringLiteral("12345"));
            QCOMPARE(form.Text1[1]->text(), QStringLiteral("12345"));
            QCOMPARE(form.Text2->text(), QString());
            // The message limit depends on the target: 16 characters for a list item and 8 for a
            // PTT-ID code, matching the truncation checked in boxesTakeTheirCharacters.
            QCOMPARE(form.Text2->maxLength(), kind == 0 ? 16 : 8);
            QCOMPARE(form.Combo3->currentText(), QStringLiteral("C"));
            QCOMPARE(form.Combo3->itemText(0), Option("60318"));
            QCOMPARE(form.CommandOK->text(), Option("60024"));
            QVERIFY(!form.CommandOK->text().isEmpty());
        }
        // After the form is destroyed, there is no recorded change, the edit copy still equals its
        // snapshot and the fake opener received no calls, so loading alone writes nothing.
        QCOMPARE(guard.Changed(), QString());
        QVERIFY(core::FunDataEdit == edit);
        QVERIFY(opener.pttId.isEmpty() && opener.cells.isEmpty());
    }

    void typeChangeShowsItsFrameAndTheStoredSeparator()
    {
        // The stored separator is 0, so the separator box starts at index 0; a later pick there
        // must not leak into the stored value.
        core::FunDataEdit.FiveTone.Separator = 0;
        FakeOpener opener;
        fivetone::FrmSpecial form(opener);
        // Type index 1 is ANI, which replaces the data-call frame with Frame4, titled "ANI".
        test::UserChooses(form.Combo1[1], 1);
        QVERIFY(form.Frame2->isHidden());
        QVERIFY(!form.Frame4->isHidden());
        QCOMPARE(form.Frame4->title(), QStringLiteral("ANI"));
        QCOMPARE(form.Combo3->currentIndex(), 0);
        test::UserChooses(form.Combo3, 6);
        // Switching to PTTID hides every frame, since that type takes no code.
        test::UserChooses(form.Combo1[1], 2);  // PTTID: no frame
        QVERIFY(form.Frame2->isHidden() && form.Frame3->isHidden() && form.Frame4->isHidden());
        test::UserChooses(form.Combo1[1], 1);
        // The box returns to index 0 rather than keeping the 6 picked earlier: choosing a type
        // reloads the separator from FunDataEdit, and FunDataEdit is only written on OK.
        QCOMPARE(form.Combo3->currentIndex(), 0);  // back to the stored separator
    }

    // OK for each target and type: what the opener and the edit copy receive.
    void composes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("separator");  // index in the separator list
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ownID");
        QTest::addColumn<QString>("written");  // the item's code, or the PTT-ID box's text
        QTest::addColumn<int>("codeLen");
        QTest::addColumn<QString>("codeCell");
        QTest::addColumn<QString>("kindCell");
        // In every list-item row, codeLen equals the character count of written, for example 12
        // for "E1E2345E4142" and 8 for "E1E2345E". PTT-ID rows store no item and give 0.
        QTest::newRow("item, data call AB") << 0 << 0 << "12345" << 0 << "AB" << "54321" << "E1E2345E4142" << 12
                                            << "12345 " + Option("60084") + "AB" << Option("60073");
        QTest::newRow("item, data call, empty message") << 0 << 0 << "12345" << 0 << "" << "54321" << "E1E2345E" << 8
                                                        << "12345 " + Option("60084") << Option("60073");
        QTest::newRow("item, ANI 11111") << 0 << 1 << "11111" << 0 << "" << "54321" << "1E1E1SelfID" << 11 << "11111"
                                         << "ANI";
        QTest::newRow("item, ANI with D") << 0 << 1 << "12345" << 4 << "" << "54321" << "12345DSelfID" << 12 << "12345D"
                                          << "ANI";
        QTest::newRow("item, PTTID") << 0 << 2 << "" << 0 << "" << "54321" << "E6SelfID" << 8 << "" << "PTTID";
        QTest::newRow("end, PTTID 12345") << 2 << 2 << "" << 0 << "" << "12345" << "E612345" << 0 << "" << "";
        QTest::newRow("end, PTTID 66789") << 2 << 2 << "" << 0 << "" << "66789" << "E6E6789" << 0 << "" << "";
        QTest::newRow("start, ANI with A") << 1 << 1 << "12345" << 1 << "" << "67890" << "12345A67890" << 0 << "" << "";
        QTest::newRow("start, ANI 55555") << 1 << 1 << "12345" << 0 << "" << "55555" << "12345E5E5E" << 0 << "" << "";
        QTest::newRow("start, data call") << 1 << 0 << "12345" << 0 << "AB" << "54321" << "E1E2345E4142" << 0 << ""
                                          << "";
    }
    void composes()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(int, separator);
        QFETCH(QString, written);
        // As in loadsForEachTarget, the kind must be set before the form is built.
        core::SpecialCallKind = int16_t(kind);
        FakeOpener opener;
        QFETCH(QString, ownID);
        opener.ownID = ownID;
        // Row 5 makes the form target item 4, which is why the expectation below edits Items[4]
        // while the grid cells stay at row 5.
        opener.row = 5;
        // The snapshot is taken before the form exists, so any write the form makes shows up as a
        // difference from it.
        const core::FunDataType before = core::FunDataEdit;
        fivetone::FrmSpecial form(opener);
        test::UserChooses(form.Combo1[1], type);
        // Text1 is indexed by type, with 0 for the data call and 1 for ANI; PTTID has no code box,
        // so type 2 is skipped.
        if (type != 2)
            form.Text1[type]->setText(code);
        QFETCH(QString, message);
        form.Text2->setText(message);
        test::UserChooses(form.Combo3, separator);
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));

        core::FunDataType expected = before;
        // Index 0 stores 0 and any other index i stores 9 + i. For example, index 4 stores 13 and
        // index 6 stores 15, which separatorStoredForEveryType also checks.
        expected.FiveTone.Separator = int16_t(separator == 0 ? 0 : 9 + separator);
        if (kind == 0) {
            core::FiveToneItemType& item = expected.FiveTone.Items[4];
            // The stored code is space-padded to the fixed code width, so the comparison has to
            // pad written in the same way.
            item.Code = written.leftJustified(core::kFiveToneCodeWidth);
            QFETCH(int, codeLen);
            item.CodeLen = uint8_t(codeLen);
            item.EmptyFlag = 0;
            QVERIFY(opener.pttId.isEmpty());
            QCOMPARE(opener.cells.size(), 2);
            QTEST(opener.cells.value({5, 2}), "codeCell");
            QTEST(opener.cells.value({5, 1}), "kindCell");
        } else {
            // A PTT-ID target writes only into box kind − 1: box 0 for the start and box 1 for the
            // end. It touches no grid cell and no list item.
            QCOMPARE(opener.pttId.keys(), QList<int>{kind - 1});
            QCOMPARE(opener.pttId.value(kind - 1), written);
            QVERIFY(opener.cells.isEmpty());
        }
        QVERIFY(core::FunDataEdit == expected);
    }

    void itemFollowsTheGridRow()
    {
        FakeOpener opener;
        opener.row = 37;
        fivetone::FrmSpecial form(opener);
        // The item number shown is the grid row minus one, so row 37 selects item 36. The cell
        // update still goes to row 37.
        QCOMPARE(form.Combo1[0]->currentText(), QStringLiteral("36"));
        form.CommandOK->click();
        QCOMPARE(core::FunDataEdit.FiveTone.Items[36].EmptyFlag, int16_t(0));
        // No code or message was typed, so the default code box text "12345" produces this code,
        // the same one produced by the empty-message data-call row in composes.
        QCOMPARE(core::FunDataEdit.FiveTone.Items[36].Code.trimmed(), QStringLiteral("E1E2345E"));
        QVERIFY(opener.cells.contains({37, 2}));
    }

    // A refused OK writes nothing, not even the separator; Cancel afterwards keeps it that way.
    void shortCodeRefusesOKAndKeepsTheSeparator()
    {
        core::FunDataEdit.FiveTone.Separator = 0;
        const core::FunDataType before = core::FunDataEdit;
        FakeOpener opener;
        fivetone::FrmSpecial form(opener);
        test::UserChooses(form.Combo1[1], 1);
        // Four digits are too short for an ANI code, so OK shows the no-code message instead of
        // accepting.
        form.Text1[1]->setText(QStringLiteral("1234"));
        // Index 3 would store separator 12 if OK went through; the unchanged snapshot below shows
        // that it does not.
        test::UserChooses(form.Combo3, 3);
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(NoCodeMessage());
            form.CommandOK->click();
        }
        // A result of 0 means OK left the dialog undecided and still open, so Cancel can follow on
        // the same form.
        QCOMPARE(form.result(), 0);
        form.CommandCancel->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(core::FunDataEdit == before);
        QVERIFY(opener.pttId.isEmpty() && opener.cells.isEmpty());
    }

    void separatorStoredForEveryType()
    {
        core::FunDataEdit.FiveTone.Separator = 0;
        FakeOpener opener;
        fivetone::FrmSpecial form(opener);
        // PTTID has no code to check, so OK succeeds here and still stores the separator from
        // index 6 as 15.
        test::UserChooses(form.Combo1[1], 2);
        test::UserChooses(form.Combo3, 6);
        form.CommandOK->click();
        QCOMPARE(core::FunDataEdit.FiveTone.Separator, int16_t(15));
    }

    // Typed and pasted text alike: the code boxes take digits and A, the message letters and digits.
    void boxesTakeTheirCharacters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("code, a becomes A, B refused") << 0 << false << "1aB" << "" << "1A";
        QTest::newRow("code, pasted") << 0 << false << "" << "b1-a2" << "1A2";
        QTest::newRow("message, z becomes Z") << 0 << true << "z9-" << "" << "Z9";
        QTest::newRow("message, pasted") << 0 << true << "" << QString::fromUtf8("ab-c d中") << "ABCD";
        QTest::newRow("message of a list item, 16") << 0 << true << "" << "0123456789abcdefGH" << "0123456789ABCDEF";
        QTest::newRow("message of a PTT-ID code, 8") << 1 << true << "0123456789" << "" << "01234567";
    }
    void boxesTakeTheirCharacters()
    {
        QFETCH(int, kind);
        QFETCH(bool, message);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        // The kind decides the message limit, so the last two rows show truncation at 16 and at 8.
        core::SpecialCallKind = int16_t(kind);
        FakeOpener opener;
        fivetone::FrmSpecial form(opener);
        // Code cases use Text1[0], the data-call code box, and message cases use Text2.
        QLineEdit* box = message ? form.Text2 : form.Text1[0];
        // The box is cleared first because the code box starts out holding "12345".
        box->clear();
        QTest::keyClicks(box, typed);
        // insert passes through the same filter as typing, so the pasted column checks the paste
        // path while an empty typed column adds nothing.
        box->insert(pasted);
        QTEST(box->text(), "kept");
    }

    // Leaving a short code box for another field tells so and lets the focus go on; Cancel closes.
    void leavingAShortCode()
    {
        FakeOpener opener;
        fivetone::FrmSpecial form(opener);
        // Focus changes need a shown, active window; without one the Tab below would not move
        // focus.
        QVERIFY(test::ShowActive(form));
        form.Text1[0]->setFocus();
        form.Text1[0]->setText(QStringLiteral("12"));
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(NoCodeMessage());
            // The message for a too-short code appears while the box is being left, and the check
            // below shows the focus still reaches the message box.
            QTest::keyClick(form.Text1[0], Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), form.Text2);
        // Focus returns to the short code box so that clicking Cancel leaves it again. The
        // scripted box with no expectations then shows that Cancel raises no message.
        form.Text1[0]->setFocus();
        {
            test::ScriptedMsgBox none;
            QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
        }
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(opener.cells.isEmpty());
    }
};

QTEST_MAIN(TstFrmSpecial)
#include "tst_frm_special.moc"
