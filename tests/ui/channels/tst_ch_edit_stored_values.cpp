// What the channel dialog's OK makes of the values its controls hold: the decision, the channel
// record, and where it goes in the table. No window: the values are given as the controls hold them.
#include "ui/channels/ch_edit_stored_values.h"

#include "core/channel_table.h"
#include "core/records/radio_data.h"

#include "ch_edit_fixture.h"
#include "support/scripted_msgbox.h"

#include <QtTest>

using namespace zv;
using test::Text;
using ui::CHEditAction;
using ui::CHEditValues;

namespace {

// Only the RX and TX texts are set, and every other field keeps the default of CHEditValues.
CHEditValues Values(const QString& rx, const QString& tx = QString())
{
    CHEditValues v;
    v.rxText = rx;
    v.txText = tx;
    return v;
}

}  // namespace

// Registers the enum so QTest columns can hold it.
Q_DECLARE_METATYPE(ui::CHEditAction)

class TstCHEditStoredValues : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<int>("entryNo");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<ui::CHEditAction>("action");
        // Clearing RX deletes an existing entry, including PA. The VFO entry 203 is refused
        // instead, and a missing entry with empty RX gets Nothing.
        QTest::newRow("existing, RX emptied") << 3 << "" << "145" << CHEditAction::Delete;
        QTest::newRow("PA emptied") << 201 << "" << "" << CHEditAction::Delete;
        QTest::newRow("VFO emptied") << 203 << "" << "" << CHEditAction::RefuseVFONull;
        QTest::newRow("missing, RX empty") << 9 << "" << "" << CHEditAction::Nothing;
        // RX text is checked before TX, and a lone point counts as non-numeric.
        QTest::newRow("two points") << 3 << "145.1.2" << "" << CHEditAction::RefuseRxText;
        QTest::newRow("point alone") << 3 << "." << "" << CHEditAction::RefuseRxText;
        QTest::newRow("TX with a letter") << 3 << "145" << "14a" << CHEditAction::RefuseTxText;
        // Valid text gives Modify for an existing entry and Add for a missing one.
        QTest::newRow("existing") << 3 << "145" << "" << CHEditAction::Modify;
        QTest::newRow("missing") << 9 << "145" << "145.6" << CHEditAction::Add;
    }
    void decision()
    {
        QFETCH(int, entryNo);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(ui::CHEditAction, action);
        test::CHEditFixture data;
        // Entries 3, 201 and 203 exist, and 9 does not.
        for (int16_t n : {3, 201, 203})
            data.AddChannel(n);
        QCOMPARE(ui::DecideCHEdit(int16_t(entryNo), Values(rx, tx)), action);
    }

    void frequenciesGiveDirectionAndOffset_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("rxData");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("warnings");
        QTest::newRow("equal") << "145" << "145" << "014500000" << 0 << "000000000" << 0;
        // Direction 1 means TX is below RX and 2 means above, with the offset as the difference.
        // From 145 to 144.4 the offset is 0.6, which is stored as 000060000.
        QTest::newRow("minus") << "145.00000" << "144.40000" << "014500000" << 1 << "000060000" << 0;
        QTest::newRow("plus") << "145" << "145.6" << "014500000" << 2 << "000060000" << 0;
        QTest::newRow("TX empty is RX") << "145" << "" << "014500000" << 0 << "000000000" << 0;
        // 180 is clipped to 173.9975 for both RX and TX, which is two warnings.
        QTest::newRow("both above the band") << "180" << "180" << "017399750" << 0 << "000000000" << 2;
        // RX 100 is raised to 136 with one warning, so TX 145 lies 9 above it. That gives
        // direction 2 and offset 000900000.
        QTest::newRow("RX below the band") << "100" << "145" << "013600000" << 2 << "000900000" << 1;
    }
    void frequenciesGiveDirectionAndOffset()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, rxData);
        QFETCH(int, direction);
        QFETCH(QString, offset);
        QFETCH(int, warnings);
        test::CHEditFixture data;
        test::ScriptedMsgBox boxes;
        for (int i = 0; i < warnings; ++i)
            boxes.expect(Text(2001));
        const ui::CHRecordBuild built = ui::BuildCHRecord(Values(rx, tx), core::GetEmptyCHData(3), false);
        QCOMPARE(built.record.RxFre, rxData);
        QCOMPARE(built.record.OffsetDir, int16_t(direction));
        QCOMPARE(built.record.TxOffset, offset);
        QCOMPARE(built.direction, int16_t(direction));
        // The returned RX text agrees with the stored digits, for example 014500000 / 100000 =
        // 145.
        QCOMPARE(built.rxText.toDouble(), rxData.toDouble() / 100000);
    }

    void fieldsFromTheControls()
    {
        test::CHEditFixture data;
        CHEditValues v = Values(QStringLiteral("145"));
        // The name is built from seven boxes, and empty ones become spaces, so "A" and "B" give
        // "AB" and five spaces.
        v.nameBoxes = {"A", "B", "", "", "", "", ""};
        v.pttIDCode = QStringLiteral("12");
        // Item 3 of the extra display list is stored as 4.
        v.extraDisplayItem = 3;
        v.optSignalText = QStringLiteral("2Tone");
        v.twoToneItem = QStringLiteral("31");
        v.fiveToneItem = QString();  // nothing selected
        // A sqlMode or deCtcss of -1 means nothing selected, and both are stored as 0.
        v.sqlMode = -1;              // nothing selected (a grey reverse box)
        v.deCtcss = -1;
        v.dtmfCode = 5;
        v.reverse = 2;
        const core::CHDataType ch = ui::BuildCHRecord(v, core::GetEmptyCHData(3), false).record;
        QCOMPARE(ch.CHName, QStringLiteral("AB     "));
        QCOMPARE(ch.PttIDCode, QStringLiteral("12000"));
        QCOMPARE(ch.ExtraDisplay, int16_t(4));
        QCOMPARE(ch.OptSignal, int16_t(2));
        QCOMPARE(ch.TwoToneCode, int16_t(31));
        QCOMPARE(ch.FiveToneCode, int16_t(0));
        QCOMPARE(ch.SqlMode, int16_t(0));
        QCOMPARE(ch.De_CTCSS, int16_t(0));
        QCOMPARE(ch.DTMFCode, int16_t(5));
        QCOMPARE(ch.Reverse, int16_t(2));
        // Building a record marks it as used.
        QCOMPARE(ch.Used, int16_t(1));

        v.pttIDCode.clear();
        // An empty PTT-ID code pads to "00000".
        QCOMPARE(ui::BuildCHRecord(v, core::GetEmptyCHData(3), false).record.PttIDCode, QStringLiteral("00000"));
    }

    // An edited entry keeps its place and the fields the dialog has no control for; a new one is
    // appended, with those fields 0 and the PTT-ID flag of the dialog.
    void tablePlaces()
    {
        test::CHEditFixture data;
        // 203 is added first, so it sits at index 0, and the new entry 9 is appended at index 2.
        core::CHDataType& first = data.AddChannel(203);
        first.SigRelation = 7;
        first.En_CDCSS_Hi = first.De_CDCSS_Hi = 1;
        first.Spare68 = first.Spare70 = first.Spare84 = first.Spare100 = first.Spare124 = 9;
        first.OptSigPttID = 1;
        data.AddChannel(5);
        CHEditValues v = Values(QStringLiteral("150"));
        // The dialog's flag is 0, yet the edited entry keeps its stored 1, because Modify keeps
        // the flag while Add takes it from the dialog.
        v.optSigPttID = 0;

        const auto edited = ui::ModifyCHRecord(203, v);
        QVERIFY(edited);
        const core::CHDataType& kept = core::CHData[0];
        QCOMPARE(kept.CHNo, int16_t(203));
        QCOMPARE(kept.RxFre, QStringLiteral("015000000"));
        QCOMPARE(kept.SigRelation, int16_t(7));
        QCOMPARE(kept.En_CDCSS_Hi + kept.De_CDCSS_Hi, 2);
        // Five spare fields of 9 each sum to 45.
        QCOMPARE(kept.Spare68 + kept.Spare70 + kept.Spare84 + kept.Spare100 + kept.Spare124, 45);
        QCOMPARE(kept.OptSigPttID, int16_t(1));
        // Modify on an entry that does not exist returns false.
        QVERIFY(!ui::ModifyCHRecord(9, v));

        v.optSigPttID = 1;
        QVERIFY(ui::AddCHRecord(9, v));
        QCOMPARE(core::RadioData.CHCount, int16_t(3));
        const core::CHDataType& added = core::CHData[2];
        QCOMPARE(added.CHNo, int16_t(9));
        QCOMPARE(added.OptSigPttID, int16_t(1));
        // Fields the dialog has no control for start at 0 in an appended entry.
        QCOMPARE(added.SigRelation + added.Spare68 + added.Spare124 + added.En_CDCSS_Hi, 0);
        QVERIFY(!ui::AddCHRecord(9, v));  // never a second entry with one number
        QCOMPARE(core::RadioData.CHCount, int16_t(3));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstCHEditStoredValues)
#include "tst_ch_edit_stored_values.moc"
