// The DTMF dialog: what its load shows of the working record without changing it, what OK stores
// (at the tick of its save timer) and what Cancel leaves, the kill/stun check, the keys its boxes
// take, and the data file after a save.
#include "core/code_helpers.h"
#include "core/data_compare.h"
#include "core/data_snapshot.h"
#include "core/forms/context_help_file.h"
#include "platform/byte_codec.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"
#include "support/type_text.h"
#include "tests/ui/settings/dtmf_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QtTest>

using namespace zv;
using test::WorkingDTMF;

namespace {

constexpr int kCheck1 = 13;  // the side-tone box in the load table, after the lists 1..12

// The 16-bit fields of the record that a list or the side-tone box shows.
int16_t& NumberField(core::DTMFDataType& d, const QString& name)
{
    // Only returned after qFatal, which ends the run, so a mistyped field name in a data row
    // cannot write elsewhere; the returned reference lets rows both set the stored value and patch
    // the expected record by name.
    static int16_t none = 0;
    if (name == QLatin1String("ANI")) return d.ANI;
    if (name == QLatin1String("SendTime")) return d.SendTime;
    if (name == QLatin1String("PTTIDMode")) return d.PTTIDMode;
    if (name == QLatin1String("Separator")) return d.Separator;
    if (name == QLatin1String("GroupCode")) return d.GroupCode;
    if (name == QLatin1String("DecodeResponse")) return d.DecodeResponse;
    if (name == QLatin1String("FirstDelay")) return d.FirstDelay;
    if (name == QLatin1String("PreSendDelay")) return d.PreSendDelay;
    if (name == QLatin1String("ResetTime")) return d.ResetTime;
    if (name == QLatin1String("PostSendDelay")) return d.PostSendDelay;
    if (name == QLatin1String("PauseTime")) return d.PauseTime;
    if (name == QLatin1String("SideTone")) return d.SideTone;
    qFatal("no field %s", qPrintable(name));
    return none;
}

// What a control shows: a list's text, the side-tone box's value.
QString Shown(const ui::FrmDTMF& form, int control)
{
    // Side tone is read as the box's 0/1 value so it compares with the same string column as the
    // lists.
    if (control == kCheck1)
        return QString::number(platform::CheckValue(form.Check1));
    // Any other control number indexes Combo1 directly, so the column uses the dialog's own list
    // numbers 1 to 12.
    return form.Combo1[size_t(control)]->currentText();
}

}  // namespace

