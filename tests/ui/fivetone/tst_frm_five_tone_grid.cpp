// The 5-tone dialog's code list: entering cells, the editors and their commit, the reset of a
// special row, the Enter walk and scrolling.
#include "core/language.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "tests/ui/fivetone/five_tone_fixture.h"
#include "ui/fivetone/frm_five_tone.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace zv;

namespace {

core::FiveToneItemType& Item(int row)
{
    return core::FunDataEdit.FiveTone.Items[size_t(row - 1)];
}

void SetItem(int row, const QString& code, int toneTime = 70)
{
    core::FiveToneItemType& item = test::WorkingFiveTone().Items[size_t(row - 1)];
    test::SetItemCode(item, code);
    item.ToneTime = uint8_t(toneTime);
}

void Click(fivetone::Frm5Tone& form, int row, int col)
{
    QTableWidget* grid = form.MSHFlexGrid1;
    const QRect cell = grid->visualItemRect(grid->item(row - 1, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void DoubleClick(fivetone::Frm5Tone& form, int row, int col)
{
    QTableWidget* grid = form.MSHFlexGrid1;
    const QPoint at = grid->visualItemRect(grid->item(row - 1, col)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Shown and active, the focus in the list: leaving the own-ID box, where the dialog opens, would
// close the code editor the test opens.
bool ShowWithGridFocus(fivetone::Frm5Tone& form)
{
    if (!test::ShowActive(form))
        return false;
    form.MSHFlexGrid1->setFocus();
    return true;
}

QWidget* OpenEditor(const fivetone::Frm5Tone& form)
{
    for (QWidget* editor : std::initializer_list<QWidget*>{form.Text3, form.Combo2, form.Combo3, form.Text6})
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

}  // namespace

class TstFrm5ToneGrid : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void initTestCase() { core::SelectLanguage(core::kEnglish); }
    void init()
    {
        test::StartFiveToneEdit(QStringLiteral("12345"));
    }

    void typedCodeIsStoredAndEnterMovesToTheStandard()
    {
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        Click(form, 7, 2);
        QCOMPARE(OpenEditor(form), form.Text3);
        QTest::keyClicks(form.Text3, QStringLiteral("11a"));
        QTest::keyClick(form.Text3, Qt::Key_Return);
        QCOMPARE(form.CellText(7, 2), QStringLiteral("1EA"));
        QCOMPARE(Item(7).CodeLen, uint8_t(3));
        QCOMPARE(Item(7).EmptyFlag, int16_t(0));
        QCOMPARE(OpenEditor(form), form.Combo2);
        QCOMPARE(form.CurTone5Row, int16_t(7));
        QCOMPARE(form.CurTone5Col, int16_t(3));

        // Emptied and left: the item is empty again.
        Click(form, 7, 2);
        form.Text3->clear();
        Click(form, 8, 2);
        QCOMPARE(Item(7).CodeLen, uint8_t(0));
        QCOMPARE(Item(7).EmptyFlag, int16_t(1));
        QCOMPARE(form.CellText(7, 2), QString());
    }

    void enterInAnEmptyCodeOnTheLastRowWrapsToTheFirst()
    {
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        form.SetCurrentCell(100, 2);
        QCOMPARE(OpenEditor(form), form.Text3);
        QTest::keyClick(form.Text3, Qt::Key_Return);
        QCOMPARE(form.CurrentRow(), 1);
        QCOMPARE(form.CurTone5Row, int16_t(1));
        QCOMPARE(OpenEditor(form), form.Text3);
    }

    // A row without code (not a PTT-ID row) keeps its other cells shut, and the open editor stays.
    void rowWithoutCodeOpensNothing()
    {
        SetItem(3, QStringLiteral("E6SelfID"));
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        Click(form, 2, 5);
        QVERIFY(!OpenEditor(form));
        Click(form, 1, 2);
        form.Text3->setText(QStringLiteral("12"));
        Click(form, 2, 3);
        QCOMPARE(OpenEditor(form), form.Text3);
        QCOMPARE(form.Text3->text(), QStringLiteral("12"));
        QCOMPARE(form.CurTone5Row, int16_t(1));
        Click(form, 3, 3);  // the PTT-ID row: its standard can be chosen
        QCOMPARE(OpenEditor(form), form.Combo2);
        QCOMPARE(form.CellText(1, 2), QStringLiteral("12"));
    }

    void specialRowResetsOnlyOnRequest()
    {
        SetItem(4, QStringLiteral("E1E2345E4142"));
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        Click(form, 4, 2);
        QVERIFY(!OpenEditor(form));
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("Reset Special Call of this channel,OK or Not?"), platform::vbCancel);
            DoubleClick(form, 4, 2);
        }
        QCOMPARE(Item(4).CodeLen, uint8_t(12));
        QVERIFY(!form.CellText(4, 1).isEmpty());
        {
            test::ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("Reset Special Call of this channel"), platform::vbOK);
            DoubleClick(form, 4, 2);
        }
        QCOMPARE(Item(4).CodeLen, uint8_t(0));
        QCOMPARE(Item(4).Code, QString(40, QLatin1Char(' ')));
        QCOMPARE(form.CellText(4, 1), QString());
        QCOMPARE(form.CellText(4, 2), QString());
        QCOMPARE(OpenEditor(form), form.Text3);
        QCOMPARE(form.CurTone5Row, int16_t(4));
    }

    // The user's choice of a standard sets the tone time at once; entering the cell does not.
    void standardChoiceSetsTheToneTime()
    {
        SetItem(2, QStringLiteral("123"), 50);
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        Click(form, 2, 3);
        QCOMPARE(OpenEditor(form), form.Combo2);
        QCOMPARE(form.CellText(2, 4), QStringLiteral("50"));
        test::UserChooses(form.Combo2, form.Combo2->findText(QStringLiteral("EIA")));
        QCOMPARE(form.CellText(2, 4), QStringLiteral("33"));
        QCOMPARE(Item(2).ToneTime, uint8_t(33));
        QVERIFY(form.StandardInfo().startsWith(QLatin1String("EIA")));
        QTest::keyClick(form.Combo2, Qt::Key_Return);  // on to the tone time, committing the standard
        QCOMPARE(Item(2).ToneStandard, uint8_t(14));
        QCOMPARE(OpenEditor(form), form.Combo3);
    }

    void enterWalksFromToneTimeAndName()
    {
        SetItem(5, QStringLiteral("5"));
        SetItem(6, QStringLiteral("6"));
        SetItem(7, QStringLiteral("7"));
        SetItem(8, QStringLiteral("E612345"));
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        Click(form, 5, 4);
        QTest::keyClick(form.Combo3, Qt::Key_Return);
        QCOMPARE(form.CurTone5Row, int16_t(6));
        QCOMPARE(OpenEditor(form), form.Text3);  // the code of the next, ordinary row

        Click(form, 7, 4);
        QTest::keyClick(form.Combo3, Qt::Key_Return);  // row 8 is special: row 7's code editor stays
        QCOMPARE(form.CurTone5Row, int16_t(7));
        QCOMPARE(form.CurTone5Col, int16_t(2));
        QCOMPARE(OpenEditor(form), form.Text3);

        Click(form, 5, 5);
        QTest::keyClicks(form.Text6, QStringLiteral("A\\B~"));
        QTest::keyClick(form.Text6, Qt::Key_Return);  // to the kind cell of the next row
        QCOMPARE(Item(5).Name, QStringLiteral("AB     "));
        QCOMPARE(form.CurrentRow(), 6);
        QCOMPARE(form.CurTone5Col, int16_t(1));
        QVERIFY(!OpenEditor(form));
    }

    // Scrolling commits the open editor and closes it; an Enter walk that brings a row into view
    // keeps the editor it opened there.
    void scrolling()
    {
        fivetone::Frm5Tone form;
        QVERIFY(ShowWithGridFocus(form));
        Click(form, 2, 2);
        form.Text3->setText(QStringLiteral("22"));
        form.MSHFlexGrid1->verticalScrollBar()->setValue(5);
        QVERIFY(!OpenEditor(form));
        QCOMPARE(form.CurTone5Row, int16_t(0));
        QCOMPARE(form.CellText(2, 2), QStringLiteral("2E"));
        form.MSHFlexGrid1->verticalScrollBar()->setValue(0);
        Click(form, 2, 2);
        QCOMPARE(form.Text3->text(), QStringLiteral("2E"));

        QTest::keyClick(form.Text3, Qt::Key_Return);  // to the standard
        for (int row = 3; row <= 30; ++row) {
            form.SetCurrentCell(row - 1, 2);  // empty code cells: Enter walks down a row
            QTest::keyClick(form.Text3, Qt::Key_Return);
        }
        QCOMPARE(form.CurTone5Row, int16_t(30));
        QCOMPARE(OpenEditor(form), form.Text3);
        QVERIFY(form.MSHFlexGrid1->verticalScrollBar()->value() > 0);
        QVERIFY(form.MSHFlexGrid1->viewport()->rect().contains(form.Text3->geometry().center()));
    }

    void codeEditorTakesHexDigits()
    {
        fivetone::Frm5Tone form;
        form.Text3->clear();
        QTest::keyClicks(form.Text3, QStringLiteral("0aG9f-"));
        form.Text3->insert(QStringLiteral("xb1"));  // pasted
        QCOMPARE(form.Text3->text(), QStringLiteral("0A9FB1"));
    }
};

QTEST_MAIN(TstFrm5ToneGrid)
#include "tst_frm_five_tone_grid.moc"
