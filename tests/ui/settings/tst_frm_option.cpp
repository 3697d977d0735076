// The option dialog: its channel list, the display-mode rule, the power-on text and password, words
// the lists cannot show, OK and Cancel, the keys of its text boxes, and its hidden load.

#include "core/records/radio_data.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/context_help.h"
#include "support/record_guard.h"
#include "support/type_text.h"
#include "ui/settings/frm_option.h"
#include "function_dialog_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zv;
using test::Pick;

namespace {

// Returns a reference into the shared radio record, so values set through it are what the form
// loads and what OK writes back.
core::OptionDataType& Option()
{
    return core::RadioData.FunData.Option;
}

// Texts of the seven power-on boxes, left to right, ready to compare with a list.
QStringList Boxes(const ui::FrmOption& form)
{
    QStringList boxes;
    for (const QLineEdit* box : form.Text1)
        boxes << box->text();
    return boxes;
}

// Each character to the control that has the focus at the time, as a keyboard does.
void Type(const QString& text)
{
    // focusWidget() is read again for each character, so once a box moves the focus on, the next
    // character goes to the new control.
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Key clicks need an active window; a failed wait leaves only this helper, and the failure is
// still recorded against the calling test.
void ShowActive(QWidget& form)
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

}  // namespace

class TestFrmOption : public QObject {
    Q_OBJECT
private slots:
    // Items show an entry number less one in ascending order, with entries 201 and 202 last as PA
    // and PB and 203 left out; Opt2 holds the same less-one value, so PB stores 201 and the item
    // "8" stores 8.
    void channelList_data()
    {
        QTest::addColumn<QList<int>>("entryNos");  // channels in use, in table order
        QTest::addColumn<int>("unused");           // an entry in the table but not in use; 0 none
        QTest::addColumn<int>("opt2");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("pick");  // empty: OK without a pick
        QTest::addColumn<int>("stored");
        QTest::newRow("no channel in use: the single item 0") << QList<int>{} << 7 << 5 << QStringList{"0"} << "0"
                                                             << "0" << 0;
        QTest::newRow("ascending, PA and PB last, never VFO")
            << QList<int>{203, 202, 12, 201, 3} << 0 << 200 << QStringList{"2", "11", "PA", "PB"} << "PA" << "PB" << 201;
        // Opt2 150 matches no item, so the first item is shown, yet OK without a pick keeps 150
        // rather than the shown item's value.
        QTest::newRow("a channel not in the list shows the first item and is kept")
            << QList<int>{5, 9} << 0 << 150 << QStringList{"4", "8"} << "4" << "" << 150;
        QTest::newRow("picking a memory channel stores its number")
            << QList<int>{5, 9} << 1 << 4 << QStringList{"4", "8"} << "4" << "8" << 8;
    }
    void channelList()
    {
        QFETCH(QList<int>, entryNos);
        QFETCH(int, unused);
        QFETCH(int, opt2);
        QFETCH(QStringList, items);
        QFETCH(QString, shown);
        QFETCH(QString, pick);
        QFETCH(int, stored);
        test::FunctionDialogState s;
        // Channels are added one at a time in the row's order, so the table is unsorted and the
        // ascending items come from the form itself.
        for (int entryNo : entryNos)
            test::AddChannels({entryNo});
        if (unused) {
            test::AddChannels({unused});
            // The extra entry stays in the table with Used cleared, so the list has to skip
            // entries that are present but unused.
            core::CHData[size_t(core::FindCHIndex(int16_t(unused)))].Used = 0;
        }
        Option().Opt2 = int16_t(opt2);
        ui::FrmOption form;
        QCOMPARE(platform::ComboItems(form.Combo1[2]), items);
        QCOMPARE(form.Combo1[2]->currentText(), shown);
        if (!pick.isEmpty())
            Pick(form.Combo1[2], form.Combo1[2]->findText(pick));
        form.CommandOK->click();
        QCOMPARE(Option().Opt2, int16_t(stored));
    }

