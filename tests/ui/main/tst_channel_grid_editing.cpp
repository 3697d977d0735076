// In-cell editing: the RX cell creates, moves and deletes channels; the other editors open on
// channels only; lists store each pick; an open editor is committed to its own channel.
#include "core/channel_fields.h"
#include "core/code_helpers.h"
#include "tests/ui/main/grid_fixture.h"

#include <QAbstractItemView>
#include <QSignalSpy>

using namespace zv;
using zv::test::AddChannel;
using zv::test::Channel;
using zv::test::RxOf;

class TstChannelGridEditing : public QObject {
    Q_OBJECT

private slots:
    void rxEdits_data();
    void rxEdits();
    void rxDeleteRepointsReferences();
    void vfoCannotBeEmptied();
    void txEdits_data();
    void txEdits();
    void redirectToRxCell_data();
    void redirectToRxCell();
    void nameGoesToTheChannelBeingEdited();
    void listsStoreTheItemTheyOpenOn();
    void toneEditorOpeningStoresNothing();
    void toneTypePickOpensValueList();
    void toneTypeEnter();
    void listKeys();
    void dialogColumnAndColumnsWithoutEditor();
    void doubleClickLeavesEditorOpen();
    void openEditorCommittedBeforeTableChanges();
};

// Typing into the RX editor of row 5 (empty or holding 145 MHz) and pressing Enter.
void TstChannelGridEditing::rxEdits_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rxAfter");  // empty: no channel
    QTest::addColumn<QString>("box");      // a message box expected

    QTest::newRow("create") << false << "145.5" << "145.50000" << "";
    QTest::newRow("create aligned") << false << "145.0013" << "145.00000" << "";
    QTest::newRow("create clamped") << false << "999" << "173.99750" << "out of range";
    QTest::newRow("empty stays empty") << false << "" << "" << "";
    QTest::newRow("change") << true << "146.025" << "146.02500" << "";
    QTest::newRow("delete") << true << "" << "" << "";
    QTest::newRow("lone point refused") << true << "." << "145.00000" << "Not IsNumeric";
    QTest::newRow("two points refused") << true << "1.2.3" << "145.00000" << "Not IsNumeric";
    QTest::newRow("lone point on empty row") << false << "." << "" << "Not IsNumeric";
}

void TstChannelGridEditing::rxEdits()
{
    QFETCH(bool, existing);
    QFETCH(QString, typed);
    QFETCH(QString, rxAfter);
    QFETCH(QString, box);

    test::GridFixture f;
    if (existing)
        AddChannel(5, QStringLiteral("145"));
    ui::ChannelGrid& grid = f.Show();
    if (!box.isEmpty())
        f.boxes.expect(box);

    f.Open(5, 1);
    QLineEdit* rx = f.Text("TextFreRx");
    QVERIFY(rx->isVisible());
    QCOMPARE(rx->geometry(), grid.CellRect(5, 1));
    QCOMPARE(rx->selectedText(), existing ? QStringLiteral("145.00000") : QString());
    QTest::keyClick(rx, Qt::Key_Backspace);
    QTest::keyClicks(rx, typed);
    QTest::keyClick(rx, Qt::Key_Return);

    QVERIFY(rx->isHidden());
    QCOMPARE(RxOf(5), rxAfter);
    QCOMPARE(grid.CellText(5, 1), rxAfter);
    QCOMPARE(core::CurCHNo, int16_t(5));
    if (!rxAfter.isEmpty())
        QCOMPARE(Channel(5)->Used, int16_t(1));
}

void TstChannelGridEditing::rxDeleteRepointsReferences()
{
    test::GridFixture f;
    AddChannel(1);
    AddChannel(7);
    AddChannel(3);
    core::RadioData.FunData.Scan.PriorityCH1 = 7;
    core::RadioData.FunData.Alert.AlarmCH = 7;
    ui::ChannelGrid& grid = f.Show();

    f.Open(7, 1);
    f.Text("TextFreRx")->clear();
    QTest::keyClick(f.Text("TextFreRx"), Qt::Key_Return);
    QVERIFY(!Channel(7));
    QCOMPARE(grid.CellText(7, 1), QString());
    // The last memory channel in table order takes the references.
    QCOMPARE(int(core::RadioData.FunData.Scan.PriorityCH1), 3);
    QCOMPARE(int(core::RadioData.FunData.Alert.AlarmCH), 3);
}

