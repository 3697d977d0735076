// Where the focus goes in a dialog: the lost-focus hook, the text selected on focus, and Enter.
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/text_filter.h"
#include "platform/msgbox.h"
#include "support/scripted_msgbox.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zv::platform;

namespace {

// A dialog of two text boxes, a check box, a disabled and a hidden box, then OK and Cancel.
struct TestDialog {
    // The dialog is declared first so that it exists before the member initializers below parent
    // their widgets to it. The dialog then owns and deletes every one of them.
    QDialog dialog;
    QLineEdit* text0 = new QLineEdit(&dialog);
    QLineEdit* text1 = new QLineEdit(&dialog);
    QCheckBox* check = new QCheckBox(QStringLiteral("check"), &dialog);
    QLineEdit* disabled = new QLineEdit(&dialog);
    QLineEdit* hidden = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    // These are counted through the clicked connections made in the constructor. The tests compare
    // them with the presses they expect, so a press Enter should not make shows up as a count of
    // 1.
    int okClicks = 0, cancelClicks = 0;

    TestDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        // Widgets go into the layout in creation order, which is also Qt's default tab order. The
        // Enter tests rely on it: from check the next stop is ok (disabled and hidden are
        // skipped), and from cancel it wraps to text0.
        for (QWidget* w : std::initializer_list<QWidget*>{text0, text1, check, disabled, hidden, ok, cancel})
            layout->addWidget(w);
        disabled->setEnabled(false);
        hidden->hide();
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelClicks; });
    }
    // Returns whether the dialog became the active window. Tests call it again to bring the dialog
    // back to the front after another window, box or menu had it.
    bool Show()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog);
    }
    // Any name not listed, "cancel" included, yields cancel. The disabled and hidden boxes have no
    // name here because no test focuses or clicks them.
    QWidget* Named(const QString& name) const
    {
        return name == QLatin1String("text0") ? static_cast<QWidget*>(text0)
            : name == QLatin1String("text1")  ? static_cast<QWidget*>(text1)
            : name == QLatin1String("check")  ? static_cast<QWidget*>(check)
            : name == QLatin1String("ok")     ? static_cast<QWidget*>(ok)
                                              : static_cast<QWidget*>(cancel);
    }
};

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows its namesake runs
// once per row.
class TestFocusAndKeys : public QObject {
    Q_OBJECT

private slots:
    // text0 has the focus and a lost-focus handler; the focus then moves somewhere.
    void lostFocus_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("runs");
        // The runs column is 1 when the focus goes to another widget of the same dialog. It is 0
        // when the focus only visits a message box, another window or a menu and then comes back
        // to text0.
        QTest::newRow("tab to the next box") << "tab" << 1;
        QTest::newRow("enter to the next box") << "enter" << 1;
        QTest::newRow("click on OK") << "click ok" << 1;
        QTest::newRow("code moves it within the dialog") << "code" << 1;
        QTest::newRow("message box, then back") << "message box" << 0;
        QTest::newRow("another window, then back") << "window" << 0;
        QTest::newRow("menu, then back") << "menu" << 0;
        QTest::newRow("another window, then a click on the next box") << "window, click text1" << 1;
    }
    void lostFocus()
    {
        QFETCH(QString, move);
        QFETCH(int, runs);
        TestDialog d;
        // Installed so that Enter moves the focus as Tab does, which is what the "enter to the
        // next box" row needs.
        InstallDialogKeys(&d.dialog);
        int ran = 0;
        // Records where the focus was while the handler ran. The check below expects a different
        // widget inside the dialog, so the handler runs after the focus has already landed
        // elsewhere.
        QWidget* focusInHandler = nullptr;
        OnLostFocus(d.text0, [&] {
            ++ran;
            focusInHandler = QApplication::focusWidget();
        });
        QVERIFY(d.Show());
        d.text0->setFocus();
        QCOMPARE(QApplication::focusWidget(), d.text0);

        // Split on ", " so that "window, click text1" runs as two steps in order, the window
        // first.
        for (const QString& step : move.split(QStringLiteral(", "))) {
            if (step == QLatin1String("tab")) {
                QTest::keyClick(d.text0, Qt::Key_Tab);
            } else if (step == QLatin1String("enter")) {
                QTest::keyClick(d.text0, Qt::Key_Return);
            } else if (step == QLatin1String("click ok")) {
                QTest::mouseClick(d.ok, Qt::LeftButton);
            } else if (step == QLatin1String("click text1")) {
                // Brings the dialog back to the front before clicking, since the "window" step
                // left another window active.
                QVERIFY(d.Show());
                QTest::mouseClick(d.text1, Qt::LeftButton);
            } else if (step == QLatin1String("code")) {
                d.check->setFocus();
            } else if (step == QLatin1String("message box")) {
                // The box is shown modeless but parented to the dialog, and its OK button takes
                // the focus. After it closes and the dialog returns, text0 must have the focus
                // back without the handler having run.
                QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("repair"), QMessageBox::Ok,
                                &d.dialog);
                box.show();
                box.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&box));
                QTRY_COMPARE(QApplication::activeWindow(), &box);
                box.button(QMessageBox::Ok)->setFocus();
                QCOMPARE(QApplication::focusWidget(), box.button(QMessageBox::Ok));
                box.close();
                QVERIFY(d.Show());
            } else if (step == QLatin1String("window")) {
                // A local window, so it is destroyed when this branch ends, after it has taken the
                // focus into its own box.
                QWidget other;
                auto* otherBox = new QLineEdit(&other);
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
                otherBox->setFocus();
                QCOMPARE(QApplication::focusWidget(), otherBox);
            } else if (step == QLatin1String("menu")) {
                QMenu menu(&d.dialog);
                menu.addAction(QStringLiteral("item"));
                // Down only moves within the menu; the menu is closed without choosing anything,
                // so the focus should return to text0.
                menu.popup(d.dialog.mapToGlobal(QPoint(5, 5)));
                QVERIFY(QTest::qWaitForWindowExposed(&menu));
                QTest::keyClick(&menu, Qt::Key_Down);
                menu.close();
            }
        }
        // The dialog is made active again so that the focus checks below see the dialog's own
        // focus widget.
        QVERIFY(d.Show());
        QCOMPARE(ran, runs);
        if (runs)
            QVERIFY(focusInHandler && focusInHandler != d.text0 && d.dialog.isAncestorOf(focusInHandler));
        else
            QCOMPARE(QApplication::focusWidget(), d.text0);
        // Only the "click ok" row may click OK. In the "enter" row Enter moves the focus and must
        // not press the button.
        QCOMPARE(d.okClicks, move == QLatin1String("click ok") ? 1 : 0);
    }

    // A repair that shows a message and takes the focus back: the box keeps the focus, the box the
    // focus went to runs no handler of its own, and the click that tried to leave acts nowhere.
    void lostFocusHandlerTakesTheFocusBack_data()
    {
        QTest::addColumn<QString>("move");
        QTest::newRow("enter") << "enter";
        QTest::newRow("click on the next box") << "click text1";
        QTest::newRow("click on OK") << "click ok";
    }
    void lostFocusHandlerTakesTheFocusBack()
    {
        QFETCH(QString, move);
        TestDialog d;
        InstallDialogKeys(&d.dialog);
        zv::test::ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("repaired"));
        int text1Runs = 0;
        // Lets the handler refuse only the first departure, so the last click in this test goes
        // through.
        bool refuse = true;
        OnLostFocus(d.text0, [&] {
            if (!refuse)
                return;
            d.text0->setText(QStringLiteral("0"));
            // This is the single message the scripted boxes expect; the test later checks that
            // exactly one was shown.
            MsgBox(QStringLiteral("repaired"));
            d.text0->setFocus();
        });
        OnLostFocus(d.text1, [&] { ++text1Runs; });
        QVERIFY(d.Show());
        d.text0->setFocus();
        // "click text1".mid(6) is "text1" and "click ok".mid(6) is "ok", so Named picks the widget
        // to click.
        if (move == QLatin1String("enter"))
            QTest::keyClick(d.text0, Qt::Key_Return);
        else
            QTest::mouseClick(d.Named(move.mid(6)), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), d.text0);
        QCOMPARE(d.text0->text(), QStringLiteral("0"));
        QCOMPARE(text1Runs, 0);
        QCOMPARE(boxes.shown().size(), 1);
        // The click on OK that drew the focus out of text0 must not reach OK's clicked signal.
        QCOMPARE(d.okClicks, 0);
        // The next click is the user's again.
        refuse = false;
        // With refuse false the handler returns at once without retaking the focus, so this click
        // reaches OK.
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QCOMPARE(d.okClicks, 1);
    }

    // How the box gets the focus, and whether its whole text is then selected.
    void selectAllOnFocus_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QString>("selected");
        QTest::newRow("code") << "code" << true << "145.000";
        QTest::newRow("tab") << "tab" << true << "145.000";
        QTest::newRow("enter") << "enter" << true << "145.000";
        QTest::newRow("back from another window") << "window" << true << "";
        QTest::newRow("code, without the option") << "code" << false << "";
    }
    void selectAllOnFocus()
    {
        QFETCH(QString, how);
        QFETCH(bool, option);
        QFETCH(QString, selected);
        TestDialog d;
        InstallDialogKeys(&d.dialog);
        // Passing 0 leaves the option off. The digits-and-dot rule keeps "145.000" as valid text.
        InstallTextFilter(d.text1, option ? kSelectAllOnFocus : 0, CharRule::DigitsAndDot);
        d.text1->setText(QStringLiteral("145.000"));
        QVERIFY(d.Show());
        if (how == QLatin1String("window")) {
            d.text1->setFocus();
            // Cleared before leaving, so that an empty selection after coming back shows the
            // return from another window does not select all.
            d.text1->deselect();
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(d.Show());
        } else if (how == QLatin1String("code")) {
            d.text1->setFocus();
        } else {
            // Tab or Enter from text0 lands on text1, the next stop in tab order.
            d.text0->setFocus();
            QTest::keyClick(d.text0, how == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), d.text1);
        QCOMPARE(d.text1->selectedText(), selected);
    }

    // A window that opens gives its box the focus as one that comes back to the front does; the
    // first focus selects all the same, so that typing replaces the text the box opened with.
    void firstFocusSelectsAlsoWhenItComesWithTheWindow()
    {
        QLineEdit box(QStringLiteral("145.000"));
        InstallTextFilter(&box, kSelectAllOnFocus);
        box.deselect();
        // Both focus-ins carry the same reason. Only the first selects all, so the filter tells
        // the first focus from later ones, not by the reason it is given.
        QFocusEvent opening(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&box, &opening);
        QCOMPARE(box.selectedText(), QStringLiteral("145.000"));
        box.deselect();
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&box, &back);
        QCOMPARE(box.selectedText(), QString());
    }

    // Enter on a control: the focus moves on (over the disabled and the hidden box) or, on a
    // button with the switch off, the button is pressed.
    void enterKey_data()
    {
        QTest::addColumn<bool>("movesOnButtons");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("focus");  // where the focus is afterwards
        QTest::addColumn<QString>("pressed");
        for (bool moves : {false, true}) {
            const char* tag = moves ? "switch on" : "switch off";
            QTest::addRow("box, %s", tag) << moves << "text0" << "text1" << "";
            QTest::addRow("check box, %s", tag) << moves << "check" << "ok" << "";
            // With the switch off, Enter presses OK and the focus stays on it. With it on, no
            // press happens and the focus moves to cancel.
            QTest::addRow("OK, %s", tag) << moves << "ok" << (moves ? "cancel" : "ok") << (moves ? "" : "ok");
            // With the switch on, Enter on cancel wraps the focus round to text0.
            QTest::addRow("Cancel, %s", tag) << moves << "cancel" << (moves ? "text0" : "cancel")
                                             << (moves ? "" : "cancel");
        }
    }
    void enterKey()
    {
        QFETCH(bool, movesOnButtons);
        QFETCH(QString, from);
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        TestDialog d;
        InstallDialogKeys(&d.dialog, movesOnButtons ? EnterOnButton::MovesFocus : EnterOnButton::Presses);
        QVERIFY(d.Show());
        d.Named(from)->setFocus();
        QTest::keyClick(d.Named(from), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d.Named(focus));
        QCOMPARE(d.okClicks, pressed == QLatin1String("ok") ? 1 : 0);
        QCOMPARE(d.cancelClicks, pressed == QLatin1String("cancel") ? 1 : 0);
        // Enter never closes the dialog. OK being neither default nor autoDefault means QDialog's
        // own default-button handling cannot press it.
        QVERIFY(d.dialog.isVisible());
        QVERIFY(!d.ok->isDefault() && !d.ok->autoDefault());
    }

    // A dialog's own key handling takes the same step as Enter.
    void focusNextFromDialogCode()
    {
        // InstallDialogKeys is not called here, so FocusNext is tested on its own.
        TestDialog d;
        QVERIFY(d.Show());
        d.check->setFocus();
        FocusNext(d.check);
        QCOMPARE(QApplication::focusWidget(), d.ok);
        // The focus is on ok at this point, yet the result is text0, the stop after cancel. So
        // FocusNext steps from the widget it is given, not from the focused one.
        FocusNext(d.cancel);
        QCOMPARE(QApplication::focusWidget(), d.text0);
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because
// Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestFocusAndKeys)
#include "tst_focus_and_keys.moc"
