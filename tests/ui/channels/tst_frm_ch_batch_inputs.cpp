// The batch editor's inputs as a user meets them: the enable rules, the rules between lists and
// between reverse and talkaround, the change rules while typing, what each box takes from keys,
// paste and drop, the repairs on leaving a box or pressing Enter, help, tab order and closing.
#include "platform/forms/context_help.h"
#include "platform/forms/list_controls.h"
#include "support/arrive_text.h"
#include "tests/ui/channels/batch_fixture.h"
#include "ui/channels/frm_ch_batch.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zv;

namespace {

// Every item ticked, so that every input shows.
struct AllTicked : test::BatchState {
    // The BatchState base is constructed first, so InitBatchFun acts on the state it has set up.
    // Each test builds its form only after this object exists.
    AllTicked() { ui::InitBatchFun(); }
};

// The enabled state of a set of controls, as names of the enabled ones.
QStringList EnabledOf(const QList<QWidget*>& controls)
{
    // Names are collected in the order of the given list, and disabled controls are skipped. A
    // comparison against an expected list therefore checks order as well as membership, and an
    // all-disabled set gives an empty list.
    QStringList names;
    for (const QWidget* w : controls)
        if (w->isEnabled())
            names << w->objectName();
    return names;
}

}  // namespace

// Every slot builds its own state and form, so a slot's result does not depend on which slots ran
// before it.
class TstFrmCHBatchInputs : public QObject {
    Q_OBJECT

private slots:
    // Each click, and the inputs of its rule that are enabled after it. Disabled inputs keep what
    // they hold.
    void enableRules_data()
    {
        // The object names of the buttons, clicked in this order on a freshly loaded form.
        QTest::addColumn<QStringList>("clicks");
        // The controls whose enabled state is read after the clicks.
        QTest::addColumn<QStringList>("watched");
        // The subset of the watched controls expected to be enabled, in watched order.
        QTest::addColumn<QStringList>("enabled");
        const QStringList range = {"Text1_0", "Text1_1"};
        // The offset box with its option pair, then the start-frequency box, its step box and its
        // option pair.
        const QStringList tx = {"Text2_2", "Option4_0", "Option4_1", "Text2_3", "Text2_4", "Option5_0", "Option5_1"};
        const QStringList name = {"Text2_7", "Text2_8", "Text2_9", "Option7_0", "Option7_1"};
        const QStringList tones = {"Combo1_0", "Text2_5", "Option9_0", "Option9_1", "Check3_1",
                                   "Combo1_1", "Text2_6", "Option10_0", "Option10_1"};
        // Choosing "from channel" enables both range boxes.
        QTest::newRow("from channel") << QStringList{"Option1_1"} << range << range;
        QTest::newRow("all channels again") << QStringList{"Option1_1", "Option1_0"} << range << QStringList();
        // Option3_1 enables only the offset group; the start-frequency group stays disabled.
        QTest::newRow("offset") << QStringList{"Option3_1"} << tx << QStringList{"Text2_2", "Option4_0", "Option4_1"};
        // Moving on to Option3_2 turns the offset group off as it turns the start-frequency group
        // on.
        QTest::newRow("start frequency")
            << QStringList{"Option3_1", "Option3_2"} << tx
            << QStringList{"Text2_3", "Text2_4", "Option5_0", "Option5_1"};
        // Back on Option3_0, both groups are disabled.
        QTest::newRow("same as RX again") << QStringList{"Option3_2", "Option3_0"} << tx << QStringList();
        QTest::newRow("numbered names") << QStringList{"Option6_1"} << name << name;
        QTest::newRow("fixed name again") << QStringList{"Option6_1", "Option6_0"} << name << QStringList{"Text2_7"};
        // The load leaves "same as decode" ticked, so ticking decode random disables the decode
        // inputs. It also disables every encode control, including the encode random box.
        QTest::newRow("decode random")
            << QStringList{"Check3_0"} << tones << QStringList{};
        // A second click restores the load state. The decode group is enabled again, while the
        // encode group stays off because "same as decode" is still ticked.
        QTest::newRow("decode random off") << QStringList{"Check3_0", "Check3_0"} << tones
                                           << QStringList{"Combo1_0", "Text2_5", "Option9_0", "Option9_1"};
        // Unticking "same as decode" enables all nine tone controls.
        QTest::newRow("same as decode off")
            << QStringList{"Check3_2"} << tones
            << QStringList{"Combo1_0", "Text2_5", "Option9_0", "Option9_1", "Check3_1", "Combo1_1", "Text2_6",
                           "Option10_0", "Option10_1"};
        // Encode random disables the encode list, box and options, but leaves its own box enabled.
        QTest::newRow("encode random") << QStringList{"Check3_2", "Check3_1"} << tones
                                       << QStringList{"Combo1_0", "Text2_5", "Option9_0", "Option9_1", "Check3_1"};
        // Ticking "same as decode" again does not clear encode random. After it is unticked once
        // more, the encode inputs stay disabled and only the random box is enabled.
        QTest::newRow("same as decode off with random ticked")
            << QStringList{"Check3_2", "Check3_1", "Check3_2", "Check3_2"} << tones
            << QStringList{"Combo1_0", "Text2_5", "Option9_0", "Option9_1", "Check3_1"};
        // Off and on again gives back the load state.
        QTest::newRow("same as decode on again") << QStringList{"Check3_2", "Check3_2"} << tones
                                                 << QStringList{"Combo1_0", "Text2_5", "Option9_0", "Option9_1"};
    }
    void enableRules()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, watched);
        QFETCH(QStringList, enabled);
        AllTicked state;
        ui::FrmCHBatch form;
        // Both boxes get texts before the clicks, so the final checks show that disabling a box
        // leaves its text.
        form.Text1[0]->setText(QStringLiteral("5"));
        form.Text2[ui::kTxOffset]->setText(QStringLiteral("0.6"));
        for (const QString& name : clicks)
            form.findChild<QAbstractButton*>(name)->click();
        QList<QWidget*> controls;
        for (const QString& name : watched)
            controls << form.findChild<QWidget*>(name);
        // The comparison is order-sensitive, since EnabledOf keeps the watched order.
        QCOMPARE(EnabledOf(controls), enabled);
        QCOMPARE(form.Text1[0]->text(), QStringLiteral("5"));
        QCOMPARE(form.Text2[ui::kTxOffset]->text(), QStringLiteral("0.6"));
    }

    void signallingKindEnablesItsCodeList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("enabled");
        // The kind is the index picked in Combo1_5, whose items are the "none" text, DTMF, 2Tone
        // and 5Tone.
        QTest::newRow("DTMF") << 1 << QStringList{"Combo1_11"};
        QTest::newRow("2Tone") << 2 << QStringList{"Combo1_12"};
        QTest::newRow("5Tone") << 3 << QStringList{"Combo1_13"};
        QTest::newRow("none") << 0 << QStringList();
    }
    void signallingKindEnablesItsCodeList()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, enabled);
        AllTicked state;
        ui::FrmCHBatch form;
        // Picking 5Tone first makes each row's pick a change away from another kind. The "none"
        // row then checks that going back to index 0 disables every code list; in the 5Tone row
        // the second pick repeats the first.
        test::Pick(form.Combo1[5], 3);
        test::Pick(form.Combo1[5], kind);
        // At most one of the three code lists is enabled at a time.
        QCOMPARE(EnabledOf({form.Combo1[11], form.Combo1[12], form.Combo1[13]}), enabled);
    }

    // A channel sends one kind of PTT-ID: choosing one sets the other back to off.
    void pttIDListsExcludeEachOther()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        test::Pick(form.Combo1[8], 2);
        // A nonzero pick in Combo1_7 sets Combo1_8 back to index 0.
        test::Pick(form.Combo1[7], 1);
        QCOMPARE(form.Combo1[8]->currentIndex(), 0);
        test::Pick(form.Combo1[8], 3);
        QCOMPARE(form.Combo1[7]->currentIndex(), 0);
        QCOMPARE(form.Combo1[8]->currentIndex(), 3);
        // Choosing off in one list leaves the other list's choice alone.
        test::Pick(form.Combo1[7], 0);
        QCOMPARE(form.Combo1[8]->currentIndex(), 3);
    }

    void reverseAndTalkaroundExcludeEachOther()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        QCheckBox* reverse = form.Check1[3];
        QCheckBox* talkaround = form.Check1[4];
        talkaround->click();
        // Ticking reverse while talkaround is ticked unticks talkaround; the next click shows the
        // rule works the other way too.
        reverse->click();
        QVERIFY(reverse->isChecked() && !talkaround->isChecked());
        talkaround->click();
        QVERIFY(!reverse->isChecked() && talkaround->isChecked());
        talkaround->click();  // clearing one leaves the other
        QVERIFY(!reverse->isChecked() && !talkaround->isChecked());
        // Check1_0 takes no part in the rule, so it can be ticked alongside reverse.
        form.Check1[0]->click();
        reverse->click();
        QVERIFY(form.Check1[0]->isChecked() && reverse->isChecked());
    }

    // The range boxes hold whole channel numbers 0..199 while the user types; the caret stays at
    // the end, so that typing goes on behind what the box holds.
    void rangeBoxWhileTyping()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        // The dialog is shown and active so that the simulated keys reach the focused box.
        QVERIFY(test::ShowActive(form));
        form.Option1[1]->click();
        QLineEdit* box = form.Text1[0];
        box->setFocus();
        // The box holds "0" at load, and the caret goes to its end without a selection. Typing "1"
        // makes "01", which the box shows as 1.
        box->end(false);
        test::TypeText(box, QStringLiteral("1"));
        QCOMPARE(box->text(), QStringLiteral("1"));
        test::TypeText(box, QStringLiteral("5"));
        QCOMPARE(box->text(), QStringLiteral("15"));
        // Two backspaces empty "15", and the box shows "0" instead of an empty text.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("0"));
        // From "0", the keys make 2, 25 and then 250, which the box caps at 199; the caret ends
        // after the third digit.
        test::TypeText(box, QStringLiteral("250"));
        QCOMPARE(box->text(), QStringLiteral("199"));
        QCOMPARE(box->cursorPosition(), 3);
    }

    void stepBoxIsCappedWhileTyping()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        QLineEdit* step = form.Text2[ui::kRxStep];
        // Selecting the text first makes typing replace the step box's "0".
        step->selectAll();
        // The keys give 1, 15, 150 and 1500; only the fourth key goes past the cap, and the box
        // shows 1000.
        test::TypeText(step, QStringLiteral("1500"));
        QCOMPARE(step->text(), QStringLiteral("1000"));
        // The decode interval box is emptied first, and typed 99 stays as it is.
        form.Text2[ui::kDecodeInterval]->setText(QString());
        test::TypeText(form.Text2[ui::kDecodeInterval], QStringLiteral("99"));
        QCOMPARE(form.Text2[ui::kDecodeInterval]->text(), QStringLiteral("99"));
    }

    // What each box takes, however the text arrives: keys, the edit menu's paste, a drop.
    void boxesTakeTheirCharacters_data()
    {
        // The box's object name, the way text arrives (typed, pasted or dropped), the text that
        // arrives, and what the box should hold afterwards.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("expected");
        struct Case {
            const char* box;
            const char* arriving;
            const char* expected;
        };
        // The name box drops the space, hyphen, underscore and accented letter; the numeric boxes
        // drop letters, commas, signs and hyphens.
        const Case cases[] = {
            {"Text1_0", "1a", "1"},  // behind the "0" it holds: "01" reads 1
            {"Text2_0", "14a5.5x", "145.5"},
            {"Text2_4", "1,2.5", "12.5"},
            {"Text2_5", "7x", "7"},
            {"Text2_7", "a B-1_é", "aB1"},
            {"Text2_8", "3a-", "3"},
            {"Text2_9", "+7", "7"},
        };
        // The seven cases run under each of the three ways, giving 21 rows named by box and way.
        for (const char* how : {"typed", "pasted", "dropped"})
            for (const Case& c : cases)
                QTest::addRow("%s %s", c.box, how) << QString::fromLatin1(c.box) << QString::fromLatin1(how)
                                                   << QString::fromUtf8(c.arriving) << QString::fromLatin1(c.expected);
    }
    void boxesTakeTheirCharacters()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, arriving);
        QFETCH(QString, expected);
        AllTicked state;
        ui::FrmCHBatch form;
        // These options enable the range box, the start-frequency group and the numbered-name
        // boxes, so every box in the cases can take text.
        form.Option1[1]->click();
        form.Option3[2]->click();
        form.Option6[1]->click();
        auto* edit = form.findChild<QLineEdit*>(box);
        edit->setText(QString());
        // Arriving text is appended at the caret, behind whatever the box keeps after being
        // emptied.
        edit->end(false);
        test::ArriveText(edit, how, arriving);
        QCOMPARE(edit->text(), expected);
    }

    void clipboardKeysDoNothing()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        QLineEdit* box = form.Text2[ui::kRxStart];
        // The clipboard holds "99", so an unwanted paste would show in the box and an unwanted cut
        // would change the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        // "136.00000" is the load value, so neither key changed the box.
        QCOMPARE(box->text(), QStringLiteral("136.00000"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
        // The default context menu stays, so the edit menu's paste, checked in the rows above, is
        // still available.
        QCOMPARE(box->contextMenuPolicy(), Qt::DefaultContextMenu);  // the edit menu stays
    }

    // Each box's repair as leaving it runs it (the apply calls it the same way): empty boxes.
    void repairOfEmptyBoxes()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        // An emptied box returns to its start value (compare startState), except the name box at
        // index 7, which stays empty.
        const QStringList repaired = {"136.00000", "0", "0.00000", "136.00000", "0", "0", "0", "", "0", "0"};
        for (int i = 0; i < ui::kBatchTextCount; ++i) {
            form.Text2[size_t(i)]->setText(QString());
            // The repair is called directly, so no focus or showing is needed.
            form.Text2_LostFocus(i);
            QCOMPARE(form.Text2[size_t(i)]->text(), repaired.at(i));
        }
    }

    // Enter repairs the box, then moves on to the next control; a click elsewhere repairs it too.
    void enterRepairsAndMovesOn_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<QString>("next");
        // The value the box shows after being emptied and left by a mouse click.
        QTest::addColumn<QString>("emptyRepaired");
        // Typed 200 is repaired to 173.99750, shown with five decimals; the next column names the
        // control that Tab order puts after the box.
        QTest::newRow("RX start") << "Text2_0" << "200" << "173.99750" << "Text2_1" << "136.00000";
        // A step of 7 is repaired to 5, and an ID step of 12 to 1; an offset of 30000 is kept and
        // only formatted.
        QTest::newRow("RX step") << "Text2_1" << "7" << "5" << "Option2_0" << "0";
        QTest::newRow("offset") << "Text2_2" << "30000" << "30000.00000" << "Option4_0" << "0.00000";
        QTest::newRow("ID step") << "Text2_9" << "12" << "1" << "Option7_0" << "0";
    }
    void enterRepairsAndMovesOn()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, repaired);
        QFETCH(QString, next);
        QFETCH(QString, emptyRepaired);
        AllTicked state;
        ui::FrmCHBatch form;
        QVERIFY(test::ShowActive(form));
        // Option3_1 enables the offset box, and Option6_1 enables the ID boxes.
        form.Option3[1]->click();
        form.Option6[1]->click();
        form.Text2[ui::kStartID]->setText(QStringLiteral("5"));
        auto* edit = form.findChild<QLineEdit*>(box);
        edit->setFocus();
        // Focusing the box selects all its text.
        QCOMPARE(edit->selectedText(), edit->text());  // typing replaces what the box held
        test::TypeText(edit, typed);
        // Return both repairs the box and moves focus to the control named in the row.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), repaired);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Focus taken with the mouse reason counts as a click elsewhere, and the box's repair runs
        // when it loses focus.
        form.CommandApply->setFocus(Qt::MouseFocusReason);
        QCOMPARE(edit->text(), emptyRepaired);
    }

    void f1OpensTheEditorsHelp()
    {
        AllTicked state;
        // A help file is placed in the state's home folder before F1 is pressed.
        state.home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        QList<int> opened;
        // The installed opener records every ID it receives and reports success; the earlier
        // opener is kept to be put back.
        const platform::HelpOpener previous = platform::SetHelpOpener([&opened](const QString&, int id) {
            opened << id;
            return true;
        });
        ui::FrmCHBatch form;
        QVERIFY(test::ShowActive(form));
        form.Combo1[3]->setFocus();
        QTest::keyClick(form.Combo1[3], Qt::Key_F1);
        // The earlier opener is restored before the comparison, so a failed check does not leave
        // the recording opener installed.
        platform::SetHelpOpener(previous);
        // One F1 press gives exactly one open, with the editor's ID, even though the focus is on a
        // list.
        QCOMPARE(opened, QList<int>{3900});
    }

    // Tab follows the arrangement: the range row, the left part row by row, the right part top
    // down, then the item boxes and the buttons.
    void tabOrderFollowsTheArrangement()
    {
        AllTicked state;
        ui::FrmCHBatch form;
        const QList<QWidget*> expected = {
            form.Option1[0], form.Text1[0],   form.Text1[1],    form.Check4,     form.CommandFun,
            form.Text2[0],   form.Text2[1],   form.Option2[0],  form.Option3[0], form.Option3[1],
            form.Text2[2],   form.Option4[0], form.Option3[2],  form.Text2[3],   form.Text2[4],
            form.Combo1[0],  form.Check3[0],  form.Text2[5],    form.Combo1[1],  form.Check3[2],
            form.Check3[1],  form.Text2[6],   form.Option6[0],  form.Text2[7],   form.Option6[1],
            form.Text2[8],   form.Text2[9],   form.Check1[0],   form.Check1[3],  form.Check1[1],
            form.Check1[4],  form.Check1[2],  form.Combo1[2],   form.Combo1[3],  form.Combo1[4],
            form.Combo1[5],  form.Combo1[11], form.Combo1[12],  form.Combo1[13], form.Combo1[6],
            form.Combo1[10], form.Check2[0],  form.Check2[14],  form.Check2[18], form.Check2[5],
            form.Check2[13], form.CommandSelAll, form.CommandSelNone, form.CommandApply, form.CommandClose};
        QList<QWidget*> chain;
        // The walk goes round the focus chain from the first range option back to itself. Only
        // controls in the expected list are kept, so second radio buttons and other widgets in the
        // chain do not count.
        QWidget* w = form.Option1[0];
        do {
            if (expected.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != form.Option1[0]);
        QCOMPARE(chain, expected);
    }

    // Close and Esc unload the dialog: the ticks stay, the inputs start afresh at the next opening.
    void closeKeepsTheTicksOnly_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Esc") << true;
    }
    void closeKeepsTheTicksOnly()
    {
        QFETCH(bool, escape);
        AllTicked state;
        {
            // The inner scope destroys the first dialog before the next one is built.
            ui::FrmCHBatch form;
            QVERIFY(test::ShowActive(form));
            // Every item starts ticked, so this click unticks item 3; that tick state should still
            // hold at the next opening.
            form.Check2[3]->click();
            form.Text2[ui::kRxStart]->setText(QStringLiteral("150.00000"));
            if (escape)
                QTest::keyClick(form.Text2[ui::kRxStart], Qt::Key_Escape);
            else
                form.CommandClose->click();
            QVERIFY(!form.isVisible());
            // Close and Esc both end the dialog as rejected.
            QCOMPARE(form.result(), int(QDialog::Rejected));
        }
        ui::FrmCHBatch next;
        // The unticked item stays unticked, while the changed start frequency is back at its load
        // value.
        QCOMPARE(platform::CheckValue(next.Check2[3]), 0);
        QCOMPARE(next.Text2[ui::kRxStart]->text(), QStringLiteral("136.00000"));
        // Closing without applying causes no redraw.
        QCOMPARE(state.redraws, 0);
    }
};

QTEST_MAIN(TstFrmCHBatchInputs)
#include "tst_frm_ch_batch_inputs.moc"