void TstChannelGridEditing::vfoCannotBeEmptied()
{
    test::GridFixture f;
    AddChannel(core::CHNoVFO, QStringLiteral("155"));
    ui::ChannelGrid& grid = f.Show();
    f.boxes.expect(QStringLiteral("VFO can't be null!"));

    f.Open(core::CHNoVFO, 1);
    f.Text("TextFreRx")->clear();
    QTest::keyClick(f.Text("TextFreRx"), Qt::Key_Return);
    QCOMPARE(RxOf(core::CHNoVFO), QStringLiteral("155.00000"));
    QCOMPARE(grid.CellText(core::CHNoVFO, 1), QStringLiteral("155.00000"));
}

void TstChannelGridEditing::txEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("box");

    QTest::newRow("offset up") << "145.6" << "145.60000" << "";
    QTest::newRow("offset down") << "144.4" << "144.40000" << "";
    QTest::newRow("emptied keeps the old TX") << "" << "145.00000" << "";
    QTest::newRow("lone point keeps the old TX") << "." << "145.00000" << "Not IsNumeric";
    QTest::newRow("clamped") << "100" << "136.00000" << "out of range";
}

void TstChannelGridEditing::txEdits()
{
    QFETCH(QString, typed);
    QFETCH(QString, tx);
    QFETCH(QString, box);

    test::GridFixture f;
    AddChannel(2, QStringLiteral("145"));
    ui::ChannelGrid& grid = f.Show();
    if (!box.isEmpty())
        f.boxes.expect(box);

    f.Open(2, 2);
    QLineEdit* editor = f.Text("TextFreTx");
    QVERIFY(editor->isVisible());
    editor->clear();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(editor->isHidden());
    QCOMPARE(grid.CellText(2, 2), tx);
    QCOMPARE(RxOf(2), QStringLiteral("145.00000"));
}

void TstChannelGridEditing::redirectToRxCell_data()
{
    QTest::addColumn<int>("col");
    for (int col : {2, 3, 4, 5, 7, 8, 9, 10})
        QTest::newRow(qPrintable(QStringLiteral("column %1").arg(col))) << col;
}

// Every editor but the RX one needs the row's RX frequency: on an empty row the cursor moves to
// the RX cell and its editor opens there.
void TstChannelGridEditing::redirectToRxCell()
{
    QFETCH(int, col);
    test::GridFixture f;
    ui::ChannelGrid& grid = f.Show();

    f.Open(9, col);
    QCOMPARE(grid.CurrentRow(), 9);
    QCOMPARE(grid.CurrentCol(), 1);
    QCOMPARE(grid.OpenEditor(), f.Text("TextFreRx"));
    QCOMPARE(f.Text("TextFreRx")->text(), QString());
    QCOMPARE(ui::CurGridCol, int16_t(1));
    QCOMPARE(core::UsedCHCount(), 0);
}

void TstChannelGridEditing::nameGoesToTheChannelBeingEdited()
{
    test::GridFixture f;
    AddChannel(1);
    AddChannel(2);
    ui::ChannelGrid& grid = f.Show();

    f.Open(1, 3);
    QLineEdit* name = f.Text("TextName");
    QTest::keyClicks(name, QStringLiteral("Alpha"));
    // A click on another row closes the editor and stores into channel 1, not 2.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(2, 5).center());
    QVERIFY(name->isHidden());
    QCOMPARE(grid.CurrentRow(), 2);
    QCOMPARE(Channel(1)->CHName, QStringLiteral("Alpha  "));
    QCOMPARE(grid.CellText(1, 3), QStringLiteral("Alpha"));
    QCOMPARE(grid.CellText(2, 3), QString());
}

// The step, bandwidth, power and signalling lists open on the item the cell shows and store it:
// a stored value with an item of its own stays, one past the list becomes the item shown.
void TstChannelGridEditing::listsStoreTheItemTheyOpenOn()
{
    test::GridFixture f;
    core::CHDataType& ch = AddChannel(1);
    ch.Bandwidth = 3;
    ch.TxPower = 5;
    ch.OptSignal = 1;
    ch.DTMFCode = 4;
    ch.StepIndex = 3;
    ui::ChannelGrid& grid = f.Show();

    f.Open(1, 5);
    QCOMPARE(f.List("ComboWN")->currentText(), QStringLiteral("12.5KHz"));
    QCOMPARE(Channel(1)->Bandwidth, int16_t(2));
    f.Open(1, 7);
    QVERIFY(f.List("ComboWN")->isHidden());
    QCOMPARE(f.List("ComboPower")->currentText(), QStringLiteral("High"));
    QCOMPARE(Channel(1)->TxPower, int16_t(0));
    f.Open(1, 10);
    QCOMPARE(f.List("ComboOptSig")->currentText(), QStringLiteral("DTMF"));
    QCOMPARE(Channel(1)->OptSignal, int16_t(1));
    QCOMPARE(Channel(1)->DTMFCode, int16_t(4));
    f.Open(1, 4);
    QCOMPARE(f.List("ComboStep")->currentText(), QStringLiteral("8.33K"));
    QCOMPARE(Channel(1)->StepIndex, int16_t(3));

    // Each pick is stored at once and the row redrawn; the list stays open.
    test::GridFixture::Pick(f.List("ComboStep"), 5);
    QCOMPARE(Channel(1)->StepIndex, int16_t(5));
    QCOMPARE(grid.CellText(1, 4), QStringLiteral("12.5K"));
    QVERIFY(f.List("ComboStep")->isVisible());
    QTest::keyClick(f.List("ComboStep"), Qt::Key_Return);
    QVERIFY(f.List("ComboStep")->isHidden());
    QCOMPARE(grid.OpenEditor(), nullptr);
}

