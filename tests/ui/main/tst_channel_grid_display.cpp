// What the channel grid shows: one total rule per column, the same after a whole-table and a
// one-row redraw, and rows of channels that are gone cleaned up.
#include "platform/forms/header_colours.h"
#include "tests/ui/main/grid_fixture.h"
#include "ui/main/grid_columns.h"

#include <QHeaderView>
#include <functional>

using namespace zv;
using zv::test::AddChannel;
using zv::test::Channel;

// QtTest runs each private slot as a test; a slot whose name ends in _data fills the row table
// that the slot of the same base name reads with QFETCH, here only for columnRules.
class TstChannelGridDisplay : public QObject {
    Q_OBJECT

private slots:
    void columnRules_data();
    void columnRules();
    void fixedContentAndTitle();
    void redrawCleansRows();
    void oneRowRedraw();
    void stepListFollowsBand();
};

using Edit = std::function<void(core::CHDataType&)>;
// Registers the std::function alias with Qt's type system so QTest::addColumn<Edit> and QFETCH can
// store and fetch it; without it the data table cannot hold the edits.
Q_DECLARE_METATYPE(Edit)

void TstChannelGridDisplay::columnRules_data()
{
    // Each row edits channel 3, then names a grid column and the text it must show there.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("shown");

    QTest::newRow("rx") << Edit([](auto&) {}) << 1 << "145.00000";
    // With an offset but no direction, the TX column shows the RX value unchanged.
    QTest::newRow("tx no offset direction") << Edit([](auto& c) { c.TxOffset = "000060000"; }) << 2 << "145.00000";
    // The stored strings read as four integer and five decimal digits, so "000060000" is 0.6 MHz:
    // 145.00000 - 0.6 gives 144.40000, and "000500000" in the next row adds 5 to give 150.00000.
    QTest::newRow("tx minus") << Edit([](auto& c) { c.TxOffset = "000060000"; c.OffsetDir = 1; }) << 2 << "144.40000";
    QTest::newRow("tx plus") << Edit([](auto& c) { c.TxOffset = "000500000"; c.OffsetDir = 2; }) << 2 << "150.00000";
    // 0.5 - 0.1 = 0.4 is shown without a leading zero, and 0.5 - 0.6 below gives "-.10000".
    QTest::newRow("tx below 1 MHz") << Edit([](auto& c) { c.RxFre = "000050000"; c.TxOffset = "000010000"; c.OffsetDir = 1; })
                                    << 2 << ".40000";
    QTest::newRow("tx below 0") << Edit([](auto& c) { c.RxFre = "000050000"; c.TxOffset = "000060000"; c.OffsetDir = 1; })
                                << 2 << "-.10000";
    // A direction other than 1 or 2 is shown like no direction.
    QTest::newRow("tx odd direction") << Edit([](auto& c) { c.TxOffset = "000060000"; c.OffsetDir = 7; }) << 2 << "145.00000";
    QTest::newRow("name") << Edit([](auto& c) { c.CHName = "AB     "; }) << 3 << "AB";
    // The step text depends on the band's list, which has ten entries here (indexes 0..9); indexes
    // outside it show nothing.
    QTest::newRow("step 0 of band 7") << Edit([](auto& c) { c.StepIndex = 0; }) << 4 << "2.5K";
    QTest::newRow("step 9") << Edit([](auto& c) { c.StepIndex = 9; }) << 4 << "50K";
    QTest::newRow("step past the list") << Edit([](auto& c) { c.StepIndex = 10; }) << 4 << "";
    QTest::newRow("step negative") << Edit([](auto& c) { c.StepIndex = -1; }) << 4 << "";
    // Only 1 shows 20K; 2, 3 and -1 all show 12.5K.
    QTest::newRow("bandwidth 1") << Edit([](auto& c) { c.Bandwidth = 1; }) << 5 << "20K";
    QTest::newRow("bandwidth 2") << Edit([](auto& c) { c.Bandwidth = 2; }) << 5 << "12.5K";
    QTest::newRow("bandwidth 3") << Edit([](auto& c) { c.Bandwidth = 3; }) << 5 << "12.5K";
    QTest::newRow("bandwidth -1") << Edit([](auto& c) { c.Bandwidth = -1; }) << 5 << "12.5K";
    QTest::newRow("relation 1") << Edit([](auto& c) { c.SigRelation = 1; }) << 6 << "Or";
    QTest::newRow("relation 5") << Edit([](auto& c) { c.SigRelation = 5; }) << 6 << "And";
    // 1 is Middle and 2 is Low; 5 and -1 both fall back to High.
    QTest::newRow("power 1") << Edit([](auto& c) { c.TxPower = 1; }) << 7 << "Middle";
    QTest::newRow("power 2") << Edit([](auto& c) { c.TxPower = 2; }) << 7 << "Low";
    QTest::newRow("power 5") << Edit([](auto& c) { c.TxPower = 5; }) << 7 << "High";
    QTest::newRow("power -1") << Edit([](auto& c) { c.TxPower = -1; }) << 7 << "High";
    // Only types 1 (CTCSS) and 2 (DCS) show a code; 0 and 3 show None.
    QTest::newRow("decode none") << Edit([](auto& c) { c.De_CTC_Type = 0; }) << 8 << "None";
    QTest::newRow("decode type 3") << Edit([](auto& c) { c.De_CTC_Type = 3; }) << 8 << "None";
    QTest::newRow("CTCSS 50") << Edit([](auto& c) { c.De_CTC_Type = 1; c.De_CTCSS = 50; }) << 8 << "254.1";
    // Indexes 51, 52 and -1 all show 62.5, while 50 still has its own value.
    QTest::newRow("CTCSS 51") << Edit([](auto& c) { c.De_CTC_Type = 1; c.De_CTCSS = 51; }) << 8 << "62.5";
    QTest::newRow("CTCSS 52") << Edit([](auto& c) { c.De_CTC_Type = 1; c.De_CTCSS = 52; }) << 8 << "62.5";
    QTest::newRow("CTCSS -1") << Edit([](auto& c) { c.En_CTC_Type = 1; c.En_CTCSS = -1; }) << 9 << "62.5";
    QTest::newRow("DCS 19") << Edit([](auto& c) { c.De_CTC_Type = 2; c.De_CDCSS = 19; }) << 8 << "D023N";
    QTest::newRow("DCS 19 inverted")
        << Edit([](auto& c) { c.De_CTC_Type = 2; c.De_CDCSS = 19; c.De_CDCSS_Inv = 1; }) << 8 << "D023I";
    QTest::newRow("DCS 600 inverted 2")
        << Edit([](auto& c) { c.En_CTC_Type = 2; c.En_CDCSS = 600; c.En_CDCSS_Inv = 2; }) << 9 << "D000I";
    QTest::newRow("DCS 511") << Edit([](auto& c) { c.En_CTC_Type = 2; c.En_CDCSS = 511; }) << 9 << "D777N";
    QTest::newRow("signal none") << Edit([](auto& c) { c.OptSignal = 0; }) << 10 << "None";
    QTest::newRow("signal 4") << Edit([](auto& c) { c.OptSignal = 4; }) << 10 << "None";
    // DTMF codes are shown one above the stored value, 0 as M1 and 15 as M16; 2-tone and 5-tone
    // codes are shown as stored.
    QTest::newRow("DTMF 15") << Edit([](auto& c) { c.OptSignal = 1; c.DTMFCode = 15; }) << 10 << "DTMF M16";
    QTest::newRow("DTMF 0") << Edit([](auto& c) { c.OptSignal = 1; c.DTMFCode = 0; }) << 10 << "DTMF M1";
    QTest::newRow("2-tone 0") << Edit([](auto& c) { c.OptSignal = 2; c.TwoToneCode = 0; }) << 10 << "2tone 0";
    QTest::newRow("5-tone 7") << Edit([](auto& c) { c.OptSignal = 3; c.FiveToneCode = 7; }) << 10 << "5tone 7";
}

