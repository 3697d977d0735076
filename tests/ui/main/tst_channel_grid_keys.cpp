// Keys of the channel grid: what each in-cell text editor takes, and the channel clipboard keys.
// Neither ever touches the system clipboard.
#include "core/channel_clipboard.h"
#include "core/data_file.h"
#include "core/data_file_hooks.h"
#include "support/type_text.h"
#include "tests/ui/main/grid_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

using namespace zv;
using zv::test::AddChannel;
using zv::test::Channel;
using zv::test::RxOf;

class TstChannelGridKeys : public QObject {
    Q_OBJECT

private slots:
    void textEditorFilters_data();
    void textEditorFilters();
    void pastedAndDroppedTextIsFiltered();
    void clipboardKeys_data();
    void clipboardKeys();
    void newDataClearsPasteFlag();
    void cutRepointsReferences();
    void gridKeysStayOffSystemClipboard();
    void editorKeysNeverReachTheGrid();
};

namespace {
const QString kSentinel = QStringLiteral("system clipboard");
}  // namespace

// Each editor starts from "12" (frequencies) or "Ab" (name) with the cursor at the end; steps are
// typed text, or "^C", "^V", "^X", "^A^C" (select all, then copy) and "ime:<text>" for the
// committed text of an input method.
void TstChannelGridKeys::textEditorFilters_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");

    for (const char* box : {"TextFreRx", "TextFreTx"}) {
        const QString name = QString::fromLatin1(box);
        QTest::addRow("%s digits and point", box) << name << QStringList{"3.5"} << "123.5";
        QTest::addRow("%s letters", box) << name << QStringList{"a3Bz"} << "123";
        QTest::addRow("%s backslash tilde space", box) << name << QStringList{"\\~ -+"} << "12";
        QTest::addRow("%s above 127", box) << name << QStringList{QStringLiteral("\u00e9\u4e2d4")} << "124";
        QTest::addRow("%s tenth character", box) << name << QStringList{"3456789012"} << "123456789";
        QTest::addRow("%s ctrl keys", box) << name << QStringList{"^V", "^A", "^X", "^C"} << "12";
        QTest::addRow("%s input method", box) << name << QStringList{QStringLiteral("ime:\u4e2d.5x")} << "12.5";
    }
    const QString name = QStringLiteral("TextName");
    QTest::newRow("name letters and signs") << name << QStringList{"c-1"} << "Abc-1";
    QTest::newRow("name backslash and tilde") << name << QStringList{"\\x~y"} << "Abxy";
    QTest::newRow("name above 127") << name << QStringList{QStringLiteral("\u00e9\u00fc")} << "Ab";
    QTest::newRow("name eighth character") << name << QStringList{"cdefgh"} << "Abcdefg";
    QTest::newRow("name ctrl keys") << name << QStringList{"^V", "^A", "^X", "^C"} << "Ab";
    QTest::newRow("name backspace passes") << name << QStringList{"\b"} << "A";
    QTest::newRow("name input method") << name << QStringList{QStringLiteral("ime:\u540dZ~")} << "AbZ";
}

void TstChannelGridKeys::textEditorFilters()
{
    QFETCH(QString, editor);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);

    test::GridFixture f;
    AddChannel(1);
    f.Show();
    QGuiApplication::clipboard()->setText(kSentinel);
    const int col = editor == QLatin1String("TextFreRx") ? 1 : editor == QLatin1String("TextFreTx") ? 2 : 3;
    f.Open(1, col);
    QLineEdit* box = f.Text(editor.toLatin1().constData());
    QVERIFY(box->isVisible());
    box->setText(col == 3 ? QStringLiteral("Ab") : QStringLiteral("12"));

    for (const QString& step : steps) {
        if (step == QLatin1String("^A"))
            box->selectAll();
        else if (step.startsWith(QLatin1Char('^')))
            QTest::keyClick(box, step.at(1).toLatin1(), Qt::ControlModifier);
        else if (step.startsWith(QLatin1String("ime:"))) {
            QInputMethodEvent event;
            event.setCommitString(step.mid(4));
            QCoreApplication::sendEvent(box, &event);
        } else if (step == QLatin1String("\b"))
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            test::TypeText(box, step);
    }
    QCOMPARE(box->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);
}

// Text that arrives without typing (the context menu's paste) keeps only what typing could give.
void TstChannelGridKeys::pastedAndDroppedTextIsFiltered()
{
    test::GridFixture f;
    AddChannel(1);
    f.Show();
    f.Open(1, 1);
    QLineEdit* rx = f.Text("TextFreRx");
    rx->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("1a4\u00b75.5"));
    rx->paste();
    QCOMPARE(rx->text(), QStringLiteral("145.5"));

    f.Open(1, 3);
    QLineEdit* name = f.Text("TextName");
    name->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("N\\or~\u00e9h"));
    name->paste();
    QCOMPARE(name->text(), QStringLiteral("Norh"));
}