    // Item 1 of the display mode fixes the work mode and offers the extra list; items 0 and 2 free
    // the work mode and reset the extra list's word, although that list is hidden.
    void displayMode_data()
    {
        QTest::addColumn<int>("opt0");
        QTest::addColumn<int>("opt1");
        QTest::addColumn<int>("opt5");
        QTest::addColumn<int>("pick");  // in Combo1(0); -1 none
        QTest::addColumn<bool>("workModeEnabled");
        QTest::addColumn<bool>("extraShown");
        QTest::addColumn<QList<int>>("stored");  // Opt0, Opt1, Opt5 after OK
        // Loading at item 1 does not apply the rule: work mode 0 stays and is stored although its
        // list is disabled; only picking item 1 sets work mode 1.
        QTest::newRow("opened at item 1 with work mode 0: shown and kept") << 1 << 0 << 1 << -1 << false << true
                                                                           << QList<int>{1, 0, 1};
        QTest::newRow("item 1 picked: work mode 1, extra list kept") << 0 << 0 << 1 << 1 << false << true
                                                                    << QList<int>{1, 1, 1};
        QTest::newRow("item 0 picked: work mode 0, extra reset") << 1 << 1 << 1 << 0 << true << false
                                                                << QList<int>{0, 0, 0};
        // Item 2 frees the work mode list yet stores 1 in it, and Opt5 drops from 1 to 0.
        QTest::newRow("item 2 picked: work mode 1, extra reset") << 1 << 0 << 1 << 2 << true << false
                                                                << QList<int>{2, 1, 0};
    }
    void displayMode()
    {
        QFETCH(int, opt0);
        QFETCH(int, opt1);
        QFETCH(int, opt5);
        QFETCH(int, pick);
        QFETCH(bool, workModeEnabled);
        QFETCH(bool, extraShown);
        QFETCH(QList<int>, stored);
        test::FunctionDialogState s;
        Option().Opt0 = int16_t(opt0);
        Option().Opt1 = int16_t(opt1);
        Option().Opt5 = int16_t(opt5);
        ui::FrmOption form;
        // These are read before any pick, so the indices come straight from the loaded record.
        QCOMPARE(form.Combo1[1]->currentIndex(), opt1);
        QCOMPARE(form.Combo1[18]->currentIndex(), opt5);
        if (pick >= 0)
            Pick(form.Combo1[0], pick);
        QCOMPARE(form.Combo1[1]->isEnabled(), workModeEnabled);
        QCOMPARE(!form.Combo1[18]->isHidden(), extraShown);
        form.CommandOK->click();
        QCOMPARE((QList<int>{Option().Opt0, Option().Opt1, Option().Opt5}), stored);
    }

