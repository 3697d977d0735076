// The channel dialog's rules while the user edits: squelch modes, tone and code lists, the pairs that
// exclude each other, and the RX box that decides whether the other fields can be edited.
#include "ui/channels/frm_ch_edit.h"

#include "ch_edit_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

using namespace zv;
using test::Choose;
using test::EnabledFields;
using test::Items;
using test::Shown;
using test::Text;
using test::VisibleNames;

namespace {

// Turns squelch mode numbers into the texts the list shows. The texts are consecutive from index
// 1784, so mode 2 is Text(1786).
QStringList SqlModeTexts(const QList<int>& modes)
{
    QStringList texts;
    for (int mode : modes)
        texts << Text(1784 + mode);
    return texts;
}

}  // namespace

// Test functions for the live rules that keep the dialog's controls consistent while the user
// edits.
class TstCHEditRules : public QObject {
    Q_OBJECT

private slots:
    // The squelch modes a channel's tone and signalling allow; the stored mode stays when offered.
    void squelchModesFollowToneSignallingAndReverse_data()
    {
        QTest::addColumn<int>("reverse");
        QTest::addColumn<int>("decodeType");
        QTest::addColumn<int>("encodeType");
        QTest::addColumn<int>("signalling");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<int>("selected");  // -1: nothing selected
        // With no tone and no signalling only mode 0 is offered, so a stored 1 falls back to it.
        QTest::newRow("nothing") << 0 << 0 << 0 << 0 << 1 << QList<int>{0} << 0;
        // A decode CTCSS tone offers mode 1 on top of 0, and the stored 1 is kept.
        QTest::newRow("decode CTCSS") << 0 << 1 << 0 << 0 << 1 << QList<int>{0, 1} << 1;
        // DTMF alone offers modes 0 and 2. A stored 2 stays, while a stored 1 drops to 0.
        QTest::newRow("DTMF, mode 2 second") << 0 << 0 << 0 << 1 << 2 << QList<int>{0, 2} << 2;
        QTest::newRow("DTMF, tone mode gone") << 0 << 0 << 0 << 1 << 1 << QList<int>{0, 2} << 0;
        // A decode DCS tone together with 5-tone signalling offers all five modes, and the stored
        // 4 is kept.
        QTest::newRow("decode DCS and 5-tone") << 0 << 2 << 0 << 3 << 4 << QList<int>{0, 1, 2, 3, 4} << 4;
        // Without reverse only the decode tone counts, so an encode tone alone offers nothing
        // beyond mode 0.
        QTest::newRow("encode tone only") << 0 << 0 << 1 << 0 << 1 << QList<int>{0} << 0;
        // With reverse the sides swap: the encode tone counts and the decode tone is ignored.
        QTest::newRow("reverse, encode DCS, 2-tone") << 1 << 0 << 2 << 2 << 3 << QList<int>{0, 1, 2, 3, 4} << 3;
        QTest::newRow("reverse, decode tone only") << 1 << 1 << 0 << 0 << 1 << QList<int>{0} << 0;
        // Grey reverse offers only mode 0 and selects nothing, whatever tones and signalling are
        // set.
        QTest::newRow("grey reverse") << 2 << 1 << 1 << 1 << 0 << QList<int>{0} << -1;
    }
    void squelchModesFollowToneSignallingAndReverse()
    {
        QFETCH(int, reverse);
        QFETCH(int, decodeType);
        QFETCH(int, encodeType);
        QFETCH(int, signalling);
        QFETCH(int, stored);
        QFETCH(QList<int>, offered);
        QFETCH(int, selected);
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        ch.Reverse = int16_t(reverse);
        ch.De_CTC_Type = int16_t(decodeType);
        ch.En_CTC_Type = int16_t(encodeType);
        ch.OptSignal = int16_t(signalling);
        ch.SqlMode = int16_t(stored);
        ui::FrmCHEdit form;
        QCOMPARE(Items(form.Combo1[9]), SqlModeTexts(offered));
        // A negative selected means the list shows "-".
        QCOMPARE(Shown(form.Combo1[9]), selected < 0 ? QStringLiteral("-") : Text(1784 + selected));
    }