// Rows 1 and 2 hold channels at 145 and 146 MHz, rows 3..5 are empty. Steps: a modifier prefix
// ("^" Ctrl, "^+" Ctrl+Shift, "^!" Ctrl+Alt, "" none), the letter and the row. The result gives
// the RX text of rows 1..5, "-" for an empty row.
void TstChannelGridKeys::clipboardKeys_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("rows");

    QTest::newRow("paste before any copy") << QStringList{"^V3", "^V1"} << "145 146 - - -";
    QTest::newRow("copy and paste") << QStringList{"^C1", "^V3"} << "145 146 145 - -";
    QTest::newRow("copy of an empty row deletes on paste") << QStringList{"^C4", "^V2"} << "145 - - - -";
    QTest::newRow("cut and paste moves") << QStringList{"^X2", "^V5"} << "145 - - - 146";
    QTest::newRow("paste on many rows") << QStringList{"^C2", "^V3", "^V4", "^V5"} << "145 146 146 146 146";
    QTest::newRow("paste over a channel") << QStringList{"^C2", "^V1"} << "146 146 - - -";
    QTest::newRow("ctrl shift") << QStringList{"^+C1", "^+V3", "^+X2"} << "145 146 - - -";
    QTest::newRow("ctrl alt") << QStringList{"^C1", "^!V3", "^!X2"} << "145 146 - - -";
    QTest::newRow("other ctrl keys") << QStringList{"^B1", "^D2", "^Z2"} << "145 146 - - -";
    QTest::newRow("without ctrl") << QStringList{"^C1", "V3", "X2"} << "145 146 - - -";
    QTest::newRow("caps lock letter") << QStringList{"^c1", "^v4"} << "145 146 - 145 -";
}

void TstChannelGridKeys::clipboardKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, rows);

    test::GridFixture f;
    AddChannel(1, QStringLiteral("145"));
    AddChannel(2, QStringLiteral("146")).CHName = QStringLiteral("Two    ");
    ui::ChannelGrid& grid = f.Show();
    QGuiApplication::clipboard()->setText(kSentinel);

    for (QString step : steps) {
        Qt::KeyboardModifiers modifiers;
        if (step.startsWith(QLatin1Char('^'))) {
            modifiers |= Qt::ControlModifier;
            step.remove(0, 1);
        }
        if (step.startsWith(QLatin1Char('+')) || step.startsWith(QLatin1Char('!'))) {
            modifiers |= step.startsWith(QLatin1Char('+')) ? Qt::ShiftModifier : Qt::AltModifier;
            step.remove(0, 1);
        }
        const char letter = step.at(0).toLatin1();
        grid.SetCurrentCell(step.mid(1).toInt(), 4);
        grid.setFocus();
        QTest::keyClick(&grid, letter, modifiers);
    }

    QStringList shown;
    for (int row = 1; row <= 5; ++row) {
        const QString rx = RxOf(row);
        QCOMPARE(grid.CellText(row, 1), rx);  // the row was redrawn
        shown << (rx.isEmpty() ? QStringLiteral("-") : rx.left(3));
        if (!rx.isEmpty())
            QCOMPARE(Channel(row)->CHNo, int16_t(row));
    }
    QCOMPARE(shown.join(QLatin1Char(' ')), rows);
    QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);
    QCOMPARE(grid.OpenEditor(), nullptr);
}

void TstChannelGridKeys::newDataClearsPasteFlag()
{
    test::GridFixture f;
    AddChannel(1);
    ui::ChannelGrid& grid = f.Show();
    grid.SetCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ui::CHClipFilled[0], int16_t(-1));

    core::DataHooks().ClearChannelClipFlags();  // what new data does
    QCOMPARE(ui::CHClipFilled[0], int16_t(0));
    QCOMPARE(core::CHClip.Used, int16_t(1));
    grid.SetCurrentCell(3, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!Channel(3));
}

void TstChannelGridKeys::cutRepointsReferences()
{
    test::GridFixture f;
    AddChannel(1);
    AddChannel(2);
    core::RadioData.FunData.Scan.PriorityCH2 = 2;
    ui::ChannelGrid& grid = f.Show();
    grid.SetCurrentCell(2, 6 + 1);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!Channel(2));
    QCOMPARE(int(core::RadioData.FunData.Scan.PriorityCH2), 1);
}

// The view's own copy key (Ctrl+Insert as well as Ctrl+C) never puts a cell on the system
// clipboard, and a clipboard key first commits an open editor of that table.
void TstChannelGridKeys::gridKeysStayOffSystemClipboard()
{
    test::GridFixture f;
    AddChannel(1);
    ui::ChannelGrid& grid = f.Show();
    QGuiApplication::clipboard()->setText(kSentinel);
    grid.SetCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);

    f.Open(1, 3);
    QTest::keyClicks(f.Text("TextName"), QStringLiteral("Copied"));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(core::CHClip.CHName, QStringLiteral("Copied "));
}

// A key that an open editor does not use must not fall through to the grid behind it: an arrow or
// page key in a text box would move the grid's cursor and close the editor, a clipboard key in a
// list would paste over or cut the channel being edited.
void TstChannelGridKeys::editorKeysNeverReachTheGrid()
{
    test::GridFixture f;
    AddChannel(1, QStringLiteral("145"));
    AddChannel(2, QStringLiteral("146"));
    ui::ChannelGrid& grid = f.Show();
    grid.SetCurrentCell(1, 1);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);

    for (const char* name : {"ComboPower", "ComboDe_CTC_Type"}) {
        f.Open(2, QLatin1String(name) == QLatin1String("ComboPower") ? 7 : 8);
        QComboBox* list = f.List(name);
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(RxOf(2), QStringLiteral("146.00000"));
        QCOMPARE(grid.OpenEditor(), list);
    }

    f.Open(2, 3);
    QLineEdit* name = f.Text("TextName");
    QTest::keyClick(name, Qt::Key_Down);
    QTest::keyClick(name, Qt::Key_PageDown);
    QCOMPARE(grid.OpenEditor(), name);
    QCOMPARE(grid.CurrentRow(), 2);
}

QTEST_MAIN(TstChannelGridKeys)
#include "tst_channel_grid_keys.moc"
