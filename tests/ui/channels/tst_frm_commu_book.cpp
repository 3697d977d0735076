// The communication book dialog: its grid and cell editor, OK and Cancel, import and export.
#include <QtTest>

#include "core/code_helpers.h"
#include "core/commu_book_cell.h"
#include "core/commu_book_file.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/forms/context_help.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "ui/channels/commu_book_grid.h"
#include "ui/channels/frm_commu_book.h"

#include <QClipboard>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace zv;
using core::CommuBookType;
using core::kBookIDColumn;
using core::kBookNameColumn;
using ui::FrmCommuBook;

namespace {

// Fills entry n through core::BookCellField with each field's column constant, so the test data
// takes the stored form of that column instead of the raw text.
void SetEntry(CommuBookType& book, int n, const QString& id, const QString& name)
{
    book[size_t(n)].ID = core::BookCellField(kBookIDColumn, id);
    book[size_t(n)].Name = core::BookCellField(kBookNameColumn, name);
}

// Entries 0..3 out of order by ID, the rest empty.
CommuBookType UnsortedBook()
{
    CommuBookType book;
    // Every entry starts from the default, so only entries 0..3 differ. The remaining entries are
    // the empty ones that each sorted result below leaves after "EMPTY".
    core::InitCommuBookData(book);
    SetEntry(book, 0, QStringLiteral("300"), QStringLiteral("C"));
    SetEntry(book, 1, QStringLiteral("100"), QStringLiteral("A"));
    // Entry 2 has a name but no ID. In every sorted result below it ranks after the three IDs.
    SetEntry(book, 2, QString(), QStringLiteral("EMPTY"));
    SetEntry(book, 3, QStringLiteral("200"), QStringLiteral("B"));
    return book;
}

// Reads the first count names through core::TrimFixStr, so the expected lists hold plain text
// rather than the bytes the stored field carries (see commitStoresTheField).
QStringList Names(const CommuBookType& book, int count)
{
    QStringList names;
    for (int n = 0; n < count; ++n)
        names << core::TrimFixStr(book[size_t(n)].Name);
    return names;
}

// After a sort the dialog renumbers: each entry must hold its own position as Index, 0 for the
// first.
void CheckIndexes(const CommuBookType& book)
{
    for (int n = 0; n < core::kCommuBookCount; ++n)
        QCOMPARE(book[size_t(n)].Index, int16_t(n));
}

// Opens the editor on a cell as the keyboard or a click does.
void OpenCell(FrmCommuBook& form, int row, int col)
{
    // SetCell moves the grid's current cell. The checks confirm the form followed it into
    // CurBookEditRow and CurBookEditCol and showed the editor. Grid row r holds entry r - 1, since
    // row 0 is the heading.
    form.MSFlexGrid1->SetCell(row, col);
    QCOMPARE(form.CurBookEditRow, int16_t(row));
    QCOMPARE(form.CurBookEditCol, int16_t(col));
    QVERIFY(!form.Text1->isHidden());
}

void Type(FrmCommuBook& form, const QString& text)
{
    // Selecting all first makes the keys replace the editor's text instead of adding to it, so the
    // length limit and the filter see only the new text.
    form.Text1->selectAll();
    QTest::keyClicks(form.Text1, text);
}

// The file windows answer with a path, or as if cancelled; the test counts their openings.
struct FileWindowScript {
    // An empty optional plays a cancelled window. Any path is handed back as the user's choice,
    // for opening and for saving alike.
    explicit FileWindowScript(std::optional<QString> path) : answer(std::move(path)) {}

    std::optional<QString> answer;
    // The name the dialog offered the save window. exportThenImport checks it is "new.cb" at first
    // and then the file last used.
    QString preset;
    int opened = 0;

    // The lambdas hold this, so they read answer at the moment the dialog calls them. install
    // replaces both of the form's file windows, so no real window opens.
    void install(FrmCommuBook& form)
    {
        form.BookCommonDialog.Open = [this] {
            ++opened;
            return answer;
        };
        form.BookCommonDialog.Save = [this](const QString& proposed) {
            ++opened;
            preset = proposed;
            return answer;
        };
    }
};

}  // namespace