    void squelchModeFallsBackWhenNoLongerOffered()
    {
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        ch.De_CTC_Type = 1;
        ch.SqlMode = 1;
        ui::FrmCHEdit form;
        // DCS still counts as a decode tone, so mode 1 stays selected.
        Choose(form.Combo1[5], 2);  // DCS: still a tone
        QCOMPARE(Shown(form.Combo1[9]), Text(1785));
        form.Check4[0]->click();  // reverse: the encode tone, none, decides now
        QCOMPARE(Items(form.Combo1[9]), SqlModeTexts({0}));
        QCOMPARE(Shown(form.Combo1[9]), Text(1784));
        Choose(form.Combo1[10], 1);  // an encode tone offers the tone mode again, not selected
        QCOMPARE(Items(form.Combo1[9]), SqlModeTexts({0, 1}));
        // The list grows back to modes 0 and 1, but the selection stays on the 0 the fallback
        // chose.
        QCOMPARE(Shown(form.Combo1[9]), Text(1784));
    }

    void rxBoxDecidesWhetherTheFieldsCanBeEdited_data()
    {
        QTest::addColumn<int>("entryNo");
        QTest::newRow("memory channel") << 3;
        QTest::newRow("PB") << 202;
    }
    void rxBoxDecidesWhetherTheFieldsCanBeEdited()
    {
        QFETCH(int, entryNo);
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(int16_t(entryNo));
        ch.De_CTC_Type = 2;
        ch.OptSignal = 1;
        ui::FrmCHEdit form;
        // DCS decode and DTMF signalling are set so that the lists they bring in, Combo3_2 and
        // Combo4_0, are among the enabled fields before RX is cleared.
        const QStringList allFields = EnabledFields(form);
        QVERIFY(allFields.contains(QStringLiteral("Combo3_2")) && allFields.contains(QStringLiteral("Combo4_0")));

        form.Text1[0]->selectAll();
        QTest::keyClick(form.Text1[0], Qt::Key_Delete);
        // With RX empty, every field except the RX box is disabled.
        QCOMPARE(EnabledFields(form), QStringList{QStringLiteral("Text1_0")});
        // Text2 and Check7 are checked on their own with isEnabledTo.
        QVERIFY(!form.Text2->isEnabledTo(&form) && !form.Check7->isEnabledTo(&form));

        QTest::keyClick(form.Text1[0], Qt::Key_1);
        QCOMPARE(EnabledFields(form), allFields);
        // Typing a digit re-enables every field. Text2 and Check7 come back only for memory
        // channels, numbers up to 200, so for 202 they stay disabled.
        const bool memoryChannel = entryNo <= 200;
        QCOMPARE(form.Text2->isEnabledTo(&form), memoryChannel);
        QCOMPARE(form.Check7->isEnabledTo(&form), memoryChannel);
    }

    void toneTypeShowsItsList_data()
    {
        QTest::addColumn<int>("typeList");  // Combo1 index: 5 decode, 10 encode
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("shown");  // what the visible list shows
        QTest::newRow("decode none") << 5 << 0 << QStringList() << "";
        QTest::newRow("decode CTCSS") << 5 << 1 << QStringList{"Combo3_0"} << "62.5";
        QTest::newRow("decode DCS") << 5 << 2 << QStringList{"Check2_0", "Combo3_2"} << "000";
        QTest::newRow("encode CTCSS") << 10 << 1 << QStringList{"Combo3_1"} << "62.5";
        QTest::newRow("encode DCS") << 10 << 2 << QStringList{"Check2_1", "Combo3_3"} << "000";
    }
    void toneTypeShowsItsList()
    {
        QFETCH(int, typeList);
        QFETCH(int, type);
        QFETCH(QStringList, visible);
        QFETCH(QString, shown);
        test::CHEditFixture data;
        core::CHDataType& ch = data.AddChannel(3);
        // Start from the other kind of tone, set as far as it goes.
        ch.De_CTC_Type = ch.En_CTC_Type = int16_t(type == 2 ? 1 : 2);
        ch.De_CTCSS = ch.En_CTCSS = 20;
        ch.De_CDCSS = ch.En_CDCSS = 83;
        ch.De_CDCSS_Inv = ch.En_CDCSS_Inv = 1;
        ui::FrmCHEdit form;
        // The type is chosen by position, so types 0, 1 and 2 are items 0, 1 and 2.
        Choose(form.Combo1[size_t(typeList)], type);
        const int side = typeList == 5 ? 0 : 1;
        // The pattern limits the names to one side's tone lists and inversion box.
        const QString sideLists = side == 0 ? QStringLiteral("^(Combo3_[02]|Check2_0)$") : QStringLiteral("^(Combo3_[13]|Check2_1)$");
        QCOMPARE(VisibleNames(form, sideLists), visible);
        if (type == 1)
            QCOMPARE(Shown(form.Combo3[size_t(side)]), shown);
        if (type == 2) {
            QCOMPARE(Shown(form.Combo3[size_t(2 + side)]), shown);
            // The inversion box is cleared even though the entry had inversion set to 1.
            QCOMPARE(platform::CheckValue(form.Check2[size_t(side)]), 0);
        }
    }

