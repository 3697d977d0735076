// The 5-tone dialog's information codes: the selector, the function rules, the display and the save.
#include "core/language.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "tests/ui/fivetone/five_tone_fixture.h"
#include "ui/fivetone/frm_five_tone.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zv;

namespace {

// Returns the n-th information code, counted from 1, of the working record the fixture prepares; a
// change made here before the form is built is what the dialog loads, so n = 1 reads DecCodes[0].
core::FiveToneDecItemType& Stored(int n)
{
    return test::WorkingFiveTone().DecCodes[size_t(n - 1)];
}

// Reads the same slot in FunDataEdit, the copy the dialog edits; the selector and SaveInfoCode
// write there, so results are checked here rather than in Stored.
core::FiveToneDecItemType& Edited(int n)
{
    return core::FunDataEdit.FiveTone.DecCodes[size_t(n - 1)];
}

// Code and name are padded to their widths while CodeLen keeps the unpadded size, so "111" gives
// CodeLen 3; it must run before the form is built, since the form reads the record when it is
// constructed.
void SetInfoCode(int n, int function, int response, const QString& code, const QString& name)
{
    core::FiveToneDecItemType& info = Stored(n);
    info.DecodeFunction = uint8_t(function);
    info.DecodeResponse = uint8_t(response);
    info.Code = code.leftJustified(core::kFiveToneDecCodeWidth);
    info.CodeLen = uint8_t(code.size());
    info.Name = name.leftJustified(core::kFiveToneNameWidth);
}

}  // namespace