void TstChannelGridEditing::toneEditorOpeningStoresNothing()
{
    test::GridFixture f;
    core::CHDataType& ch = AddChannel(1);
    ch.De_CTC_Type = 1;
    ch.En_CTC_Type = 5;  // no item of its own
    const core::CHDataType before = ch;
    f.Show();

    f.Open(1, 8);
    QComboBox* type = f.List("ComboDe_CTC_Type");
    QVERIFY(type->isVisible());
    QCOMPARE(type->currentText(), QStringLiteral("CTCSS"));
    QVERIFY(f.List("ComboDe_CTCSS")->isHidden());
    f.Open(1, 9);
    QCOMPARE(f.List("ComboEn_CTC_Type")->currentText(), QStringLiteral("None"));
    QCOMPARE(*Channel(1), before);
}

// A type picked with the drop-down closed stores the type and puts the value list in its place,
// on the channel's stored code; a pick there stores the value.
void TstChannelGridEditing::toneTypePickOpensValueList()
{
    test::GridFixture f;
    core::CHDataType& ch = AddChannel(1);
    ch.De_CDCSS = 19;
    ch.De_CDCSS_Inv = 1;
    ui::ChannelGrid& grid = f.Show();

    f.Open(1, 8);
    QComboBox* type = f.List("ComboDe_CTC_Type");
    const QRect place = type->geometry();
    test::GridFixture::Pick(type, 2);
    QCOMPARE(Channel(1)->De_CTC_Type, int16_t(2));
    QVERIFY(type->isHidden());
    QComboBox* dcs = f.List("ComboDe_CDCSS");
    QVERIFY(dcs->isVisible());
    QCOMPARE(dcs->geometry().topLeft(), place.topLeft());
    QCOMPARE(dcs->currentIndex(), 531);
    QCOMPARE(dcs->currentText(), QStringLiteral("D023I"));
    QCOMPARE(grid.CellText(1, 8), QStringLiteral("D023I"));

    test::GridFixture::Pick(dcs, 20);
    QCOMPARE(Channel(1)->De_CDCSS, int16_t(20));
    QCOMPARE(Channel(1)->De_CDCSS_Inv, int16_t(0));
    QCOMPARE(grid.CellText(1, 8), QStringLiteral("D024N"));

    // The encode side with CTCSS.
    f.Open(1, 9);
    QVERIFY(dcs->isHidden());
    test::GridFixture::Pick(f.List("ComboEn_CTC_Type"), 1);
    QComboBox* ctcss = f.List("ComboEn_CTCSS");
    QVERIFY(ctcss->isVisible());
    test::GridFixture::Pick(ctcss, 50);
    QCOMPARE(Channel(1)->En_CTC_Type, int16_t(1));
    QCOMPARE(Channel(1)->En_CTCSS, int16_t(50));
    QCOMPARE(grid.CellText(1, 9), QStringLiteral("254.1"));
    QTest::keyClick(ctcss, Qt::Key_Return);
    QVERIFY(ctcss->isHidden());
    QVERIFY(grid.hasFocus());
}

void TstChannelGridEditing::toneTypeEnter()
{
    test::GridFixture f;
    core::CHDataType& ch = AddChannel(1);
    ch.De_CTC_Type = 1;
    ch.De_CTCSS = 20;
    AddChannel(2).De_CTC_Type = 0;
    ui::ChannelGrid& grid = f.Show();

    f.Open(1, 8);
    QTest::keyClick(f.List("ComboDe_CTC_Type"), Qt::Key_Return);
    QVERIFY(f.List("ComboDe_CTC_Type")->isHidden());
    QVERIFY(f.List("ComboDe_CTCSS")->isVisible());
    QCOMPARE(f.List("ComboDe_CTCSS")->currentText(), QStringLiteral("127.3"));

    f.Open(2, 8);
    QTest::keyClick(f.List("ComboDe_CTC_Type"), Qt::Key_Return);
    QCOMPARE(grid.OpenEditor(), nullptr);
    QVERIFY(grid.hasFocus());
    QCOMPARE(Channel(2)->De_CTC_Type, int16_t(0));
}

