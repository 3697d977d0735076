// One file dialog serves the whole run. Whatever way an opening ends, nothing of it may stay open or
// stand between the user and the window behind: the next key pressed, delivered to that window as the
// windowing system delivers it, reaches the box that had the focus. And the next opening starts as a
// fresh dialog would: its name box holds only what the caller preset, no list is open, nothing is
// selected.
#include "platform/forms/file_dialog.h"
#include "support/test_home.h"

#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

using namespace zv::platform;

namespace {

// A window of two boxes, the second one focused, as a main window is when a command opens the dialog.
struct OwnerWindow {
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* focused = new QLineEdit(&window);

    OwnerWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(focused);
        window.show();
        window.activateWindow();
        focused->setFocus();
    }
    bool InFront() const
    {
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; });
    }
};

QFileDialog* ShownDialog()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

QLineEdit* NameBox(QFileDialog* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QWidget* NameList(QFileDialog* dialog)
{
    return NameBox(dialog)->completer()->popup();
}

// Keys as the windowing system delivers them: to the window in front, where Qt hands them to the
// open popup, if any, or else to the focused widget.
void PressKey(QWindow* window, Qt::Key key)
{
    QTest::keyClick(window, key);
}
void TypeKeys(QWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window, char(c.unicode()));
}

// Types `text` into the name box as a user does, the list of matching names opening on the way: the
// dialog learns the folder's names in the background, so the last character is typed once the list
// shows. Typed into the box itself: with the list open, the offscreen platform would make the list
// the active window, and the box, out of focus, would close it at every other key.
bool TypeWithListOpen(QFileDialog* dialog, const QString& text)
{
    QLineEdit* box = NameBox(dialog);
    QTest::keyClicks(box, text.chopped(1));
    for (int attempt = 0; attempt < 250 && !NameList(dialog)->isVisible(); ++attempt) {
        QTest::qWait(20);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text.chopped(1).right(1));
    }
    QTest::keyClicks(box, text.right(1));
    return NameList(dialog)->isVisible();
}

enum class Ending { ReturnWithList, EscWithList, WindowClosedWithList, OpenClicked };

// Whatever went wrong inside the dialog, recorded for the test to report once RunFileDialog returns.
struct DialogCheck {
    QString failure;
    void Fail(const QString& what)
    {
        if (failure.isEmpty())
            failure = what;
        if (QFileDialog* dialog = ShownDialog())
            dialog->reject();
    }
};

// Runs RunFileDialog, doing `steps` on the dialog once it is shown and in front.
std::optional<QString> RunWithSteps(QWidget* owner, const FileDialogRequest& request, DialogCheck& check,
                                    const std::function<void(QFileDialog*)>& steps)
{
    QTimer::singleShot(0, [&check, steps] {
        QFileDialog* dialog = ShownDialog();
        if (!dialog || !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            return check.Fail(QStringLiteral("the file dialog did not come to the front"));
        steps(dialog);
    });
    return RunFileDialog(owner, request);
}

// After an opening: no popup open, the owner's window in front again (the offscreen platform, like a
// desktop without a window manager, puts no window in front of its own when the dialog goes), the
// focus back in its box, and a key pressed on the window arrives there.
void VerifyOwnerHasTheKeyboard(OwnerWindow& owner)
{
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(owner.InFront());
    QTRY_COMPARE(QApplication::focusWidget(), owner.focused);
    owner.focused->clear();
    TypeKeys(owner.window.windowHandle(), QStringLiteral("k"));
    QCOMPARE(owner.focused->text(), QStringLiteral("k"));
    QCOMPARE(owner.other->text(), QString());
}

}  // namespace

class TestFileDialog : public QObject {
    Q_OBJECT
    zv::test::TestHome m_home{false};
    QString m_folder;

private slots:
    void initTestCase()
    {
        m_folder = m_home.path() + QStringLiteral("/radios");
        QVERIFY(QDir().mkpath(m_folder));
        m_home.writeFile(QStringLiteral("radios/fleet.dat"), "fleet");
        m_home.writeFile(QStringLiteral("radios/spare.dat"), "spare");
    }