class TstFrm5ToneInfoCodes : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }
    void init() { test::StartFiveToneEdit(QStringLiteral("12345")); }

    // Leaving a code through the selector saves what the boxes show into the code being left, then
    // shows the next one: typed "12345" becomes the 12-character "12345       " with CodeLen 5,
    // and the frame title moves from text 3005 plus "1" to plus "2".
    void selectorSavesTheCodeItLeaves()
    {
        SetInfoCode(1, 1, 1, QStringLiteral("111"), QStringLiteral("ONE"));
        SetInfoCode(2, 2, 0, QStringLiteral("222"), QStringLiteral("TWO"));
        fivetone::Frm5Tone form;
        QCOMPARE(form.CurInfoCodeID, int16_t(1));
        QCOMPARE(form.Frame3->title(), core::GetLangText(3005) + QStringLiteral("1"));
        QCOMPARE(form.Text5->text(), QStringLiteral("111"));
        QCOMPARE(form.Text7->text(), QStringLiteral("ONE"));
        form.Text5->setText(QStringLiteral("12345"));
        // Choosing index 1 is what saves code 1; no explicit save call is made before it.
        test::UserChooses(form.Combo6, 1);
        QCOMPARE(Edited(1).Code, QStringLiteral("12345       "));
        QCOMPARE(Edited(1).CodeLen, uint8_t(5));
        QCOMPARE(form.Frame3->title(), core::GetLangText(3005) + QStringLiteral("2"));
        QCOMPARE(form.Text5->text(), QStringLiteral("222"));
        form.Text5->clear();
        // An emptied code box, left the same way, stores CodeLen 0 for code 2.
        test::UserChooses(form.Combo6, 0);
        QCOMPARE(Edited(2).CodeLen, uint8_t(0));
    }

    // The response list follows the chosen function: function 1 gives two enabled entries with the
    // first chosen; 3, 4 and 5 give three entries forced to the third and disabled; 2 and 6 force
    // the first and disable.
    void functionRules()
    {
        SetInfoCode(1, 0, 2, QStringLiteral("1"), QString());
        fivetone::Frm5Tone form;
        QComboBox* function = form.Combo7[0];
        QComboBox* response = form.Combo7[1];
        test::UserChooses(function, 1);  // two responses, the first chosen
        QCOMPARE(response->count(), 2);
        QCOMPARE(response->currentIndex(), 0);
        QVERIFY(response->isEnabled());
        for (int f : {3, 4, 5}) {
            test::UserChooses(function, f);
            QCOMPARE(response->count(), 3);
            QCOMPARE(response->currentIndex(), 2);
            QVERIFY(!response->isEnabled());
        }
        for (int f : {2, 6}) {
            test::UserChooses(function, f);
            QCOMPARE(response->currentIndex(), 0);
            QVERIFY(!response->isEnabled());
        }
        // A choice is set before going back to function 0, so it can be seen that re-enabling
        // keeps it.
        test::UserChooses(response, 0);
        test::UserChooses(function, 0);  // enabled again, the choice kept
        QVERIFY(response->isEnabled());
        QCOMPARE(response->currentIndex(), 0);
    }

    // Only function 6 is exercised: it disables and empties the name box, and the save then writes
    // the empty name padded to seven spaces.
    void functionsZeroAndSixHaveNoName()
    {
        SetInfoCode(1, 1, 0, QStringLiteral("1"), QStringLiteral("NAME"));
        fivetone::Frm5Tone form;
        QCOMPARE(form.Text7->text(), QStringLiteral("NAME"));
        test::UserChooses(form.Combo7[0], 6);
        QVERIFY(!form.Text7->isEnabled());
        QCOMPARE(form.Text7->text(), QString());
        form.SaveInfoCode(1);
        QCOMPARE(Edited(1).Name, QStringLiteral("       "));
    }

    // What the lists cannot show is shown as stored, or not at all, and saved back unchanged.
    void storedValuesTheListsCannotShow()
    {
        // Function 3 stored with response 0 keeps index 0 in the disabled list, although choosing
        // 3 by hand forces index 2, and saves 0 back.
        SetInfoCode(1, 3, 0, QStringLiteral("1"), QString());
        // Function 9 and response 5 lie outside both lists: each combo shows nothing (index -1),
        // yet the save writes 9 and 5 back unchanged.
        SetInfoCode(2, 9, 5, QStringLiteral("2"), QStringLiteral("ODD"));
        fivetone::Frm5Tone form;
        QCOMPARE(form.Combo7[1]->currentIndex(), 0);  // kill with response 0, in the disabled list
        QVERIFY(!form.Combo7[1]->isEnabled());
        form.SaveInfoCode(1);
        QCOMPARE(Edited(1).DecodeResponse, uint8_t(0));
        test::UserChooses(form.Combo6, 1);
        QCOMPARE(form.Combo7[0]->currentIndex(), -1);
        QCOMPARE(form.Combo7[1]->currentIndex(), -1);
        QCOMPARE(form.Text7->text(), QStringLiteral("ODD"));
        form.SaveInfoCode(2);
        QCOMPARE(Edited(2).DecodeFunction, uint8_t(9));
        QCOMPARE(Edited(2).DecodeResponse, uint8_t(5));
    }

    // Both messages of the check, in order, and the dialog stays open.
    void checkTellsBothFaults()
    {
        // Codes 1 and 2 share "777" and code 1 has function 4; codes 3 to 8 get the distinct codes
        // "3" to "8", so only the first two can collide.
        SetInfoCode(1, 4, 2, QStringLiteral("777"), QString());
        SetInfoCode(2, 2, 0, QStringLiteral("777"), QString());
        for (int n = 3; n <= 8; ++n)
            SetInfoCode(n, 0, 0, QString::number(n), QString());
        fivetone::Frm5Tone form;
        // Both messages are expected in the order they are declared; result 0 means OK did not
        // close the dialog.
        test::ScriptedMsgBox boxes;
        boxes.expect(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60300")));
        boxes.expect(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60301")));
        form.CommandOK->click();
        QCOMPARE(form.result(), 0);
    }
};

// Runs initTestCase once, then init before each slot, so every slot starts from a fresh edit with
// own ID 12345.
QTEST_MAIN(TstFrm5ToneInfoCodes)
#include "tst_frm_five_tone_info_codes.moc"
