// The channel dialog's keyboard and its ways out: what each box takes, where the focus goes, and
// Cancel, Esc and the close box, which leave the channel table as it was.
#include "ui/channels/frm_ch_edit.h"

#include "ch_edit_fixture.h"
#include "platform/forms/context_help.h"
#include "support/record_guard.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zv;

namespace {

// The dialog on the screen with the focus in that box.
void ShowWithFocus(ui::FrmCHEdit& form, QWidget* box)
{
    // The window is shown and activated before setFocus, since focus does not land on a widget in
    // a window that is not active.
    test::ShowActive(form);
    box->setFocus();
}

// Returns an empty string when no widget has the focus, so a focus that is lost compares as "".
QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

}  // namespace

// Tests the channel dialog's key filters, its Enter navigation, F1 help, and the three ways out
// without saving.
class TstCHEditKeys : public QObject {
    Q_OBJECT

private slots:
    // The RX box takes digits and a point but no letters. The TX box takes letters. Each name box
    // takes one character and passes the focus on, but refuses backslash and tilde. Text2 refuses
    // the point, and since it is hidden its focus is never checked.
    void keysInTextBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("focus");  // empty: the box is hidden and never has the focus
        const int none = Qt::NoModifier;
        QTest::newRow("RX paste") << "Text1_0" << "" << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << "Text1_0";
        QTest::newRow("RX digit") << "Text1_0" << "14" << int(Qt::Key_5) << none << "145" << "Text1_0";
        QTest::newRow("RX point") << "Text1_0" << "145" << int(Qt::Key_Period) << none << "145." << "Text1_0";
        QTest::newRow("RX letter") << "Text1_0" << "145" << int(Qt::Key_A) << none << "145" << "Text1_0";
        QTest::newRow("RX Enter") << "Text1_0" << "145" << int(Qt::Key_Return) << none << "145" << "Text1_2";
        QTest::newRow("TX letter") << "Text1_10" << "14" << int(Qt::Key_A) << none << "14a" << "Text1_10";
        QTest::newRow("TX paste") << "Text1_10" << "" << int(Qt::Key_V) << int(Qt::ControlModifier) << "" << "Text1_10";
        QTest::newRow("name letter moves on") << "Text1_2" << "" << int(Qt::Key_A) << none << "a" << "Text1_3";
        QTest::newRow("name backslash") << "Text1_2" << "" << int(Qt::Key_Backslash) << none << "" << "Text1_2";
        QTest::newRow("name tilde") << "Text1_4" << "" << int(Qt::Key_AsciiTilde) << none << "" << "Text1_4";
        QTest::newRow("name backspace stays") << "Text1_5" << "Q" << int(Qt::Key_Backspace) << none << "" << "Text1_5";
        QTest::newRow("last name box moves on") << "Text1_8" << "" << int(Qt::Key_Z) << none << "z" << "Combo1_0";
        QTest::newRow("PTT-ID code point") << "Text2" << "12" << int(Qt::Key_Period) << none << "12" << "";
        QTest::newRow("PTT-ID code digit") << "Text2" << "12" << int(Qt::Key_7) << none << "127" << "";
    }
    void keysInTextBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QString, focus);
        test::CHEditFixture data;
        data.AddChannel(3);
        // The clipboard holds a valid frequency, so the paste rows show that pasting is refused
        // rather than that the clipboard was empty.
        QApplication::clipboard()->setText(QStringLiteral("145.5"));
        ui::FrmCHEdit form;
        auto* edit = form.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        if (!focus.isEmpty())
            ShowWithFocus(form, edit);
        edit->setText(before);
        // The cursor is placed at the end, so a typed key appends and Backspace deletes the last
        // character.
        edit->setCursorPosition(int(before.size()));
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->text(), after);
        if (!focus.isEmpty())
            QCOMPARE(FocusName(), focus);
    }

    // Enter from the step list is pressed eight times. The recorded path shows Enter acting like
    // Tab and the dialog staying open.
    void enterMovesAlongTheTabOrder()
    {
        test::CHEditFixture data;
        data.AddChannel(3);
        ui::FrmCHEdit form;
        ShowWithFocus(form, form.Combo1[0]);
        QStringList path;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            path << FocusName();
        }
        // Hidden tone lists are passed over; the squelch list comes after the signalling kind.
        QCOMPARE(path, (QStringList{"Combo1_1", "Combo1_2", "Combo1_5", "Combo1_10", "Combo1_4", "Combo1_9",
                                    "Combo1_7", "Combo1_8"}));
        QVERIFY(form.isVisible());
    }

    // Enter on OK and Cancel steps on as everywhere else; the two controls after Cancel are the
    // busy lock and the TX box.
    void enterOnTheButtonsMovesOn()
    {
        // The dialog stays open and no redraw is counted, so Enter on OK does not accept the
        // dialog.
        test::CHEditFixture data;
        data.AddChannel(3);
        ui::FrmCHEdit form;
        ShowWithFocus(form, form.CommandOK);
        QStringList path;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            path << FocusName();
        }
        QCOMPARE(path, (QStringList{"CommandCancel", "Combo1_13", "Text1_10"}));
        QVERIFY(form.isVisible());
        QCOMPARE(data.redraws, 0);
    }

    void textArrivingWithoutKeysIsFilteredToo_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("arriving");
        QTest::addColumn<QString>("kept");
        QTest::newRow("RX") << "Text1_0" << "14a5.5é" << "145.5";
        QTest::newRow("name") << "Text1_2" << "\\~" << "";
        QTest::newRow("PTT-ID code") << "Text2" << "1.2" << "12";
        QTest::newRow("TX keeps letters") << "Text1_10" << "14a" << "14a";
    }
    // insert() delivers text with no key events. Raising the maximum length to 32 keeps the length
    // limit from cutting "14a5.5é" before the filter reduces it to 145.5.
    void textArrivingWithoutKeysIsFilteredToo()
    {
        QFETCH(QString, box);
        QFETCH(QString, arriving);
        QFETCH(QString, kept);
        test::CHEditFixture data;
        ui::FrmCHEdit form;
        auto* edit = form.findChild<QLineEdit*>(box);
        edit->clear();
        edit->setMaxLength(32);
        edit->insert(arriving);  // as a drop or an input method delivers it
        QCOMPARE(edit->text(), kept);
    }

    // Arriving by Enter must select the whole TX text 145.00000, so that typing replaces it.
    void boxesSelectTheirTextOnFocus()
    {
        test::CHEditFixture data;
        data.AddChannel(3);
        ui::FrmCHEdit form;
        ShowWithFocus(form, form.Combo1[13]);
        QTest::keyClick(form.Combo1[13], Qt::Key_Return);  // to the TX box
        QCOMPARE(FocusName(), QStringLiteral("Text1_10"));
        QCOMPARE(form.Text1[10]->selectedText(), QStringLiteral("145.00000"));
    }

    // The help file is written so that F1 finds it. The help opener is replaced to record the
    // topic and is restored before the comparison, so a failure still puts it back.
    void f1OpensTheDialogsHelpTopic()
    {
        test::CHEditFixture data;
        data.home.writeFile(QStringLiteral("ZV614NE.chm"), "help");
        QList<int> topics;
        const auto saved = platform::SetHelpOpener([&topics](const QString&, int topic) {
            topics << topic;
            return true;
        });
        ui::FrmCHEdit form;
        ShowWithFocus(form, form.Combo1[2]);
        QTest::keyClick(form.Combo1[2], Qt::Key_F1);
        platform::SetHelpOpener(saved);
        QCOMPARE(topics, QList<int>{3100});
    }

    void leavingWritesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close";
    }
    // Each way out follows an edit that OK would turn into a delete. The dialog must end rejected,
    // with no table change and no redraw, and the RX and name boxes get their default context
    // menus back.
    void leavingWritesNothing()
    {
        QFETCH(QString, way);
        test::CHEditFixture data;
        data.AddChannel(3).TxPower = 3;
        test::RecordGuard guard;
        ui::FrmCHEdit form;
        ShowWithFocus(form, form.Text1[0]);
        // While the dialog is open, the RX box blocks its context menu, which also removes paste
        // from the menu.
        QCOMPARE(form.Text1[0]->contextMenuPolicy(), Qt::PreventContextMenu);
        form.Check4[0]->click();
        form.Text1[0]->selectAll();  // the user clears the RX box: OK would delete the channel
        QTest::keyClick(form.Text1[0], Qt::Key_Delete);

        if (way == QLatin1String("Cancel"))
            form.CommandCancel->click();
        else if (way == QLatin1String("Esc"))
            QTest::keyClick(form.Text1[0], Qt::Key_Escape);
        else
            form.close();

        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(guard.Changed(), QString());
        QCOMPARE(data.redraws, 0);
        for (int i : {0, 1, 2})
            QCOMPARE(form.Text1[size_t(i)]->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
};

// The dialog is shown and receives keys, so a full QApplication is needed.
QTEST_MAIN(TstCHEditKeys)
#include "tst_ch_edit_keys.moc"
