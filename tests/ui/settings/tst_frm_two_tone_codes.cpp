// The 2-tone dialog's code list: entering cells, the editors over them, the Enter walk, scrolling,
// and what OK and Cancel make of the edits.
#include "platform/forms/context_help.h"
#include "support/record_guard.h"
#include "support/type_text.h"
#include "two_tone_fixture.h"
#include "ui/settings/two_tone_grid.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace zv;
using test::StoredTwoTone;
using ui::Frm2Tone;

namespace {

QStringList Row(const Frm2Tone& form, int row)
{
    const ui::TwoToneGrid* grid = form.MSHFlexGrid1;
    return {grid->CellText(row, 1), grid->CellText(row, 2), grid->CellText(row, 3)};
}

QPoint Cell(const Frm2Tone& form)
{
    return {form.MSHFlexGrid1->CurrentRow(), form.MSHFlexGrid1->CurrentCol()};
}

QLineEdit* OpenEditor(const Frm2Tone& form)
{
    if (!form.Text1->isHidden())
        return form.Text1;
    return form.Text3->isHidden() ? nullptr : form.Text3;
}

// The editor is open over the current cell, holds its text and has the focus.
void CheckEditorOn(const Frm2Tone& form, int row, int col)
{
    QCOMPARE(Cell(form), QPoint(row, col));
    QCOMPARE(QPoint(form.EditRow, form.EditCol), QPoint(row, col));
    QLineEdit* editor = OpenEditor(form);
    QVERIFY(editor);
    QCOMPARE(editor, col == 3 ? form.Text3 : form.Text1);
    QVERIFY((col == 3 ? form.Text1 : form.Text3)->isHidden());
    QCOMPARE(editor->geometry(), form.MSHFlexGrid1->CellRect(row, col));
    QVERIFY(editor->hasFocus());
}

void Type(QLineEdit* editor, const QString& text)
{
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    test::TypeText(editor, text);
}

void Enter(QLineEdit* editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
}

core::TwoToneItemType Edited(int code)
{
    return core::FunDataEdit.TwoTone.Items[size_t(code - 1)];
}

}  // namespace

class TestFrm2ToneCodes : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TwoToneState> m_state;
    std::unique_ptr<Frm2Tone> m_form;

    Frm2Tone& ShownForm()
    {
        m_form = std::make_unique<Frm2Tone>();
        if (!test::ShowActive(*m_form))
            qFatal("the dialog did not become active");
        return *m_form;
    }