// Every column has one rule, applied alike by both redraws; the record keeps its stored value.
void TstChannelGridDisplay::columnRules()
{
    QFETCH(Edit, edit);
    QFETCH(int, col);
    QFETCH(QString, shown);

    test::GridFixture f;
    edit(AddChannel(3));
    // A copy of the record proves that neither redraw rewrites the record, even for out-of-range
    // values such as a step of -1.
    const core::CHDataType stored = *Channel(3);
    ui::ChannelGrid& grid = f.Show();
    QCOMPARE(grid.CellText(3, col), shown);

    grid.ReShowGrid(0, 4, 0);  // another row: column 3's text must not come from a neighbour
    // A first argument of 0 rewrites the row; oneRowRedraw shows that 1 and 2 leave column 7
    // untouched.
    grid.ReShowGrid(0, 3, 0);
    QCOMPARE(grid.CellText(3, col), shown);
    QCOMPARE(*Channel(3), stored);
}

void TstChannelGridDisplay::fixedContentAndTitle()
{
    test::GridFixture f;
    // The file name is set before Show, and the title checked below ends with it.
    core::DataFileName = QStringLiteral("/data/fleet.dat");
    ui::ChannelGrid& grid = f.Show();

    QCOMPARE(grid.windowTitle(),
             QStringLiteral("SELVOK[RV915:Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)][File:/data/fleet.dat]"));
    // Grid column numbers run one above model columns: column 0 is the row-label header, and 6 - 1
    // is the model index of the hidden relation column.
    QCOMPARE(grid.HeaderText(0), QStringLiteral("CH"));
    QCOMPARE(grid.HeaderText(1), QStringLiteral("RX Freq"));
    QCOMPARE(grid.HeaderText(8), QStringLiteral("CTCSS/DCS\nDecode"));
    QCOMPARE(grid.HeaderText(9), QStringLiteral("CTCSS/DCS\nEncode"));
    QCOMPARE(grid.HeaderText(11), QStringLiteral("More"));
    QCOMPARE(grid.HeaderText(12), QString());
    QVERIFY(grid.isColumnHidden(6 - 1));

    const QAbstractItemModel* model = grid.model();
    // 203 model rows hold the 200 memory channels labelled 0..199, then PA, PB and VFO; grid row
    // 203 is that last VFO row.
    QCOMPARE(model->rowCount(), 203);
    QCOMPARE(model->columnCount(), 12);
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
    QCOMPARE(model->headerData(199, Qt::Vertical).toString(), QStringLiteral("199"));
    QCOMPARE(model->headerData(200, Qt::Vertical).toString(), QStringLiteral("PA"));
    QCOMPARE(model->headerData(201, Qt::Vertical).toString(), QStringLiteral("PB"));
    QCOMPARE(model->headerData(202, Qt::Vertical).toString(), QStringLiteral("VFO"));
    // ">>" is written on the first, a middle and the last row, whether or not a channel is stored
    // there.
    for (int row : {1, 100, 203})
        QCOMPARE(grid.CellText(row, 11), QStringLiteral(">>"));
    // Even rows are shaded in the value columns; odd rows keep the grid's colours.
    QCOMPARE(model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(250, 250, 240));
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(platform::HeaderTextColour(grid.horizontalHeader()), QColor(0, 0, 155));
    QCOMPARE(platform::HeaderTextColour(grid.verticalHeader()), QColor(0, 0, 255));
}