// Arrow keys (Left as Up, Right as Down) step a closed plain list and store each step; on a tone
// list they open the drop-down, step in it and store nothing; a letter that selects a tone type
// without opening it goes on to the values.
void TstChannelGridEditing::listKeys()
{
    test::GridFixture f;
    core::CHDataType& ch = AddChannel(1);
    ch.De_CTC_Type = 1;
    ui::ChannelGrid& grid = f.Show();

    f.Open(1, 7);
    QTest::keyClick(f.List("ComboPower"), Qt::Key_Down);
    QCOMPARE(Channel(1)->TxPower, int16_t(1));
    QCOMPARE(grid.CellText(1, 7), QStringLiteral("Middle"));
    QTest::keyClick(f.List("ComboPower"), Qt::Key_Right);
    QCOMPARE(Channel(1)->TxPower, int16_t(2));
    QTest::keyClick(f.List("ComboPower"), Qt::Key_Left);
    QCOMPARE(Channel(1)->TxPower, int16_t(1));
    QCOMPARE(grid.OpenEditor(), f.List("ComboPower"));

    f.Open(1, 8);
    QComboBox* type = f.List("ComboDe_CTC_Type");
    QTest::keyClick(type, Qt::Key_Down);
    QVERIFY(type->view()->isVisible());
    QCOMPARE(type->view()->currentIndex().row(), 2);  // the opening key also took its step
    QCOMPARE(Channel(1)->De_CTC_Type, int16_t(1));
    type->hidePopup();

    QTest::keyClick(type, Qt::Key_D);
    QCOMPARE(Channel(1)->De_CTC_Type, int16_t(2));
    QVERIFY(f.List("ComboDe_CDCSS")->isVisible());
    QCOMPARE(grid.CellText(1, 8), QStringLiteral("D000N"));
}

void TstChannelGridEditing::dialogColumnAndColumnsWithoutEditor()
{
    test::GridFixture f;
    AddChannel(1);
    ui::ChannelGrid& grid = f.Show();
    QSignalSpy asked(&grid, &ui::ChannelGrid::ChannelDialogRequested);

    f.Open(1, 3);
    QTest::keyClicks(f.Text("TextName"), QStringLiteral("Pat"));
    f.Open(40, 11);  // an empty row too
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), 40);
    QCOMPARE(core::CurCHNo, int16_t(40));
    QCOMPARE(Channel(1)->CHName, QStringLiteral("Pat    "));
    QCOMPARE(grid.OpenEditor(), nullptr);

    f.Open(1, 7);
    f.Open(1, 12);  // only closes the open editor
    QCOMPARE(grid.OpenEditor(), nullptr);
    grid.MSFlexGrid1_DblClick(1);  // another grid: nothing
    QCOMPARE(asked.count(), 1);
}

// The release that ends a double click must not close the editor it opened.
void TstChannelGridEditing::doubleClickLeavesEditorOpen()
{
    test::GridFixture f;
    AddChannel(6);
    ui::ChannelGrid& grid = f.Show();

    const QPoint at = grid.CellRect(6, 3).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QLineEdit* name = f.Text("TextName");
    QVERIFY(name->isVisible());
    QVERIFY(name->hasFocus());
    QCOMPARE(grid.CurrentRow(), 6);
    QCOMPARE(ui::CurGridCol, int16_t(3));
}

// An editor's text belongs to the table it was opened on: the main window commits it before a
// command that reads or replaces the table; an editor still open when the table is replaced is
// closed without storing into the new data.
void TstChannelGridEditing::openEditorCommittedBeforeTableChanges()
{
    test::GridFixture f;
    AddChannel(1);
    ui::ChannelGrid& grid = f.Show();

    f.Open(1, 3);
    QTest::keyClicks(f.Text("TextName"), QStringLiteral("Kept"));
    grid.CommitOpenEditor();
    QCOMPARE(Channel(1)->CHName, QStringLiteral("Kept   "));
    QCOMPARE(grid.OpenEditor(), nullptr);

    f.Open(1, 3);
    f.Text("TextName")->clear();
    QTest::keyClicks(f.Text("TextName"), QStringLiteral("Lost"));
    core::ResetChannelTable();
    AddChannel(1, QStringLiteral("150"));
    grid.ReShowListByData();
    QCOMPARE(grid.OpenEditor(), nullptr);
    f.Open(2, 1);
    grid.CommitOpenEditor();
    QCOMPARE(core::TrimFixStr(Channel(1)->CHName), QString());
    QCOMPARE(core::UsedCHCount(), 1);
}

QTEST_MAIN(TstChannelGridEditing)
#include "tst_channel_grid_editing.moc"