    void eachEndingLeavesTheOwnerTheKeyboard_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Return with the list open") << Ending::ReturnWithList << true;
        QTest::newRow("Esc with the list open") << Ending::EscWithList << false;
        QTest::newRow("window closed with the list open") << Ending::WindowClosedWithList << false;
        QTest::newRow("Open clicked") << Ending::OpenClicked << true;
    }
    void eachEndingLeavesTheOwnerTheKeyboard()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, chosen);
        OwnerWindow owner;
        QVERIFY(owner.InFront());
        DialogCheck check;
        const QString fleet = m_folder + QStringLiteral("/fleet.dat");
        const std::optional<QString> file =
            RunWithSteps(&owner.window, {false, {}, QStringLiteral("Data files (*.dat)"), {}, {}}, check,
                         [&](QFileDialog* dialog) {
                             if (!TypeWithListOpen(dialog, fleet))
                                 return check.Fail(QStringLiteral("the list of names did not open"));
                             QWindow* window = dialog->windowHandle();
                             switch (ending) {
                             case Ending::ReturnWithList:
                                 PressKey(window, Qt::Key_Return);
                                 break;
                             case Ending::EscWithList:
                                 // The first Esc closes the list, the next the dialog.
                                 for (int i = 0; i < 3 && dialog->isVisible(); ++i)
                                     PressKey(window, Qt::Key_Escape);
                                 break;
                             case Ending::WindowClosedWithList:
                                 dialog->close();
                                 break;
                             case Ending::OpenClicked: {
                                 PressKey(window, Qt::Key_Escape);
                                 QPushButton* open =
                                     dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
                                 QTest::mouseClick(window, Qt::LeftButton, {},
                                                   open->mapTo(dialog, open->rect().center()));
                                 break;
                             }
                             }
                             if (dialog->isVisible())
                                 check.Fail(QStringLiteral("the dialog stayed open"));
                         });
        QCOMPARE(check.failure, QString());
        QCOMPARE(file, chosen ? std::optional<QString>(fleet) : std::nullopt);
        VerifyOwnerHasTheKeyboard(owner);
    }

    // Three openings in a row, each from the state the last one left: the name typed, the list of
    // names open, the file selected and the focus moved into the file list are all gone when the next
    // one opens, and the name box's undo has nothing of the last opening to bring back.
    void eachOpeningStartsFresh()
    {
        OwnerWindow owner;
        QVERIFY(owner.InFront());
        const QString filter = QStringLiteral("Data files (*.dat)");
        const QString fleet = m_folder + QStringLiteral("/fleet.dat");
        const QString copy = m_folder + QStringLiteral("/copy.dat");
        struct Opening {
            FileDialogRequest request;
            QString nameAtStart;
            std::function<void(QFileDialog*, DialogCheck&)> steps;
            std::optional<QString> chosen;
        };
        const Opening openings[] = {
            {{false, {}, filter, {}, {}},
             {},
             [&](QFileDialog* dialog, DialogCheck& check) {
                 if (!TypeWithListOpen(dialog, fleet))
                     return check.Fail(QStringLiteral("the list of names did not open"));
                 PressKey(dialog->windowHandle(), Qt::Key_Return);
             },
             fleet},
            {{false, {}, filter, {}, {}},
             {},
             [&](QFileDialog* dialog, DialogCheck& check) {
                 if (!TypeWithListOpen(dialog, m_folder + QStringLiteral("/spare.dat")))
                     return check.Fail(QStringLiteral("the list of names did not open"));
                 // Into the file list, where the typed name is selected, and out with Esc.
                 dialog->findChild<QListView*>(QStringLiteral("listView"))->setFocus(Qt::TabFocusReason);
                 for (int i = 0; i < 3 && dialog->isVisible(); ++i)
                     PressKey(dialog->windowHandle(), Qt::Key_Escape);
             },
             std::nullopt},
            {{true, {}, filter, QStringLiteral("dat"), copy},
             QStringLiteral("copy.dat"),
             [&](QFileDialog* dialog, DialogCheck&) { PressKey(dialog->windowHandle(), Qt::Key_Return); },
             copy},
        };
        for (const Opening& opening : openings) {
            DialogCheck check;
            const std::optional<QString> chosen =
                RunWithSteps(&owner.window, opening.request, check, [&](QFileDialog* dialog) {
                    QLineEdit* box = NameBox(dialog);
                    if (box->text() != opening.nameAtStart || box->isUndoAvailable())
                        return check.Fail(QStringLiteral("the name box holds \"%1\", undo %2")
                                              .arg(box->text(), box->isUndoAvailable() ? "available" : "empty"));
                    if (NameList(dialog)->isVisible())
                        return check.Fail(QStringLiteral("the list of names is open"));
                    if (dialog->findChild<QListView*>(QStringLiteral("listView"))->selectionModel()->hasSelection())
                        return check.Fail(QStringLiteral("a file is still selected"));
                    if (QApplication::focusWidget() != box)
                        return check.Fail(QStringLiteral("the focus is not in the name box"));
                    opening.steps(dialog, check);
                });
            QCOMPARE(check.failure, QString());
            QCOMPARE(chosen, opening.chosen);
            VerifyOwnerHasTheKeyboard(owner);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