private slots:
    void init()
    {
        m_state = std::make_unique<test::TwoToneState>();
        test::SetCodeInUse(2, QStringLiteral("TWO    "));
        test::SetCodeInUse(32, QStringLiteral("LAST   "));
    }
    void cleanup()
    {
        m_form.reset();
        m_state.reset();
    }

    // A second tone or a name needs the first tone: the entry goes to column 1 of that row.
    void entryRefusedWithoutAFirstTone_data()
    {
        QTest::addColumn<int>("col");
        QTest::newRow("second tone") << 2;
        QTest::newRow("name") << 3;
    }
    void entryRefusedWithoutAFirstTone()
    {
        QFETCH(int, col);
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(5, col);
        CheckEditorOn(form, 5, 1);
        QCOMPARE(form.Text1->text(), QString());
        QCOMPARE(platform::HelpContextID(form.Text1), 3411);
        // A click on a cell runs the same entry.
        const QRect target = form.MSHFlexGrid1->CellRect(7, col);
        QTest::mouseClick(form.MSHFlexGrid1->viewport(), Qt::LeftButton, {}, target.center());
        CheckEditorOn(form, 7, 1);
    }

    // The one exception: the first tone being typed in the row is committed, and the entry goes on.
    void firstToneBeingTypedLetsTheEntryOn()
    {
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(5, 1);
        Type(form.Text1, QStringLiteral("1000"));
        const QRect second = form.MSHFlexGrid1->CellRect(5, 2);
        QTest::mouseClick(form.MSHFlexGrid1->viewport(), Qt::LeftButton, {}, second.center());
        CheckEditorOn(form, 5, 2);
        QCOMPARE(platform::HelpContextID(form.Text1), 3412);
        QCOMPARE(Row(form, 5), (QStringList{"1000.0", "", ""}));
        QCOMPARE(Edited(5).EmptyFlag, int16_t(0));

        // A text that is no number is no first tone: back to column 1, and the code stays empty.
        form.MSHFlexGrid1->SetCurrentCell(6, 1);
        Type(form.Text1, QStringLiteral("."));
        form.MSHFlexGrid1->SetCurrentCell(6, 3);
        CheckEditorOn(form, 6, 1);
        QCOMPARE(Edited(6).EmptyFlag, int16_t(1));
    }

    // F1 in an editor opens the help at the topic of the column it edits.
    void helpOfTheEditors()
    {
        m_state->home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        QList<int> topics;
        const platform::HelpOpener saved = platform::SetHelpOpener([&topics](const QString&, int topic) {
            topics << topic;
            return true;
        });
        Frm2Tone& form = ShownForm();
        for (int col = 1; col <= 3; ++col) {
            form.MSHFlexGrid1->SetCurrentCell(2, col);
            QTest::keyClick(OpenEditor(form), Qt::Key_F1);
        }
        platform::SetHelpOpener(saved);
        QCOMPARE(topics, (QList<int>{3411, 3412, 3413}));
    }

    // Enter walks first tone, second tone, name, and on to the first tone of the next code.
    void enterWalksTheCells()
    {
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(5, 1);
        Type(form.Text1, QStringLiteral("1000"));
        Enter(form.Text1);
        CheckEditorOn(form, 5, 2);
        Type(form.Text1, QStringLiteral("5000"));
        Enter(form.Text1);
        CheckEditorOn(form, 5, 3);
        Type(form.Text3, QStringLiteral("AB  "));
        Enter(form.Text3);
        CheckEditorOn(form, 6, 1);
        QCOMPARE(Row(form, 5), (QStringList{"1000.0", "3116.0", "AB"}));
        QCOMPARE(Edited(5), (core::TwoToneItemType{0, 600, 192, 10000, 31160, QStringLiteral("AB     ")}));
        QCOMPARE(StoredTwoTone().Items[4].EmptyFlag, int16_t(1));  // only the edit copy changed
    }

    // From the last code the walk goes on at the first; an empty first tone empties its code.
    void enterWrapsAndEmptiesCodes()
    {
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(32, 3);
        CheckEditorOn(form, 32, 3);
        QCOMPARE(form.Text3->text(), QStringLiteral("LAST"));
        Enter(form.Text3);
        CheckEditorOn(form, 1, 1);
        QCOMPARE(Row(form, 32), (QStringList{"1000.0", "", "LAST"}));

        form.MSHFlexGrid1->SetCurrentCell(32, 1);
        Type(form.Text1, QString());
        Enter(form.Text1);
        CheckEditorOn(form, 1, 1);
        QCOMPARE(Row(form, 32), (QStringList{"", "", ""}));
        QCOMPARE(Edited(32), (core::TwoToneItemType{1, 0, 0, 0, 0, QStringLiteral("       ")}));

        // A cleared second tone takes the code's second tone only.
        form.MSHFlexGrid1->SetCurrentCell(1, 2);
        Type(form.Text1, QString());
        Enter(form.Text1);
        CheckEditorOn(form, 1, 3);
        QCOMPARE(Row(form, 1), (QStringList{"321.7", "", ""}));
        QCOMPARE(Edited(1).EmptyFlag, int16_t(0));
    }

    // The editors keep their own keys: no arrow moves the cell behind them, and their filters
    // hold for typed and arriving text alike.
    void editorsKeys()
    {
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(2, 1);
        QTest::keyClick(form.Text1, Qt::Key_Down);
        QTest::keyClick(form.Text1, Qt::Key_PageDown);
        CheckEditorOn(form, 2, 1);
        Type(form.Text1, QStringLiteral("12a.5-67"));
        QCOMPARE(form.Text1->text(), QStringLiteral("12.567"));
        QCOMPARE(form.Text1->maxLength(), 6);

        form.MSHFlexGrid1->SetCurrentCell(2, 3);
        Type(form.Text3, QStringLiteral("a\\b~c"));
        QCOMPARE(form.Text3->text(), QStringLiteral("abc"));
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("~x\\y"));
        QCoreApplication::sendEvent(form.Text3, &composed);
        QCOMPARE(form.Text3->text(), QStringLiteral("abcxy"));
        test::TypeText(form.Text3, QStringLiteral(" 1234"));
        QCOMPARE(form.Text3->text(), QStringLiteral("abcxy 1"));  // 7 characters at most
        QVERIFY(!(form.Text1->focusPolicy() & Qt::TabFocus));
        QVERIFY(!(form.Text3->focusPolicy() & Qt::TabFocus));
    }

    // Scrolling commits the editor into the cell it was opened on and closes both editors; the
    // focus goes to the grid, not to a list that typing would change.
    void scrollWithAnEditorOpen()
    {
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(2, 3);
        Type(form.Text3, QStringLiteral("XYZ"));
        form.MSHFlexGrid1->verticalScrollBar()->setValue(form.MSHFlexGrid1->verticalScrollBar()->maximum());
        QVERIFY(form.Text1->isHidden());
        QVERIFY(form.Text3->isHidden());
        QVERIFY(form.MSHFlexGrid1->hasFocus());
        QCOMPARE(Edited(2).Name, QStringLiteral("XYZ    "));
        QCOMPARE(QPoint(form.EditRow, form.EditCol), QPoint(2, 3));

        // A move far down scrolls before the new cell is entered: the name still goes to code 2.
        form.MSHFlexGrid1->verticalScrollBar()->setValue(0);
        form.MSHFlexGrid1->SetCurrentCell(2, 3);
        Type(form.Text3, QStringLiteral("NEW"));
        form.MSHFlexGrid1->SetCurrentCell(32, 3);
        CheckEditorOn(form, 32, 3);
        QCOMPARE(Row(form, 2), (QStringList{"1000.0", "", "NEW"}));
        QCOMPARE(Row(form, 32), (QStringList{"1000.0", "", "LAST"}));
        form.MSHFlexGrid1->SetCurrentCell(31, 1);
        CheckEditorOn(form, 31, 1);

        // A click on the current cell opens its editor again.
        form.MSHFlexGrid1->verticalScrollBar()->setValue(0);
        QVERIFY(form.Text1->isHidden());
        form.MSHFlexGrid1->scrollTo(form.MSHFlexGrid1->model()->index(30, 0));
        QTest::mouseClick(form.MSHFlexGrid1->viewport(), Qt::LeftButton, {}, form.MSHFlexGrid1->CellRect(31, 1).center());
        CheckEditorOn(form, 31, 1);
    }

    // OK commits the cell being typed in, with the same limits.
    void okWhileTyping()
    {
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(5, 1);
        Type(form.Text1, QStringLiteral("100"));
        form.CommandOK->click();
        QCOMPARE(StoredTwoTone().Items[4], (core::TwoToneItemType{0, 2083, 0, 2880, 0, QString()}));
    }

    void cancelAfterCommits()
    {
        test::RecordGuard guard;
        Frm2Tone& form = ShownForm();
        form.MSHFlexGrid1->SetCurrentCell(2, 1);
        Type(form.Text1, QString());
        Enter(form.Text1);
        Type(form.Text1, QStringLiteral("2000"));
        Enter(form.Text1);
        QCOMPARE(Edited(2).EmptyFlag, int16_t(1));
        QTest::keyClick(form.Text1, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(guard.Changed(), QString());
        QCOMPARE(m_state->redraws, 0);
    }

    // Entering a code shown empty and leaving it marks it empty; the code's channels are re-pointed.
    void enteringACodeShownEmpty()
    {
        StoredTwoTone().Items[2] = core::TwoToneItemType{0, 0, 0, 10000, 0, QStringLiteral("OLD    ")};
        core::AddCHData(1, QStringLiteral("145.5"));
        core::CHData[0].OptSignal = 2;
        core::CHData[0].TwoToneCode = 2;
        Frm2Tone& form = ShownForm();
        QCOMPARE(Row(form, 3), (QStringList{"", "", ""}));
        form.MSHFlexGrid1->SetCurrentCell(3, 1);
        Enter(form.Text1);
        form.CommandOK->click();
        QCOMPARE(StoredTwoTone().Items[2].EmptyFlag, int16_t(1));
        QCOMPARE(core::CHData[0].TwoToneCode, int16_t(0));
        QCOMPARE(m_state->redraws, 1);
    }
};

QTEST_MAIN(TestFrm2ToneCodes)
#include "tst_frm_two_tone_codes.moc"