// Each test gets a fresh TestHome and default records through init and drops the home in cleanup,
// so files and books don't carry over between tests.
class TestFrmCommuBook : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;

private slots:
    void init()
    {
        m_home = std::make_unique<test::TestHome>();
        // The language is chosen before InitMsgText so the message texts, such as "file error."
        // expected below, come out in English.
        core::SelectLanguage(core::kEnglish);
        core::InitMsgText();
        core::ResetRecords();
        core::ResetDataFile();
        // The working book starts as the default one. Tests that need data put UnsortedBook in
        // before they build the dialog.
        core::InitCommuBookData(core::RadioData.CommuBook);
    }
    void cleanup() { m_home.reset(); }

    // The report and the tests load dialogs without showing them: that changes nothing, even in a
    // book that is not in order.
    void hiddenLoadChangesNothing()
    {
        // The book is out of order on purpose: a hidden load must neither sort nor renumber it.
        core::RadioData.CommuBook = UnsortedBook();
        test::ScriptedMsgBox boxes;
        test::RecordGuard guard;
        { FrmCommuBook form; }
        // The guard reports nothing: no record differs from its state when the guard was made.
        QCOMPARE(guard.Changed(), QString());
    }

    void gridShowsTheBook_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");  // caption, import, export, headings 0..2
        QTest::newRow("English") << int(core::kEnglish)
                                 << QStringList{"Communication Book", "&Import", "&Export", "No.", "Call ID", "Name"};
        QTest::newRow("Chinese") << int(core::kChinese)
                                 << QStringList{"通讯录", "导入(&I)", "导出(&E)", "序号", "Call ID", "名称"};
    }
    void gridShowsTheBook()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        core::SelectLanguage(int16_t(language));
        CommuBookType book = UnsortedBook();
        for (auto& entry : book)
            entry.Index = 7;  // column 0 numbers the rows, whatever Index holds
        core::RadioData.CommuBook = book;
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        ui::CommuBookGrid* grid = form.MSFlexGrid1;
        QCOMPARE(QStringList({form.windowTitle(), form.CommandInput->text(), form.CommandOutput->text(),
                              grid->TextMatrix(0, 0), grid->TextMatrix(0, 1), grid->TextMatrix(0, 2)}),
                 texts);
        QCOMPARE(form.CommandOK->text(), core::GetLangText(101));
        // The +1 counts the heading row and the numbering column, which TextMatrix reaches as row
        // 0 and column 0. That gives rows 0..128 and columns 0..2.
        QCOMPARE(grid->rowCount() + 1, 129);
        QCOMPARE(grid->columnCount() + 1, 3);
        // Row 1 shows entry 0 as "0" and row 128 shows "127", although every Index is 7.
        QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("0"));
        QCOMPARE(grid->TextMatrix(128, 0), QStringLiteral("127"));
        // Row 1, column 1 is entry 0's ID "300": the grid shows the book in its stored order,
        // unsorted.
        QCOMPARE(grid->TextMatrix(1, 1), QStringLiteral("300"));
        // Row 3 is entry 2, whose ID is empty and whose name is kept.
        QCOMPARE(grid->TextMatrix(3, 1), QString());
        QCOMPARE(grid->TextMatrix(3, 2), QStringLiteral("EMPTY"));
        QCOMPARE(QList<int>({grid->ColWidth(0), grid->ColWidth(1), grid->ColWidth(2)}), QList<int>({33, 67, 100}));
        for (int col = 0; col < 3; ++col)
            QCOMPARE(grid->CellForeColor(0, col), QColor(0, 0, 155));
        QCOMPARE(grid->CellForeColor(128, 0), QColor(0, 0, 255));
        QVERIFY(form.Text1->isHidden());
        // A row and column of 0 mean no cell is being edited.
        QCOMPARE(form.CurBookEditRow, int16_t(0));
        QCOMPARE(form.CurBookEditCol, int16_t(0));
    }

    // Typed keys, and text that arrives whole, meet the column's rules and its length.
    void editorTakesTheColumnsCharacters()
    {
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        OpenCell(form, 5, kBookNameColumn);
        QCOMPARE(form.Text1->maxLength(), 7);
        // "abc\~-1 z" comes out "ABC1 Z". Letters are raised to capitals; the backslash, tilde and
        // hyphen are dropped; the digit and the space stay.
        Type(form, QStringLiteral("abc\\~-1 z"));
        QCOMPARE(form.Text1->text(), QStringLiteral("ABC1 Z"));

        form.Text1->clear();
        // paste() runs the pasted text through the same rule, so "abc" becomes "ABC". The Ctrl+V
        // key that follows leaves the text as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        form.Text1->paste();
        QCOMPARE(form.Text1->text(), QStringLiteral("ABC"));
        QTest::keyClick(form.Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.Text1->text(), QStringLiteral("ABC"));

        OpenCell(form, 5, kBookIDColumn);
        // The ID column allows 5 characters, and only digits: the letters, the space and the
        // backslash in "a \b" all drop out.
        QCOMPARE(form.Text1->maxLength(), 5);
        Type(form, QStringLiteral("a \\b"));
        QCOMPARE(form.Text1->text(), QString());
        // Text committed by an input method is filtered too: "4x2" loses its letter and becomes
        // "42".
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("4x2"));
        QCoreApplication::sendEvent(form.Text1, &composed);
        QCOMPARE(form.Text1->text(), QStringLiteral("42"));
        // Seven digits typed over the selection are cut at the limit, leaving "12345".
        Type(form, QStringLiteral("1234567"));
        QCOMPARE(form.Text1->text(), QStringLiteral("12345"));
    }

    // Moving to another cell commits the cell left, as the radio stores it.
    void commitStoresTheField_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        // The field as stored, read back as Latin-1 bytes. The ID field is 5 bytes wide and the
        // name field 7.
        QTest::addColumn<QByteArray>("stored");
        // "123" is followed by a 0 byte and a space to fill its 5 bytes, while "12345" fills all
        // five with no 0 byte.
        QTest::newRow("ID 123") << kBookIDColumn << "123" << QByteArray::fromHex("3132330020");
        QTest::newRow("ID 12345") << kBookIDColumn << "12345" << QByteArray("12345");
        // An emptied ID stores two 0 bytes then three spaces, while an emptied name stores one 0
        // byte then six spaces.
        QTest::newRow("ID emptied") << kBookIDColumn << "" << QByteArray::fromHex("0000202020");
        QTest::newRow("name AB") << kBookNameColumn << "AB" << QByteArray::fromHex("41420020202020");
        QTest::newRow("name emptied") << kBookNameColumn << "" << QByteArray::fromHex("00202020202020");
    }
    void commitStoresTheField()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        core::RadioData.CommuBook = UnsortedBook();
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        // Grid row 2 is entry 1, "100" / "A". Moving on to row 3 is what commits it.
        OpenCell(form, 2, column);
        form.Text1->clear();
        QTest::keyClicks(form.Text1, typed);
        OpenCell(form, 3, column);
        // Entry 1 of the edit copy holds the committed field, while grid row 2 shows the typed
        // text without the stored bytes.
        const core::CommuBookItemType& entry = core::CommuBookEdit[1];
        QCOMPARE((column == kBookIDColumn ? entry.ID : entry.Name).toLatin1(), stored);
        QCOMPARE(form.MSFlexGrid1->TextMatrix(2, column), typed);
        QCOMPARE(core::RadioData.CommuBook, UnsortedBook());  // only the edit copy so far
    }

    // The open cell reaches the working book through OK and the file through export, never
    // through Cancel; every way out sorts the working book.
    void openCellThenLeave_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "OK";
        QTest::newRow("export") << "export";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close";
    }
    void openCellThenLeave()
    {
        QFETCH(QString, way);
        core::RadioData.CommuBook = UnsortedBook();
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        // Both file windows answer out.cb, so an export writes there without a real window.
        FileWindowScript files{m_home->file("out.cb")};
        files.install(form);
        // The form is shown because OK, Cancel, Esc and the close box are all checked through its
        // visibility.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        OpenCell(form, 2, kBookIDColumn);  // entry 1, "100"
        Type(form, QStringLiteral("50"));

        // Export writes the open cell's text into the file but leaves the dialog open. Cancel then
        // closes it.
        if (way == QLatin1String("export")) {
            QTest::mouseClick(form.CommandOutput, Qt::LeftButton);
            QVERIFY(form.isVisible());
            const CommuBookType written = *core::ReadCommuBookFile(m_home->file("out.cb"));
            QCOMPARE(core::TrimFixStr(written[1].ID), QStringLiteral("50"));
            // The file holds the edit copy as it stands: "50" is still at position 1 with Index 1.
            QCOMPARE(written[1].Index, int16_t(1));  // unsorted, as it stands
            // A successful export records the file's path as the book file name.
            QCOMPARE(core::CommuBookFile, m_home->file("out.cb"));
            QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
        } else if (way == QLatin1String("OK")) {
            QTest::mouseClick(form.CommandOK, Qt::LeftButton);
        } else if (way == QLatin1String("Esc")) {
            // Esc goes to the editor, which has the focus, and still closes the dialog.
            QTest::keyClick(form.Text1, Qt::Key_Escape);
        } else if (way == QLatin1String("close")) {
            form.close();
        } else {
            QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
        }
        QVERIFY(!form.isVisible());
        const CommuBookType& book = core::RadioData.CommuBook;
        CheckIndexes(book);
        if (way == QLatin1String("OK")) {
            // IDs are ordered by their characters, not their values: "200" < "300" < "50" because
            // '2' < '3' < '5'. The empty ID comes last.
            QCOMPARE(Names(book, 4), QStringList({"B", "C", "A", "EMPTY"}));  // 200, 300, 50, empty
            QCOMPARE(core::TrimFixStr(book[2].ID), QStringLiteral("50"));
        } else {
            // Without OK the working book keeps its own texts, IDs 100, 200, 300 and the empty
            // one, only sorted and renumbered.
            QCOMPARE(Names(book, 4), QStringList({"A", "B", "C", "EMPTY"}));  // texts as they were, in order
            QCOMPARE(core::TrimFixStr(book[0].ID), QStringLiteral("100"));
        }
    }

    // Enter hands the keys back to the grid; an arrow then moves on and opens the next cell. The
    // editor keeps to its cell while the grid scrolls.
    void keyboardWalksTheGrid()
    {
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The grid has the focus when the dialog opens. Down moves to row 2 and opens the editor
        // there, which takes the focus.
        QCOMPARE(QApplication::focusWidget(), form.MSFlexGrid1);
        QTest::keyClick(form.MSFlexGrid1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.Text1);
        QCOMPARE(form.CurBookEditRow, int16_t(2));
        QTest::keyClicks(form.Text1, QStringLiteral("77"));
        QTest::keyClick(form.Text1, Qt::Key_Up);  // the editor's own key: the cell stays
        QCOMPARE(form.CurBookEditRow, int16_t(2));
        // Return gives the focus back to the grid without committing, so entry 1 of the default
        // book still has an empty ID.
        QTest::keyClick(form.Text1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.MSFlexGrid1);
        QCOMPARE(core::TrimFixStr(core::CommuBookEdit[1].ID), QString());  // not yet committed
        // Right moves to column 2 of the same row. That commits "77" into entry 1 and opens the
        // editor with all its text selected.
        QTest::keyClick(form.MSFlexGrid1, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form.Text1);
        QCOMPARE(core::TrimFixStr(core::CommuBookEdit[1].ID), QStringLiteral("77"));
        QCOMPARE(form.MSFlexGrid1->TextMatrix(2, 1), QStringLiteral("77"));
        QCOMPARE(form.Text1->selectedText(), form.Text1->text());

        // Scrolling by one step must not move the editor off cell (2, 2): its geometry still
        // equals that cell's rectangle.
        form.MSFlexGrid1->verticalScrollBar()->setValue(1);
        QCOMPARE(form.Text1->geometry(), form.MSFlexGrid1->CellRect(2, 2));
        // Tab from the editor returns to the grid, and Tab from the grid goes on to the import
        // button.
        QTest::keyClick(form.Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.MSFlexGrid1);
        QTest::keyClick(form.MSFlexGrid1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.CommandInput);
    }

    // F1 opens the help at the topic of the focused control: the editor's by its column, else the
    // dialog's.
    void helpFollowsTheColumn()
    {
        // A file under the help file's name is written into the test home before any F1 is
        // pressed.
        m_home->writeFile(QFileInfo(core::HelpFilePath()).fileName(), "help");
        QList<int> topics;
        const platform::HelpOpener previous =
            platform::SetHelpOpener([&topics](const QString&, int topic) { return topics << topic, true; });
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.MSFlexGrid1, Qt::Key_F1);
        QTest::keyClick(form.MSFlexGrid1, Qt::Key_Down);
        QTest::keyClick(form.Text1, Qt::Key_F1);
        QTest::keyClick(form.Text1, Qt::Key_Return);
        QTest::keyClick(form.MSFlexGrid1, Qt::Key_Right);
        QTest::keyClick(form.Text1, Qt::Key_F1);
        // The old opener is restored before QCOMPARE, so a failing comparison doesn't leave the
        // recorder installed for later tests.
        platform::SetHelpOpener(previous);
        // 3700 comes from the grid, which is the dialog's topic; 3702 from the editor in the ID
        // column; 3703 from the editor in the name column.
        QCOMPARE(topics, QList<int>({3700, 3702, 3703}));
    }

    // A click opens the editor, also on the cell that is already current.
    void clickOpensTheEditor()
    {
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ui::CommuBookGrid* grid = form.MSFlexGrid1;
        // Cell (1, 1) is the one the grid starts on, so this click lands on the current cell and
        // must still open the editor.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
        QCOMPARE(form.CurBookEditRow, int16_t(1));
        QVERIFY(!form.Text1->isHidden());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(4, 2).center());
        QCOMPARE(form.CurBookEditRow, int16_t(4));
        QCOMPARE(form.CurBookEditCol, int16_t(2));
        // The editor is laid exactly over the clicked cell.
        QCOMPARE(form.Text1->geometry(), grid->CellRect(4, 2));
    }

    // Exported, imported into another book, OK: the exported book, put in order.
    void exportThenImport()
    {
        core::RadioData.CommuBook = UnsortedBook();
        test::ScriptedMsgBox boxes;
        {
            FrmCommuBook form;
            FileWindowScript files{m_home->file("book.cb")};
            files.install(form);
            // A fresh dialog offers the save window "new.cb".
            QTest::mouseClick(form.CommandOutput, Qt::LeftButton);
            QCOMPARE(files.preset, QStringLiteral("new.cb"));
            QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
        }
        // The exported file exists with the full book's size once the first dialog is gone.
        QCOMPARE(m_home->readFile("book.cb").size(), 1792);

        // Empties the working book, so the grid can show "300" only if the import worked.
        core::InitCommuBookData(core::RadioData.CommuBook);
        FrmCommuBook form;
        FileWindowScript files{m_home->file("book.cb")};
        files.install(form);
        QTest::mouseClick(form.CommandInput, Qt::LeftButton);
        // Row 1 shows "300": the export wrote the book in its stored order, and the import puts it
        // into the grid unsorted.
        QCOMPARE(form.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("300"));
        QTest::mouseClick(form.CommandOutput, Qt::LeftButton);
        // After the import, the save window is offered the imported file's full path instead of
        // "new.cb".
        QCOMPARE(files.preset, m_home->file("book.cb"));
        QTest::mouseClick(form.CommandOK, Qt::LeftButton);
        QCOMPARE(Names(core::RadioData.CommuBook, 4), QStringList({"A", "B", "C", "EMPTY"}));
        CheckIndexes(core::RadioData.CommuBook);
    }

    void importThenCancelKeepsTheWorkingBook()
    {
        core::RadioData.CommuBook = UnsortedBook();
        CommuBookType other;
        core::InitCommuBookData(other);
        SetEntry(other, 0, QStringLiteral("9"), QStringLiteral("OTHER"));
        QVERIFY(core::WriteCommuBookFile(m_home->file("other.cb"), other));
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        FileWindowScript files{m_home->file("other.cb")};
        files.install(form);
        QTest::mouseClick(form.CommandInput, Qt::LeftButton);
        // Import replaces the whole edit copy with the file's book.
        QCOMPARE(core::CommuBookEdit, other);
        QTest::mouseClick(form.CommandCancel, Qt::LeftButton);
        // Cancel drops the imported book; the working book keeps its own texts, sorted.
        QCOMPARE(Names(core::RadioData.CommuBook, 4), QStringList({"A", "B", "C", "EMPTY"}));
        CheckIndexes(core::RadioData.CommuBook);
        // The book file name stays set to the imported file after the dialog is cancelled.
        QCOMPARE(core::CommuBookFile, m_home->file("other.cb"));  // the name outlives the dialog
    }

    // A file that is no book: "file error.", and the dialog, the edit copy, the grid, the editor
    // and the file name stay as they were; no file is made.
    void importFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        // "missing" names no file, "100 bytes" is a file too short to be a book, and the third is
        // a folder.
        QTest::newRow("missing") << "missing.cb" << QByteArray();
        QTest::newRow("100 bytes") << "short.cb" << QByteArray(100, '1');
        QTest::newRow("unreadable: a folder") << "folder.cb" << QByteArray();
    }
    void importFailureChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        if (!contents.isEmpty())
            m_home->writeFile(name, contents);
        if (name == QLatin1String("folder.cb"))
            QVERIFY(QDir(m_home->path()).mkdir(name));
        core::RadioData.CommuBook = UnsortedBook();
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        FileWindowScript files{m_home->file(name)};
        files.install(form);
        OpenCell(form, 2, kBookNameColumn);
        Type(form, QStringLiteral("TYPED"));
        // A copy of the edit copy taken before the failed import, to compare with afterwards.
        const CommuBookType edit = core::CommuBookEdit;
        // The scripted box expects "file error.", and exactly one box must be shown.
        boxes.expect(QStringLiteral("file error."));
        QTest::mouseClick(form.CommandInput, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(core::CommuBookEdit, edit);
        QCOMPARE(form.Text1->text(), QStringLiteral("TYPED"));
        QVERIFY(!form.Text1->isHidden());
        QCOMPARE(form.CurBookEditRow, int16_t(2));
        QCOMPARE(form.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("300"));
        // The book file name keeps its starting value "new.cb".
        QCOMPARE(core::CommuBookFile, QStringLiteral("new.cb"));
        // Only the missing name stays missing. The short file and the folder are still there, and
        // the short file keeps its 100 bytes.
        QCOMPARE(QFileInfo::exists(m_home->file(name)), name != QLatin1String("missing.cb"));
        if (!contents.isEmpty())
            QCOMPARE(m_home->readFile(name), contents);
    }

    // The editor's old text belongs to the old book: after an import it is not committed into the
    // imported entry, neither at the next cell change nor by OK.
    void importWithTheEditorOpen()
    {
        CommuBookType imported;
        core::InitCommuBookData(imported);
        SetEntry(imported, 1, QStringLiteral("222"), QStringLiteral("FILE"));
        QVERIFY(core::WriteCommuBookFile(m_home->file("imp.cb"), imported));
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        FileWindowScript files{m_home->file("imp.cb")};
        files.install(form);
        OpenCell(form, 2, kBookNameColumn);
        Type(form, QStringLiteral("OLD"));
        // The import closes the editor and sets the edit cell back to row 0, column 0, without
        // committing "OLD".
        QTest::mouseClick(form.CommandInput, Qt::LeftButton);
        QVERIFY(form.Text1->isHidden());
        QCOMPARE(form.CurBookEditRow, int16_t(0));
        QCOMPARE(form.CurBookEditCol, int16_t(0));
        // Opening another cell commits nothing into entry 1, which keeps the imported "FILE".
        OpenCell(form, 5, kBookIDColumn);
        QCOMPARE(form.MSFlexGrid1->TextMatrix(2, 2), QStringLiteral("FILE"));
        QTest::mouseClick(form.CommandOK, Qt::LeftButton);
        // Entry 1 of the file, ID 222, is the only entry with an ID, so sorting puts it first.
        QCOMPARE(Names(core::RadioData.CommuBook, 1), QStringList({"FILE"}));
    }

    // A book file whose Index values all repeat: every entry comes through once, renumbered.
    void importWithRepeatedIndexes()
    {
        CommuBookType imported;
        for (int n = 0; n < core::kCommuBookCount; ++n) {
            // IDs fall from 200 at entry 0 to 73 at the last entry, and each name E<n> marks its
            // entry.
            SetEntry(imported, n, QString::number(200 - n), QStringLiteral("E%1").arg(n));
            imported[size_t(n)].Index = 7;
        }
        QVERIFY(core::WriteCommuBookFile(m_home->file("sevens.cb"), imported));
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        FileWindowScript files{m_home->file("sevens.cb")};
        files.install(form);
        QTest::mouseClick(form.CommandInput, Qt::LeftButton);
        QCOMPARE(core::CommuBookEdit[5].Index, int16_t(7));  // kept as read
        QTest::mouseClick(form.CommandOK, Qt::LeftButton);
        const CommuBookType& book = core::RadioData.CommuBook;
        CheckIndexes(book);
        QSet<QString> names;
        for (const auto& entry : book)
            names.insert(core::TrimFixStr(entry.Name));
        // As many different names as entries: sorting with all Index values equal lost no entry
        // and doubled none.
        QCOMPARE(names.size(), core::kCommuBookCount);
        QCOMPARE(core::TrimFixStr(book[0].Name), QStringLiteral("E100"));  // ID 100 ranks before 73
    }

    void exportFailureKeepsTheDialogOpen()
    {
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The path runs through folders that do not exist, so the write fails.
        FileWindowScript files{m_home->file("no/such/folder/book.cb")};
        files.install(form);
        boxes.expect(QStringLiteral("file error."));
        QTest::mouseClick(form.CommandOutput, Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        // A failed export leaves the dialog open and the book file name as it was.
        QVERIFY(form.isVisible());
        QCOMPARE(core::CommuBookFile, QStringLiteral("new.cb"));
        // The missing folders are not created.
        QVERIFY(!QFileInfo::exists(m_home->file("no")));
    }

    void cancelledFileWindowsDoNothing()
    {
        core::RadioData.CommuBook = UnsortedBook();
        test::ScriptedMsgBox boxes;
        FrmCommuBook form;
        // Both windows answer as if cancelled.
        FileWindowScript files{std::nullopt};
        files.install(form);
        OpenCell(form, 2, kBookIDColumn);
        Type(form, QStringLiteral("9"));
        QTest::mouseClick(form.CommandInput, Qt::LeftButton);
        QTest::mouseClick(form.CommandOutput, Qt::LeftButton);
        // The import and export windows opened once each.
        QCOMPARE(files.opened, 2);
        // A cancelled import or export commits nothing: entry 1 keeps "100" and the editor still
        // holds "9".
        QCOMPARE(core::TrimFixStr(core::CommuBookEdit[1].ID), QStringLiteral("100"));  // not committed
        QCOMPARE(form.Text1->text(), QStringLiteral("9"));
        QCOMPARE(core::CommuBookFile, QStringLiteral("new.cb"));
        // Nothing is written under the default name.
        QVERIFY(!QFileInfo::exists(m_home->file("new.cb")));
    }
};

QTEST_MAIN(TestFrmCommuBook)
#include "tst_frm_commu_book.moc"