// A whole redraw writes every row: rows whose channel is gone are emptied, labels and ">>" stay.
void TstChannelGridDisplay::redrawCleansRows()
{
    test::GridFixture f;
    AddChannel(1, QStringLiteral("145"));
    AddChannel(2, QStringLiteral("146"));
    AddChannel(core::CHNoVFO, QStringLiteral("150"));
    ui::ChannelGrid& grid = f.Show();
    QCOMPARE(grid.CellText(2, 1), QStringLiteral("146.00000"));
    QCOMPARE(grid.CellText(203, 1), QStringLiteral("150.00000"));

    // The channel is removed behind the grid's back; only the whole redraw that follows may clear
    // its row.
    core::DeleteCH(2);
    grid.ReShowListByData();
    for (int col = 1; col <= 10; ++col)
        QCOMPARE(grid.CellText(2, col), QString());
    QCOMPARE(grid.CellText(2, 11), QStringLiteral(">>"));
    QCOMPARE(grid.CellText(1, 1), QStringLiteral("145.00000"));

    // After the table is reset, every row from 1 to 203, PA, PB and VFO included, must come back
    // empty, not just rows that held channels.
    core::ResetChannelTable();
    grid.ReShowListByData();
    for (int row = 1; row <= 203; ++row)
        QVERIFY2(grid.CellText(row, 1).isEmpty() && grid.CellText(row, 7).isEmpty(), qPrintable(QString::number(row)));
}

void TstChannelGridDisplay::oneRowRedraw()
{
    test::GridFixture f;
    AddChannel(4).TxPower = 2;
    ui::ChannelGrid& grid = f.Show();

    // The record changes without a redraw, so the cell keeps "Low" until a redraw with first
    // argument 0.
    Channel(4)->TxPower = 1;
    grid.ReShowGrid(1, 4, 0);
    grid.ReShowGrid(2, 4, 0);
    QCOMPARE(grid.CellText(4, 7), QStringLiteral("Low"));
    grid.ReShowGrid(0, 4, 0);
    QCOMPARE(grid.CellText(4, 7), QStringLiteral("Middle"));

    core::DeleteCH(4);
    grid.ReShowGrid(0, 4, 0);
    QCOMPARE(grid.CellText(4, 1), QString());
    QCOMPARE(grid.CellText(4, 7), QString());
    QCOMPARE(grid.CellText(4, 11), QStringLiteral(">>"));
    // Rows 0 and 204 lie outside 1..203; the test only requires that these calls return without
    // effect.
    grid.ReShowGrid(0, 0, 0);    // no such row: nothing happens
    grid.ReShowGrid(0, 204, 0);
}

// The step list is the band's: a band change (open, read, model dialog) ends in a whole redraw,
// which rebuilds the list, so cells and the step editor agree with the new band.
void TstChannelGridDisplay::stepListFollowsBand()
{
    test::GridFixture f;
    AddChannel(1).StepIndex = 0;
    ui::ChannelGrid& grid = f.Show();
    QComboBox* steps = f.List("ComboStep");
    // Ten entries belong to the fixture's starting band, so step index 0 shows 2.5K.
    QCOMPARE(steps->count(), 10);
    QCOMPARE(grid.CellText(1, 4), QStringLiteral("2.5K"));

    core::BandCode = 1;
    core::BandText = core::GetBandText(1);
    // The band change must succeed before the whole redraw rebuilds the step list from the new
    // band.
    QVERIFY(core::SetFreLimitByBand());
    grid.ReShowListByData();
    QCOMPARE(steps->count(), 9);
    QCOMPARE(steps->itemText(0), QStringLiteral("5K"));
    // StepIndex still holds 0; it indexes the band's list, so the same record now shows 5K.
    QCOMPARE(grid.CellText(1, 4), QStringLiteral("5K"));
    QVERIFY(grid.windowTitle().contains(core::BandText));
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TstChannelGridDisplay)
#include "tst_channel_grid_display.moc"
