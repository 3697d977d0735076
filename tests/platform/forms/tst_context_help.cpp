// Context help: F1 opens the help file at the topic of the focused control, of the control around
// it, or of the dialog; a missing file or a failed opening is said in a message box.
#include "platform/forms/context_help.h"
#include "support/scripted_msgbox.h"

#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace zv::platform;

namespace {

// Replaces the opener for one test and records what it was asked to open.
struct RecordingOpener {
    QStringList opened;  // "path#topic"
    bool succeeds = true;
    HelpOpener saved;
    RecordingOpener()
    {
        saved = SetHelpOpener([this](const QString& path, int topic) {
            opened << path + QLatin1Char('#') + QString::number(topic);
            return succeeds;
        });
    }
    ~RecordingOpener() { SetHelpOpener(saved); }
};

}  // namespace

class TestContextHelp : public QObject {
    Q_OBJECT

private slots:
    // A dialog (number 3100 unless "none") with a box of its own number 3101, a box without one,
    // and a box in a group of number 3150.
    void f1_data()
    {
        QTest::addColumn<QString>("dialogNumber");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("file");    // "present", "missing", "fails to open"
        QTest::addColumn<int>("topic");      // what the opener gets; 0: not asked
        QTest::addColumn<QString>("message");
        QTest::newRow("the control's own") << "3100" << "own" << "present" << 3101 << "";
        QTest::newRow("the dialog's") << "3100" << "plain" << "present" << 3100 << "";
        QTest::newRow("the group's") << "3100" << "grouped" << "present" << 3150 << "";
        QTest::newRow("no focus in the dialog") << "3100" << "" << "present" << 3100 << "";
        QTest::newRow("no number anywhere") << "none" << "plain" << "present" << 0 << "";
        QTest::newRow("own number without the dialog's") << "none" << "own" << "present" << 3101 << "";
        QTest::newRow("file missing") << "3100" << "own" << "missing" << 0 << "missing";
        QTest::newRow("nothing opens it") << "3100" << "plain" << "fails to open" << 3100 << "failed";
    }
    void f1()
    {
        QFETCH(QString, dialogNumber);
        QFETCH(QString, focus);
        QFETCH(QString, file);
        QFETCH(int, topic);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("help.chm"));
        if (file != QLatin1String("missing")) {
            QFile help(path);
            QVERIFY(help.open(QIODevice::WriteOnly));
        }
        RecordingOpener opener;
        opener.succeeds = file != QLatin1String("fails to open");
        zv::test::ScriptedMsgBox boxes;
        if (!message.isEmpty())
            boxes.expect(message + QStringLiteral("\r\n") + path);

        QDialog dialog;
        auto* own = new QLineEdit(&dialog);
        auto* plain = new QLineEdit(&dialog);
        auto* group = new QGroupBox(&dialog);
        auto* grouped = new QLineEdit(group);
        (new QVBoxLayout(group))->addWidget(grouped);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(own);
        layout->addWidget(plain);
        layout->addWidget(group);
        if (dialogNumber != QLatin1String("none"))
            SetHelpContextID(&dialog, dialogNumber.toInt());
        SetHelpContextID(own, 3101);
        SetHelpContextID(group, 3150);
        int lookups = 0;
        InstallContextHelp(&dialog, [&] {
            ++lookups;
            return HelpFile{path, QStringLiteral("missing"), QStringLiteral("failed")};
        });
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = focus == QLatin1String("own") ? own
            : focus == QLatin1String("plain")           ? plain
            : focus == QLatin1String("grouped")         ? grouped
                                                        : nullptr;
        if (target)
            target->setFocus();
        else
            dialog.setFocus();
        QTest::keyClick(target ? target : static_cast<QWidget*>(&dialog), Qt::Key_F1);

        QCOMPARE(opener.opened, topic ? QStringList{path + QLatin1Char('#') + QString::number(topic)} : QStringList());
        QCOMPARE(boxes.shown().size(), message.isEmpty() ? 0 : 1);
        QCOMPARE(lookups, dialogNumber == QLatin1String("none") && focus != QLatin1String("own") ? 0 : 1);
    }
};

QTEST_MAIN(TestContextHelp)
#include "tst_context_help.moc"