class TstFrmDTMF : public QObject {
    Q_OBJECT

private slots:
    // A stored value, what the dialog shows for it, and what OK stores. Cancel stores nothing:
    // the record after the load and after Cancel is the record before it, repairs included.
    void loadShowsRepairsAndOKStoresThem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("afterOK");
        // Each row is named by field and stored value, such as "GroupCode 9", so rows for the same
        // field stay distinct.
        const auto row = [](const char* field, int control, int stored, const char* shown, int afterOK) {
            QTest::addRow("%s %d", field, stored) << QString::fromLatin1(field) << control << stored
                                                  << QString::fromUtf8(shown) << afterOK;
        };
        // Group code lists Off, then A to # for 10 to 15; 255 and values outside 10..15 show Off
        // and OK stores 255, while 12 shows "C".
        row("GroupCode", 6, 255, "Off", 255);
        row("GroupCode", 6, 9, "Off", 255);
        row("GroupCode", 6, 3, "Off", 255);
        row("GroupCode", 6, 12, "C", 12);
        row("GroupCode", 6, -1, "Off", 255);
        // Separator has no Off: A to # stand for 10 to 15, so 3 and -1 fall back to "*" and OK
        // stores 14.
        row("Separator", 5, 3, "*", 14);
        row("Separator", 5, 15, "#", 15);
        row("Separator", 5, -1, "*", 14);
        // Pause lists Off as 0 and then 5 to 75, so 3 and 80 show Off and store 0.
        row("PauseTime", 12, 3, "Off", 0);
        row("PauseTime", 12, 80, "Off", 0);
        row("PauseTime", 12, 5, "5", 5);
        row("PauseTime", 12, 75, "75", 75);
        row("PauseTime", 12, -1, "Off", 0);
        // Pre-send delay lists 1 to 250 as tens of milliseconds; 0 and -1 show the first item "10"
        // and store 1, while 250 shows "2500".
        row("PreSendDelay", 9, 0, "10", 1);
        row("PreSendDelay", 9, 250, "2500", 250);
        row("PreSendDelay", 9, -1, "10", 1);
        row("PostSendDelay", 11, 7, "70", 7);
        row("PostSendDelay", 11, 251, "10", 1);
        // Reset time is in tenths: 5 shows "0.5", 250 "25.0", and 300 falls back to 0.
        row("ResetTime", 10, 300, "0.0", 0);
        row("ResetTime", 10, 5, "0.5", 5);
        row("ResetTime", 10, 250, "25.0", 250);
        row("ResetTime", 10, -1, "0.0", 0);
        // First delay lists 0 to 250, so 251 falls back to 0 while 250 shows "2500".
        row("FirstDelay", 8, 251, "0", 0);
        row("FirstDelay", 8, 250, "2500", 250);
        row("FirstDelay", 8, -1, "0", 0);
        row("ANI", 1, 2, "Off", 0);
        row("ANI", 1, 1, "On", 1);
        row("ANI", 1, -1, "Off", 0);
        // Send time stores the list index, 0 to 5; 6 falls back to index 0, "30ms".
        row("SendTime", 2, 6, "30ms", 0);
        row("SendTime", 2, 5, "500ms", 5);
        row("SendTime", 2, -1, "30ms", 0);
        row("DecodeResponse", 7, 3, "None", 0);
        row("DecodeResponse", 7, 2, "Transpond", 2);
        row("DecodeResponse", 7, -1, "None", 0);
        // Side tone 2 is shown unchecked and stored as 0.
        row("SideTone", kCheck1, 2, "0", 0);
        row("SideTone", kCheck1, 1, "1", 1);
        row("SideTone", kCheck1, -1, "0", 0);
        row("PTTIDMode", 3, 4, "Off", 0);
        row("PTTIDMode", 3, 2, "EOT", 2);
        row("PTTIDMode", 3, -1, "Off", 0);
    }
    void loadShowsRepairsAndOKStoresThem()
    {
        QFETCH(QString, field);
        QFETCH(int, control);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, afterOK);
        test::DTMFHome home;
        NumberField(WorkingDTMF(), field) = int16_t(stored);
        // Copied after the row's value is set, so the expected record differs from it in the one
        // field only.
        const core::DTMFDataType before = WorkingDTMF();
        {
            // The guard spans load and Cancel: the shown repair must not reach the record before
            // OK.
            test::RecordGuard guard;
            test::DTMFDialog dialog;
            QCOMPARE(Shown(dialog.form, control), shown);
            QCOMPARE(guard.Changed(), QString());
            dialog.form.CommandCancel->click();
            QCOMPARE(dialog.form.result(), int(QDialog::Rejected));
            QCOMPARE(guard.Changed(), QString());
        }
        // A fresh dialog whose OK alone turns the stored value into the repaired one.
        test::DTMFDialog dialog;
        QVERIFY(dialog.OK());
        core::DTMFDataType expected = before;
        NumberField(expected, field) = int16_t(afterOK);
        // Comparing whole records also proves OK leaves every other field as loaded.
        QCOMPARE(WorkingDTMF(), expected);
    }

    void ownIDShownAndStoredAsThreeDigits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Digits are padded on the right with zeros to three, and a trailing blank counts as a
        // place for a zero, so "12 " shows "120".
        QTest::newRow("one digit") << "7" << "700";
        QTest::newRow("two digits padded") << "12 " << "120";
        QTest::newRow("empty") << "" << "000";
        // A letter, a point, an exponent or a leading blank makes the whole ID show as "000".
        QTest::newRow("letter") << "1A" << "000";
        QTest::newRow("decimal point") << "1.5" << "000";
        QTest::newRow("exponent") << "1e2" << "000";
        QTest::newRow("leading blank") << " 12" << "000";
        QTest::newRow("leading zeros kept") << "007" << "007";
    }
    void ownIDShownAndStoredAsThreeDigits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        test::DTMFHome home;
        WorkingDTMF().DTMFID = stored;
        // The load must not write back the padded text, although it differs from the stored one.
        test::RecordGuard guard;
        {
            test::DTMFDialog dialog;
            QCOMPARE(dialog.form.Text3->text(), shown);
        }
        QCOMPARE(guard.Changed(), QString());
        test::DTMFDialog dialog;
        QVERIFY(dialog.OK());
        // OK stores exactly the shown three digits, so "7" becomes "700".
        QCOMPARE(WorkingDTMF().DTMFID, shown);
    }

    // Box 0 is M1 (24 digits), box 18 the kill code (14 digits). A count outside the field shows
    // an empty box, so OK stores no code rather than the field's padding.
    void codesShownToTheirCount_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("count 0") << 0 << "123" << 0 << "";
        // Stored E and F are shown as * and #, and only the first 3 of the 4 characters appear.
        QTest::newRow("E and F") << 0 << "E1F9" << 3 << "*1#";
        QTest::newRow("full field") << 0 << QString(24, u'9') << 24 << QString(24, u'9');
        QTest::newRow("count beyond the field") << 0 << "123" << 25 << "";
        QTest::newRow("count below 0") << 0 << "123" << -1 << "";
        // A NUL past the count is not shown.
        QTest::newRow("NUL after the digits") << 0 << QStringLiteral("12") + QChar(0) << 2 << "12";
        QTest::newRow("kill, full field") << 18 << QString(14, u'1') << 14 << QString(14, u'1');
        QTest::newRow("kill, count beyond") << 18 << "123" << 15 << "";
    }
    void codesShownToTheirCount()
    {
        QFETCH(int, box);
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(QString, shown);
        test::DTMFHome home;
        // Code memories are 24 characters wide, the kill code 14.
        const int width = box == 18 ? 14 : 24;
        if (box == 18)
            test::SetCode(WorkingDTMF().KillCode, WorkingDTMF().KillLen, code, width, count);
        else
            test::SetCode(WorkingDTMF().CodeList[0].Code, WorkingDTMF().CodeList[0].CodeLen, code, width, count);
        test::RecordGuard guard;
        test::DTMFDialog dialog;
        QCOMPARE(dialog.form.Text2[size_t(box)]->text(), shown);
        QCOMPARE(guard.Changed(), QString());
        QVERIFY(dialog.OK());
        const QString storedCode = box == 18 ? WorkingDTMF().KillCode : WorkingDTMF().CodeList[0].Code;
        const int storedCount = box == 18 ? WorkingDTMF().KillLen : WorkingDTMF().CodeList[0].CodeLen;
        QCOMPARE(storedCount, int(shown.size()));
        // OK stores the shown text converted back, E for * and F for #, padded with spaces to the
        // field width; an empty box stores all spaces with count 0.
        QCOMPARE(storedCode, core::DTMFTextToCode(shown).leftJustified(width, u' '));
    }

    // The report loads the dialog hidden and reads it by names and indexes; the data stays
    // unmodified even where the load repairs what it shows.
    void hiddenLoadIsReadableByName()
    {
        test::DTMFHome home;
        // Pause 3 shows Off and own ID "7  " shows "700", so the load displays values that differ
        // from the record.
        WorkingDTMF().GroupCode = 255;
        WorkingDTMF().PauseTime = 3;
        WorkingDTMF().DTMFID = QStringLiteral("7  ");
        // Snapshot taken before the load, so IsDataModified compares against the record as it was.
        core::SaveDataSnapshot();
        test::DTMFDialog dialog;
        QVERIFY(!core::IsDataModified());
        const ui::FrmDTMF& form = dialog.form;

        QCOMPARE(form.windowTitle(), QStringLiteral("DTMF"));
        // No code box has been entered yet, so the special call targets box 0.
        QCOMPARE(form.CurDTMFEditID, int16_t(0));
        QVERIFY(!form.OKTimer->IsActive());
        // Slots 0 and 4 hold no list and slot 0 no caption: the own-ID edit Text3 sits in slot 4
        // under caption Label3[4].
        QVERIFY(!form.Combo1[0] && !form.Combo1[4] && !form.Label3[0]);
        // The PTT-ID list 3 exists but is hidden together with its caption.
        QVERIFY(form.Combo1[3]->isHidden() && form.Label3[3]->isHidden());
        for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
            // The report finds controls by these object names, so each name must resolve to the
            // array element.
            QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label3_%1").arg(i)), form.Label3[size_t(i)]);
            QVERIFY2(!form.Label3[size_t(i)]->isHidden() && !form.Label3[size_t(i)]->text().isEmpty(), qPrintable(QString::number(i)));
            if (i != 4)
                QCOMPARE(form.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(i)), form.Combo1[size_t(i)]);
        }
        QCOMPARE(form.Label3[4]->text(), core::GetLangText(3002));
        QCOMPARE(form.Text3->text(), QStringLiteral("700"));
        // Group code 255 shows language text 1755.
        QCOMPARE(form.Combo1[6]->currentText(), core::GetLangText(1755));
        // Twenty code boxes: M1 to M16, then four captions from the OPTION section, with box 18
        // the kill code and 19 the stun code.
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(i)), form.Text2[size_t(i)]);
            QVERIFY(!form.Label1[size_t(i)]->text().isEmpty());
        }
        QCOMPARE(form.Label1[0]->text(), QStringLiteral("M1"));
        QCOMPARE(form.Label1[15]->text(), QStringLiteral("M16"));
        QCOMPARE(form.Label1[16]->text(), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60302")));
        QCOMPARE(form.Label1[19]->text(), core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60093")));
        QCOMPARE(form.Check1->text(), core::GetLangText(1612));
        QCOMPARE(form.Frame1->title(), core::GetLangText(1602));
        QVERIFY(!form.Label2->text().isEmpty() && !form.CommandSpecial->text().isEmpty());
        QCOMPARE(form.CommandOK->text(), core::GetLangText(101));
    }

    void listsHoldTheirItems()
    {
        test::DTMFHome home;
        test::DTMFDialog dialog;
        const auto& c = dialog.form.Combo1;
        const auto items = [&](int i) { return platform::ComboItems(c[size_t(i)]); };
        QCOMPARE(items(1), QStringList({"Off", "On"}));
        QCOMPARE(items(2), QStringList({"30ms", "50ms", "100ms", "200ms", "300ms", "500ms"}));
        QCOMPARE(items(3), QStringList({"Off", "BOT", "EOT", "Both"}));
        QCOMPARE(items(5), QStringList({"A", "B", "C", "D", "*", "#"}));
        QCOMPARE(items(6), QStringList({"Off", "A", "B", "C", "D", "*", "#"}));
        QCOMPARE(items(7), QStringList({core::GetLangText(1650), core::GetLangText(1651), core::GetLangText(1653)}));
        // First delay has 251 items, 0 to 2500 in steps of 10.
        QCOMPARE(c[8]->count(), 251);
        QCOMPARE(c[8]->itemText(250), QStringLiteral("2500"));
        // Pre-send and post-send delays start at 10, so their 250 items run from 10 to 2500.
        for (int i : {9, 11}) {
            QCOMPARE(c[size_t(i)]->count(), 250);
            QCOMPARE(c[size_t(i)]->itemText(0), QStringLiteral("10"));
            QCOMPARE(c[size_t(i)]->itemText(249), QStringLiteral("2500"));
        }
        // Reset time's 251 items run from 0.0 to 25.0 in tenths.
        QCOMPARE(c[10]->count(), 251);
        QCOMPARE(c[10]->itemText(1), QStringLiteral("0.1"));
        QCOMPARE(c[10]->itemText(250), QStringLiteral("25.0"));
        // Pause holds Off plus 71 values, 5 to 75.
        QCOMPARE(c[12]->count(), 72);
        QCOMPARE(c[12]->itemText(1), QStringLiteral("5"));
        QCOMPARE(c[12]->itemText(71), QStringLiteral("75"));
    }

    // Every label of the settings column ends 100 twips (7 pixels) left of Combo1(1), and the own-ID
    // box and the lists of the column start there.
    void labelColumnAligned()
    {
        test::DTMFHome home;
        // Chinese captions are the ones measured here.
        core::SelectLanguage(core::kChinese);
        test::DTMFDialog dialog;
        // Geometry is compared only after the dialog has been shown.
        QVERIFY(dialog.Show());
        const auto& f = dialog.form;
        const int edge = f.Combo1[1]->geometry().left();
        for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
            QLabel* label = f.Label3[size_t(i)];
            // right() is the last pixel inside the label, so +1 gives its outer edge and +7 the
            // gap to the list.
            QCOMPARE(label->geometry().right() + 1 + 7, edge);
            QVERIFY(label->sizeHint().width() <= label->width());  // the caption is not cut
            // Slot 4 holds the own-ID edit rather than a list.
            QWidget* control = i == 4 ? static_cast<QWidget*>(f.Text3) : f.Combo1[size_t(i)];
            QCOMPARE(control->geometry().left(), edge);
        }
    }

    // OK stores every control at the tick, not before; the record is then written as it stands.
    void okStoresAtTheTick()
    {
        test::DTMFHome home;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        dialog.form.Text2[0]->setFocus();
        // Typed a becomes A; the code is stored below as "12EFA" with count 5.
        test::TypeText(dialog.form.Text2[0], QStringLiteral("12*#a"));
        dialog.Pick(5, 0);   // separator A
        dialog.Pick(6, 0);   // group code off
        dialog.Pick(12, 71); // pause 75
        dialog.form.Check1->click();
        dialog.form.Text2[19]->setText(QStringLiteral("9"));
        const core::DTMFDataType before = WorkingDTMF();
        // PressOK only clicks; the record stays as it was while the tick is pending.
        QVERIFY(dialog.PressOK());
        QCOMPARE(WorkingDTMF(), before);
        QVERIFY(dialog.form.isVisible());
        // Fire runs the tick, which stores every control and hides the dialog.
        QVERIFY(dialog.timer->Fire());
        QVERIFY(!dialog.form.isVisible());
        const core::DTMFDataType& d = WorkingDTMF();
        QCOMPARE(d.CodeList[0].Code, QStringLiteral("12EFA").leftJustified(24, u' '));
        QCOMPARE(d.CodeList[0].CodeLen, int16_t(5));
        QCOMPARE(d.Separator, int16_t(10));
        // Off in the group list stores 255.
        QCOMPARE(d.GroupCode, int16_t(255));
        QCOMPARE(d.PauseTime, int16_t(75));
        QCOMPARE(d.SideTone, int16_t(1));
        // The stun code set through setText is padded to 14 with count 1.
        QCOMPARE(d.StunCode, QStringLiteral("9").leftJustified(14, u' '));
        QCOMPARE(d.StunLen, int16_t(1));
    }

    // Between an accepted OK and the tick the dialog takes no input and cannot be cancelled, so
    // the accepted OK is what happens.
    void acceptedOKWaitsForTheTick()
    {
        test::DTMFHome home;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        dialog.form.Text2[0]->setText(QStringLiteral("55"));
        int specials = 0;
        // Any modal dialog, such as the special call's, would bump the count and be rejected at
        // once.
        const auto oldHook = platform::SetModalHook([&](QDialog&) { ++specials; return int(QDialog::Rejected); });
        QVERIFY(dialog.PressOK());
        // Every input and button is disabled while the tick is pending.
        for (QWidget* w : std::initializer_list<QWidget*>{dialog.form.Text2[0], dialog.form.Text3, dialog.form.Combo1[5],
                                                          dialog.form.Check1, dialog.form.CommandSpecial,
                                                          dialog.form.CommandOK, dialog.form.CommandCancel})
            QVERIFY(!w->isEnabled());
        // Special, Esc, close and reject are each tried; none may close the dialog or open
        // another.
        dialog.form.CommandSpecial->click();
        QTest::keyClick(&dialog.form, Qt::Key_Escape);
        dialog.form.close();
        dialog.form.reject();
        QVERIFY(dialog.form.isVisible());
        QCOMPARE(specials, 0);
        QVERIFY(dialog.timer->Fire());
        // The tick still ends in Accepted and stores "55" with count 2.
        QCOMPARE(dialog.form.result(), int(QDialog::Accepted));
        QCOMPARE(WorkingDTMF().CodeList[0].CodeLen, int16_t(2));
        // The previous hook is restored so later tests do not inherit this one.
        platform::SetModalHook(oldHook);
    }

    void cancelStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    void cancelStoresNothing()
    {
        QFETCH(QString, how);
        test::DTMFHome home;
        test::RecordGuard guard;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        dialog.form.Text2[0]->setFocus();
        test::TypeText(dialog.form.Text2[0], QStringLiteral("123"));
        // A list change is made as well as typed digits, and both must be dropped.
        dialog.Pick(5, 1);
        if (how == QLatin1String("cancel"))
            dialog.form.CommandCancel->click();
        else if (how == QLatin1String("esc"))
            QTest::keyClick(dialog.form.Text2[0], Qt::Key_Escape);
        else
            dialog.form.close();
        QVERIFY(!dialog.form.isVisible());
        QCOMPARE(dialog.form.result(), int(QDialog::Rejected));
        // No tick is pending after any of the three ways out.
        QVERIFY(!dialog.timer->IsActive());
        QCOMPARE(guard.Changed(), QString());
    }

    // Equal kill and stun codes are refused: the message, the focus on the kill code, and the
    // special call then does nothing, as the kill code is the last focused code box.
    void killAndStunMustDiffer_data()
    {
        QTest::addColumn<QString>("kill");
        QTest::addColumn<QString>("stun");
        QTest::addColumn<bool>("refused");
        // Only equal non-empty codes are refused; two empty boxes pass.
        QTest::newRow("equal") << "123" << "123" << true;
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("kill empty") << "" << "123" << false;
        QTest::newRow("stun empty") << "123" << "" << false;
        QTest::newRow("different") << "123" << "1234" << false;
    }
    void killAndStunMustDiffer()
    {
        QFETCH(QString, kill);
        QFETCH(QString, stun);
        QFETCH(bool, refused);
        test::DTMFHome home;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        dialog.form.Text2[18]->setText(kill);
        dialog.form.Text2[19]->setText(stun);
        // Box 2 is focused first, so the check must move the target to the kill box.
        dialog.form.Text2[2]->setFocus();
        QCOMPARE(dialog.form.CurDTMFEditID, int16_t(2));
        if (!refused) {
            QVERIFY(dialog.OK());
            QCOMPARE(WorkingDTMF().KillLen, int16_t(kill.size()));
            QCOMPARE(WorkingDTMF().StunLen, int16_t(stun.size()));
            return;
        }
        test::ScriptedMsgBox boxes;
        // The message expected is language text 3001, shown once.
        boxes.expect(core::GetLangText(3001));
        test::RecordGuard guard;
        dialog.form.CommandOK->click();
        QCOMPARE(boxes.shown().size(), 1);
        // An OK-only button and no icon.
        QCOMPARE(boxes.shown().at(0).buttons, int(platform::vbOKOnly));
        QCOMPARE(boxes.shown().at(0).icon, 0);
        QVERIFY(!dialog.timer->IsActive());
        QVERIFY(dialog.form.isVisible());
        // Focus and target move to the kill box, and its text is kept as typed.
        QCOMPARE(QApplication::focusWidget(), dialog.form.Text2[18]);
        QCOMPARE(dialog.form.CurDTMFEditID, int16_t(18));
        QCOMPARE(dialog.form.Text2[18]->text(), kill);
        int specials = 0;
        const auto oldHook = platform::SetModalHook([&](QDialog&) { ++specials; return int(QDialog::Rejected); });
        dialog.form.CommandSpecial->click();
        QCOMPARE(specials, 0);
        // Once box 2 is the target again, the special call opens its dialog.
        dialog.form.Text2[2]->setFocus();
        dialog.form.CommandSpecial->click();
        QCOMPARE(specials, 1);
        platform::SetModalHook(oldHook);
        QCOMPARE(guard.Changed(), QString());
    }

    // Code boxes take DTMF digits, small a..d as capitals; the own-ID box takes digits. Neither
    // takes the clipboard keys or characters above 127, and pasted text is filtered the same way.
    void keysTheBoxesTake_data()
    {
        QTest::addColumn<int>("box");  // -1: the own-ID box
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a becomes A") << 0 << "typed" << "a" << "A";
        // E and F are the stored forms of * and #, yet typing them is refused.
        QTest::newRow("e, E and + refused") << 0 << "typed" << "eE+" << "";
        QTest::newRow("digits, A-D, * and #") << 0 << "typed" << "09bcdD*#" << "09BCDD*#";
        QTest::newRow("above 127") << 0 << "typed" << QString::fromUtf8("1中é2") << "12";
        // The clipboard holds "123", but Ctrl+V adds nothing.
        QTest::newRow("Ctrl+V") << 0 << "ctrl+v" << "123" << "";
        // paste() goes through the same filter: e, x and the character above 127 drop, and a
        // becomes A.
        QTest::newRow("pasted") << 0 << "pasted" << QString::fromUtf8("1e*x#a中") << "1*#A";
        // Typing stops at the kill code's 14 digits.
        QTest::newRow("kill code at most 14") << 18 << "typed" << QString(16, u'1') << QString(14, u'1');
        QTest::newRow("own ID digits only") << -1 << "typed" << "a1*2" << "12";
        QTest::newRow("own ID at most 3") << -1 << "typed" << "12345" << "123";
        QTest::newRow("own ID pasted") << -1 << "pasted" << "9.8a" << "98";
    }
    void keysTheBoxesTake()
    {
        QFETCH(int, box);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        test::DTMFHome home;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        QLineEdit* edit = box < 0 ? dialog.form.Text3 : dialog.form.Text2[size_t(box)];
        edit->setFocus();
        // Cleared so the result holds only this row's input.
        edit->clear();
        if (how == QLatin1String("typed")) {
            test::TypeText(edit, input);
        } else {
            // Both paste rows take their text from this clipboard.
            QGuiApplication::clipboard()->setText(input);
            if (how == QLatin1String("pasted"))
                edit->paste();
            else
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), expected);
    }

    // Entering a code box makes it the special call's target and selects its text.
    void focusTracksTheCodeBox()
    {
        test::DTMFHome home;
        // Memory 5 holds "12" so the selection made on entering box 4 can be seen.
        test::SetCode(WorkingDTMF().CodeList[4].Code, WorkingDTMF().CodeList[4].CodeLen, QStringLiteral("12"), 24, 2);
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        QCOMPARE(dialog.form.CurDTMFEditID, int16_t(0));
        dialog.form.Text2[3]->setFocus();
        // Tab from box 3 moves focus to box 4, which becomes the target with its text selected.
        QTest::keyClick(dialog.form.Text2[3], Qt::Key_Tab);
        QCOMPARE(dialog.form.CurDTMFEditID, int16_t(4));
        QCOMPARE(dialog.form.Text2[4]->selectedText(), QStringLiteral("12"));
        dialog.form.Text3->setFocus();  // not a code box: the target stays
        QCOMPARE(dialog.form.CurDTMFEditID, int16_t(4));
        // The own-ID box selects its whole text as well, here "000".
        QCOMPARE(dialog.form.Text3->selectedText(), QStringLiteral("000"));
        dialog.form.Text2[17]->setFocus();
        QCOMPARE(dialog.form.CurDTMFEditID, int16_t(17));
    }

    // The DTMF record in the data file after OK and Save: every field where the file keeps it.
    void savedFileHoldsWhatOKStored()
    {
        test::DTMFHome home;
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        // "1*#" is stored as "1EF", as the expected bytes below show.
        dialog.form.Text2[0]->setText(QStringLiteral("1*#"));
        dialog.form.Text2[15]->setText(QString(24, u'D'));
        dialog.form.Text2[16]->setText(QStringLiteral("A"));
        dialog.form.Text2[18]->setText(QStringLiteral("12"));
        dialog.form.Text3->setText(QStringLiteral("45"));
        dialog.Pick(1, 1);
        dialog.Pick(5, 5);
        dialog.Pick(9, 249);
        dialog.Pick(10, 3);
        QVERIFY(dialog.OK());
        QVERIFY(core::SaveDataFile(home.home.file(QStringLiteral("x.dat"))));
        const QByteArray file = home.home.readFile(QStringLiteral("x.dat"));

        // The expected record is built field by field: each code as its text padded to the width,
        // then a 16-bit count of its trimmed length.
        platform::ByteWriter w;
        const auto code = [&](const QString& text, int width) {
            w.Text(text, width);
            w.I16(int16_t(text.trimmed().size()));
        };
        code(QStringLiteral("1EF"), 24);
        // Memories 2 to 15 stay empty.
        for (int i = 1; i < 15; ++i)
            code(QString(), 24);
        code(QString(24, u'D'), 24);
        code(QStringLiteral("A"), 24);
        code(QString(), 24);
        // Kill and stun codes are 14 wide.
        code(QStringLiteral("12"), 14);
        code(QString(), 14);
        for (int16_t value : {1, 1, 3})  // ANI on, send time 50 ms, PTT-ID mode both
            w.I16(value);
        // Own ID "45" is padded to "450".
        w.Text(QStringLiteral("450"), 3);
        for (int16_t value : {15, 10, 0, 20, 250, 3, 20, 10, 0})  // separator # .. side tone
            w.I16(value);
        // The record starts at byte 2 of the file and spans 527 bytes: 18 codes of 24+2, two of
        // 14+2, three numbers, the 3-character ID and nine more numbers, 468+32+6+3+18.
        QCOMPARE(file.mid(2, 527).toHex(' '), w.Bytes().toHex(' '));
    }

    // New data, saved, opened, OK: the file comes out byte for byte as it went in.
    void okOnNewDataChangesNothing()
    {
        test::DTMFHome home;
        const QString path = home.home.file(QStringLiteral("new.dat"));
        // Saved before any dialog, so the file holds new data unchanged.
        QVERIFY(core::SaveDataFile(path));
        const QByteArray saved = home.home.readFile(QStringLiteral("new.dat"));
        QVERIFY(core::OpenDataFile(path));
        test::DTMFDialog dialog;
        QVERIFY(dialog.OK());
        // OK with nothing changed leaves the data unmodified, and the second save must match the
        // first byte for byte.
        QVERIFY(!core::IsDataModified());
        QVERIFY(core::SaveDataFile(path));
        QCOMPARE(home.home.readFile(QStringLiteral("new.dat")), saved);
    }

    void f1OpensTheDTMFTopic()
    {
        test::DTMFHome home;
        // A help file is written so F1 has one to open; the hook records the topic instead of
        // opening anything.
        home.home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        int topic = 0;
        const auto old = platform::SetHelpOpener([&](const QString&, int id) { topic = id; return true; });
        test::DTMFDialog dialog;
        QVERIFY(dialog.Show());
        dialog.form.Text2[3]->setFocus();
        QTest::keyClick(dialog.form.Text2[3], Qt::Key_F1);
        // F1 in a code box asks for topic 3300.
        QCOMPARE(topic, 3300);
        platform::SetHelpOpener(old);
    }

    void mainWindowCommandShowsTheDialogModally()
    {
        test::DTMFHome home;
        QString shown;
        // The hook records which dialog is shown modally and rejects it, so no input is needed.
        const auto old = platform::SetModalHook([&](QDialog& d) {
            shown = d.objectName();
            return int(QDialog::Rejected);
        });
        test::RecordGuard guard;
        ui::ShowDTMFDialog();
        QCOMPARE(shown, QStringLiteral("FrmDTMF"));
        // Rejected through the hook, the dialog stores nothing.
        QCOMPARE(guard.Changed(), QString());
        platform::SetModalHook(old);
    }
};

QTEST_MAIN(TstFrmDTMF)
#include "tst_frm_dtmf.moc"