    // Each character takes one of seven boxes; a space, or anything from the NUL on, loads as an
    // empty box, and OK pads the stored text with spaces to seven, so "A B" gains four spaces.
    void powerOnText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("stored");
        QTest::newRow("seven characters") << "Welcome" << QStringList{"W", "e", "l", "c", "o", "m", "e"} << "Welcome";
        QTest::newRow("two, the rest empty boxes") << "Hi     " << QStringList{"H", "i", "", "", "", "", ""} << "Hi     ";
        QTest::newRow("an inner space is an empty box") << "A B" << QStringList{"A", "", "B", "", "", "", ""}
                                                        << "A B    ";
        QTest::newRow("cut at the NUL") << QStringLiteral("Go") + QChar(0) + QStringLiteral("x   ")
                                        << QStringList{"G", "o", "", "", "", "", ""} << "Go     ";
    }
    void powerOnText()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, boxes);
        QFETCH(QString, stored);
        test::FunctionDialogState s;
        Option().PowerOnText = field;
        ui::FrmOption form;
        QCOMPARE(Boxes(form), boxes);
        form.CommandOK->click();
        QCOMPARE(Option().PowerOnText, stored);
    }

    // The six bytes end the written record: a shorter password is followed by a NUL and then
    // spaces, so "1234" becomes 1234, NUL, space, while six digits leave no room for a NUL.
    void password_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QByteArray>("bytes");  // the field as stored in the data file
        QTest::newRow("four digits: NUL, then a space") << "1234" << true << QByteArray("1234\0 ", 6);
        QTest::newRow("empty: NUL and five spaces") << "" << true << QByteArray("\0     ", 6);
        QTest::newRow("six digits as they are") << "123456" << true << QByteArray("123456");
        QTest::newRow("stored even while switched off") << "98" << false << QByteArray("98\0   ", 6);
    }
    void password()
    {
        QFETCH(QString, typed);
        QFETCH(bool, switchOn);
        QFETCH(QByteArray, bytes);
        test::FunctionDialogState s;
        // The switch starts on, so the password box is visible and can be filled.
        Option().PowerOnPassWordOn = 1;
        {
            ui::FrmOption form;
            QVERIFY(!form.Text2->isHidden());
            form.Text2->setText(typed);
            if (!switchOn) {
                // Unticking hides both the box and its caption, yet the typed digits are still
                // written, as the last row shows.
                form.Check2->click();
                QVERIFY(form.Text2->isHidden());
                QVERIFY(form.Label3->isHidden());
            }
            form.CommandOK->click();
        }
        QCOMPARE(core::WriteOptionData(Option()).right(6), bytes);
        QCOMPARE(Option().PowerOnPassWordOn, int16_t(switchOn ? 1 : 0));
        // A fresh form reads the written record back: the text returns without its padding, and
        // the box stays hidden when the switch was off.
        ui::FrmOption again;
        QCOMPARE(again.Text2->text(), typed);
        QCOMPARE(again.Text2->isHidden(), !switchOn);
    }

    // Words no list or box can show load all the same: the first item, or an unticked box; each
    // passes OK unchanged unless the user picks or clicks.
    void wordsOutsideTheirListsPassThrough()
    {
        test::FunctionDialogState s;
        core::OptionDataType& o = Option();
        o.Opt0 = 3;
        // Display mode 3 loads as item 0, and a negative work mode loads as item 0 with its list
        // left enabled, as for item 0.
        o.Opt1 = -1;
        o.Opt5 = 9;
        o.Opt3 = 50;
        o.Opt6 = 9;
        o.Opt14 = -1;
        o.Opt20 = 99;
        o.Opt21 = 3;
        o.Opt22 = 7;
        o.FunctionOperation = 5;
        o.InnerFunctionOperation = 2;
        o.InitKeys = 5;
        o.TailElimination = 1;
        // 5 is neither on nor off: Check2 loads unticked with the password box hidden, and one
        // click later stores 1.
        o.PowerOnPassWordOn = 5;
        // A full copy is kept so the whole record, not just the words checked, can be compared
        // after OK.
        const core::OptionDataType before = o;
        {
            ui::FrmOption form;
            QCOMPARE(form.Combo1[0]->currentIndex(), 0);
            QVERIFY(form.Combo1[1]->isEnabled());
            QCOMPARE(form.Combo1[1]->currentIndex(), 0);
            QCOMPARE(form.Combo1[3]->currentText(), QStringLiteral("0"));
            QCOMPARE(form.Check1[1]->checkState(), Qt::PartiallyChecked);
            QCOMPARE(form.Check1[2]->checkState(), Qt::Unchecked);
            QCOMPARE(form.Check1[3]->checkState(), Qt::Checked);
            QCOMPARE(form.Check2->checkState(), Qt::Unchecked);
            QVERIFY(form.Text2->isHidden());
            form.CommandOK->click();
        }
        // OK with no edits writes every out-of-range word back unchanged.
        QCOMPARE(o, before);

        ui::FrmOption form;
        // Only edited controls change their words: item 7 stores 7 and the two clicks store 1,
        // while Opt0 3 and FunctionOperation 5 survive a second OK.
        Pick(form.Combo1[3], 7);
        form.Check1[2]->click();
        form.Check2->click();
        form.CommandOK->click();
        QCOMPARE(o.Opt3, int16_t(7));
        QCOMPARE(o.InitKeys, int16_t(1));
        QCOMPARE(o.PowerOnPassWordOn, int16_t(1));
        QCOMPARE(o.Opt0, int16_t(3));
        QCOMPARE(o.FunctionOperation, int16_t(5));
    }

    void okRebuildsTheTreeCancelWritesNothing()
    {
        test::FunctionDialogState s;
        test::AddChannels({1, 2});
        const core::OptionDataType before = Option();
        {
            ui::FrmOption form;
            Pick(form.Combo1[0], 1);
            Pick(form.Combo1[2], 1);
            form.Check1[1]->click();
            form.Text1[0]->setText(QStringLiteral("X"));
            form.Text2->setText(QStringLiteral("77"));
            // Cancel follows edits to two lists, a check box, a power-on box and the password, and
            // must leave the record equal to its copy.
            form.CommandCancel->click();
            QCOMPARE(form.result(), int(QDialog::Rejected));
        }
        QCOMPARE(Option(), before);
        // treeRebuilds counts the rebuilds seen by the fixture: Cancel adds none, OK exactly one.
        QCOMPARE(s.treeRebuilds, 0);

        ui::FrmOption form;
        Pick(form.Combo1[9], 2);
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(Option().Opt8, int16_t(2));
        QCOMPARE(s.treeRebuilds, 1);
    }

    // Typing fills the power-on boxes from left to right; what the radio cannot show never gets in.
    void powerOnBoxesTakeTypedCharacters()
    {
        test::FunctionDialogState s;
        // Six characters fill boxes 0 to 5 and leave box 6 empty, which OK stores as the trailing
        // space of "OK 1om ".
        Option().PowerOnText = QStringLiteral("Welcom");
        ui::FrmOption form;
        ShowActive(form);
        QCOMPARE(QApplication::focusWidget(), form.Text1[0]);  // where typing starts when the dialog opens
        // The backslash and the tilde are refused without moving on, so O, K, space and 1 land in
        // boxes 0 to 3 and the focus stops on box 4 with its "o" selected.
        Type(QStringLiteral("O\\~K 1"));
        QCOMPARE(Boxes(form), (QStringList{"O", "K", " ", "1", "o", "m", ""}));
        QCOMPARE(QApplication::focusWidget(), form.Text1[4]);
        QCOMPARE(form.Text1[4]->selectedText(), QStringLiteral("o"));

        // Box 4 still holds "o" at the end, so neither Ctrl+V of a Latin letter nor a Chinese
        // character by typing, input method or paste() gets into any box.
        QApplication::clipboard()->setText(QStringLiteral("Z"));
        QTest::keyClick(form.Text1[4], Qt::Key_V, Qt::ControlModifier);
        // A Chinese character from the keyboard, an input method or a paste.
        test::TypeText(form.Text1[4], QString::fromUtf8("汉"));
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8("中"));
        QApplication::sendEvent(form.Text1[5], &commit);
        QApplication::clipboard()->setText(QString::fromUtf8("欢"));
        form.Text1[6]->paste();
        QCOMPARE(Boxes(form), (QStringList{"O", "K", " ", "1", "o", "m", ""}));
        form.CommandOK->click();
        QCOMPARE(Option().PowerOnText, QStringLiteral("OK 1om "));
    }

    void passwordTakesDigitsOnly()
    {
        test::FunctionDialogState s;
        Option().PowerOnPassWordOn = 1;
        ui::FrmOption form;
        ShowActive(form);
        form.Text2->setFocus();
        // Letters, spaces and the dash are dropped and digits stop after six, so "1a2 3-45678"
        // leaves "123456".
        Type(QStringLiteral("1a2 3-45678"));
        QCOMPARE(form.Text2->text(), QStringLiteral("123456"));
    }

    void f1OpensTheFocusedControlsTopic_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("topic");
        QTest::newRow("a power-on box") << "Text1_3" << 3201;
        QTest::newRow("the extra display list") << "Combo1_18" << 3202;
        QTest::newRow("the tone burst") << "Combo1_9" << 3208;
        QTest::newRow("the last list") << "Combo1_17" << 3214;
        QTest::newRow("the password") << "Text2" << 3216;
        QTest::newRow("the last check box") << "Check1_3" << 3219;
        QTest::newRow("a button: the dialog's") << "CommandOK" << 3200;
    }
    void f1OpensTheFocusedControlsTopic()
    {
        QFETCH(QString, control);
        QFETCH(int, topic);
        test::FunctionDialogState s;
        // A help file is placed in the fixture's home folder before F1 is pressed.
        s.home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        // Display mode 1 and the switch on make Combo1[18] and Text2 visible, so they can take the
        // focus.
        Option().Opt0 = 1;
        Option().PowerOnPassWordOn = 1;
        QList<int> opened;
        // The opener is swapped for one that records the topic id, and the old one is restored
        // before the comparison so a failure does not leave the swap in place.
        const platform::HelpOpener previous = platform::SetHelpOpener([&opened](const QString&, int id) {
            opened << id;
            return true;
        });
        ui::FrmOption form;
        ShowActive(form);
        auto* widget = form.findChild<QWidget*>(control);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
        platform::SetHelpOpener(previous);
        QCOMPARE(opened, QList<int>{topic});
    }

    void tabOrderFollowsTheRows()
    {
        test::FunctionDialogState s;
        Option().Opt0 = 1;
        Option().PowerOnPassWordOn = 1;
        ui::FrmOption form;
        QList<QWidget*> expected(form.Text1.begin(), form.Text1.end());
        // After the boxes come the lists in row order, which puts Combo1[18] right after Combo1[0]
        // and leaves the other lists out of the check.
        for (int i : {0, 18, 1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17})
            expected << form.Combo1[size_t(i)];
        expected << form.Check2 << form.Text2 << form.Check1[1] << form.Check1[2] << form.Check1[3] << form.CommandOK
                 << form.CommandCancel;
        QList<QWidget*> chain;
        QWidget* w = form.Text1[0];
        // The focus chain is circular, so the walk stops after 200 steps or once as many widgets
        // as expected are collected; widgets outside the expected set are passed over.
        for (int step = 0; step < 200 && chain.size() < expected.size(); ++step, w = w->nextInFocusChain())
            if (expected.contains(w))
                chain << w;
        QCOMPARE(chain, expected);
    }

    // The report loads the dialog hidden and reads its controls.
    void hiddenLoadShowsTheRecordAndChangesNothing()
    {
        test::FunctionDialogState s;
        test::AddChannels({1, 201});
        core::OptionDataType& o = Option();
        o.Opt0 = 1;
        o.Opt5 = 1;
        // Opt2 200 with entry 201 in use shows as PA.
        o.Opt2 = 200;
        o.Opt7 = 4;
        o.Opt9 = 3;
        o.Opt12 = 7;  // past its list
        o.InitKeys = 1;
        o.Opt1 = 9;  // stopped the load once; now it shows the first item
        test::RecordGuard guard;
        {
            ui::FrmOption form;
            QVERIFY(form.isHidden());
            QCOMPARE(form.windowTitle(), core::GetLangText(1701));
            QCOMPARE(form.windowTitle(), QStringLiteral("Optional Features"));
            QCOMPARE(form.Label2->text(), core::GetLangText(1739));
            QCOMPARE(form.Label1[0]->text(), core::GetLangText(1702));
            QCOMPARE(form.Label1[17]->text(), core::GetLangText(1719));
            // Label1[18] has no caption; the Chinese test below checks it is the only blank label.
            QCOMPARE(form.Label1[18]->text(), QString());
            QCOMPARE(form.Label1[19]->text(), core::GetLangText(1720));
            QCOMPARE(form.Label1[23]->text(), core::GetLangText(1724));
            // Display mode 1 and the extra list's item are compared as one joined text.
            QCOMPARE(form.Combo1[0]->currentText() + form.Combo1[18]->currentText(),
                     core::GetLangText(1751) + core::GetLangText(1797));
            QCOMPARE(form.Combo1[1]->currentText(), core::GetLangText(1753));
            QCOMPARE(form.Combo1[2]->currentText(), QStringLiteral("PA"));
            QCOMPARE(form.Combo1[8]->currentText(), QStringLiteral("5"));
            QCOMPARE(form.Combo1[10]->currentText(), QStringLiteral("3") + core::GetLangText(1782));
            QCOMPARE(form.Combo1[14]->currentText(), core::GetLangText(1794));
            // Lists 19 to 23 show no text for this record.
            for (int i = 19; i <= 23; ++i)
                QCOMPARE(form.Combo1[size_t(i)]->currentText(), QString());
            QCOMPARE(Boxes(form).join(QString()), QStringLiteral("Welcome"));
            QCOMPARE(form.Check1[2]->text(), core::GetLangText(1732));
            QCOMPARE(form.Check1[2]->checkState(), Qt::Checked);
            // These lists are hidden together with their captions, as is the first check box.
            for (int i : {4, 6, 7, 13, 15, 19, 23})
                QVERIFY(form.Combo1[size_t(i)]->isHidden() && form.Label1[size_t(i)]->isHidden());
            QVERIFY(form.Check1[0]->isHidden());
            QVERIFY(!form.Combo1[18]->isHidden());
            QCOMPARE(form.CommandOK->text(), core::GetLangText(101));
        }
        // Reading every control of the hidden form leaves the guarded records as they were.
        QCOMPARE(guard.Changed(), QString());
    }

    void chineseCaptions()
    {
        test::FunctionDialogState s(core::kChinese);
        ui::FrmOption form;
        QCOMPARE(form.windowTitle(), QString::fromUtf8("功能设置"));
        // Item 30 of Combo1[10] is the number followed by its Chinese unit.
        QCOMPARE(form.Combo1[10]->itemText(30), QString::fromUtf8("30分钟"));
        for (const QLabel* label : form.Label1)
            QVERIFY(label == form.Label1[18] || !label->text().isEmpty());
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs each private slot as a
// test.
QTEST_MAIN(TestFrmOption)
#include "tst_frm_option.moc"