    void pttIdModesExcludeEachOther()
    {
        test::CHEditFixture data;
        data.AddChannel(3).FiveTonePttID = 1;
        ui::FrmCHEdit form;
        // Choosing 2 in one PTT-ID list sets the other list to 0.
        Choose(form.Combo1[7], 2);
        QCOMPARE(form.Combo1[8]->currentIndex(), 0);
        Choose(form.Combo1[8], 3);
        QCOMPARE(form.Combo1[7]->currentIndex(), 0);
        Choose(form.Combo1[7], 0);  // off changes nothing else
        QCOMPARE(form.Combo1[8]->currentIndex(), 3);
    }

    // A channel stored with talkaround set, where checking one box unchecks the other.
    void reverseAndTalkaroundExcludeEachOther()
    {
        test::CHEditFixture data;
        data.AddChannel(3).Talkaround = 1;
        ui::FrmCHEdit form;
        QCheckBox* reverse = form.Check4[0];
        QCheckBox* talkaround = form.Check4[1];
        reverse->click();
        QCOMPARE(platform::CheckValue(reverse), 1);
        QCOMPARE(platform::CheckValue(talkaround), 0);
        talkaround->click();
        QCOMPARE(platform::CheckValue(reverse), 0);
        talkaround->click();  // clearing one leaves the other alone
        QCOMPARE(platform::CheckValue(reverse), 0);
        QCOMPARE(platform::CheckValue(talkaround), 0);
    }

    void signallingKindShowsItsCodeList_data()
    {
        QTest::addColumn<bool>("fiveToneInUse");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("codeList");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2Tone second in the list") << false << "2Tone" << "Combo4_1" << "0";
        QTest::newRow("5Tone, no item in use") << false << "5Tone" << "Combo4_2" << "-";
        QTest::newRow("5Tone") << true << "5Tone" << "Combo4_2" << "7";
    }
    void signallingKindShowsItsCodeList()
    {
        QFETCH(bool, fiveToneInUse);
        QFETCH(QString, kind);
        QFETCH(QString, codeList);
        QFETCH(QString, shown);
        test::CHEditFixture data;
        // With DTMF disabled, 2Tone sits at position 1 and 5Tone at position 2, as the index check
        // below shows.
        core::DTMFEnabled = 0;
        // Item 7 of the 5-tone table is marked empty or not, and the 5-tone list shows "7" only
        // when it is not empty and "-" otherwise.
        core::RadioData.FunData.FiveTone.Items[7].EmptyFlag = fiveToneInUse ? 0 : 1;
        data.AddChannel(3);
        ui::FrmCHEdit form;
        const int index = form.Combo1[4]->findText(kind);
        QCOMPARE(index, kind == QLatin1String("2Tone") ? 1 : 2);
        Choose(form.Combo1[4], index);
        // Only the chosen kind's code list is visible among the code lists and Check3.
        QCOMPARE(VisibleNames(form, QStringLiteral("^(Combo4_|Check3)")), QStringList{codeList});
        const auto* list = form.findChild<QComboBox*>(codeList);
        QCOMPARE(Shown(list), shown);
        QVERIFY(list->isEnabledTo(&form));
        // Choosing kind 0 hides every code list.
        Choose(form.Combo1[4], 0);
        QCOMPARE(VisibleNames(form, QStringLiteral("^(Combo4_|Check3)")), QStringList());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstCHEditRules)
#include "tst_ch_edit_rules.moc"
