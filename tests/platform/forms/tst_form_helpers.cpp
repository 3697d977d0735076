#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zv::platform;

class TestFormHelpers : public QObject {
    Q_OBJECT

private slots:
    void filterText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii only") << QString::fromUtf8("a中b") << int(kAsciiOnly) << "ab";
        QTest::newRow("upper case") << "abC1" << int(kUpperCase) << "ABC1";
        QTest::newRow("both") << QString::fromUtf8("aé") << int(kAsciiOnly | kUpperCase) << "A";
    }
    void filterText()
    {
        QFETCH(QString, text);
        QFETCH(int, options);
        QFETCH(QString, expected);
        QCOMPARE(FilterText(text, options), expected);
    }

    void filteredBoxRefusesKeysButKeepsTextSetByCode()
    {
        QLineEdit box;
        InstallTextFilter(&box, kDropClipboardKeys | kAsciiOnly | kUpperCase);
        box.setText(QString::fromUtf8("set by code é"));
        QCOMPARE(box.text(), QString::fromUtf8("set by code é"));
        box.clear();
        QTest::keyClicks(&box, QStringLiteral("ab"));
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);  // dropped: nothing is cut
        QCOMPARE(box.text(), QStringLiteral("AB"));
    }

    void hookSwallowsTheMenuAndUnhookRestoresIt()
    {
        QLineEdit box;
        box.setContextMenuPolicy(Qt::CustomContextMenu);
        HookTextMenu(&box);
        QCOMPARE(box.contextMenuPolicy(), Qt::PreventContextMenu);
        UnhookTextMenu(&box);
        QCOMPARE(box.contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void comboSelectionByCodeRunsTheHandlerEveryTime()
    {
        QComboBox combo;
        FillCombo(&combo, {"a", "b"});
        QCOMPARE(combo.currentIndex(), -1);
        int clicks = 0;
        SelectComboIndex(&combo, 1, [&] { ++clicks; });
        SelectComboIndex(&combo, 1, [&] { ++clicks; });
        QCOMPARE(clicks, 2);
        SelectComboIndex(&combo, 7);
        QCOMPARE(combo.currentIndex(), -1);
    }

    void checkBoxRunsHandlerOnlyOnChangeAndUserCannotMakeItGrey()
    {
        QCheckBox* box = MakeFormCheckBox();
        int changes = 0;
        SetCheckValue(box, 2, [&] { ++changes; });
        SetCheckValue(box, 2, [&] { ++changes; });
        QCOMPARE(changes, 1);
        QCOMPARE(CheckValue(box), 2);
        box->click();
        QCOMPARE(CheckValue(box), 1);
        box->click();
        QCOMPARE(CheckValue(box), 0);
        box->click();
        QCOMPARE(CheckValue(box), 1);
        delete box;
    }

    void enterMovesToTheNextControlAndNeverClicksOk()
    {
        QDialog dialog;
        auto* first = new QLineEdit(&dialog);
        auto* second = new QLineEdit(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(ok);
        InstallDialogKeys(&dialog);
        int clicks = 0;
        connect(ok, &QPushButton::clicked, [&] { ++clicks; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Return);
        QVERIFY(ok->hasFocus());
        QCOMPARE(clicks, 0);
        QTest::keyClick(ok, Qt::Key_Return);  // Enter on a focused button presses it
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestFormHelpers)
#include "tst_form_helpers.moc"
