// Lists, check boxes and option buttons set by code.
#include "platform/forms/list_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zv::platform;

// Each test drives a helper the way the program's own code would, and counts how often the given
// handler runs.
class TestFormHelpers : public QObject {
    Q_OBJECT

private slots:
    // Selecting the index that is already current still runs the handler, so two equal calls give
    // a count of 2. An index past the end (7, with two items) leaves no selection.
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

    // Value 2 is the grey state. Code may set it, and a second equal set runs no handler. A user
    // click moves it to 1, and further clicks alternate between 1 and 0.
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
        // The test deletes the box it got from MakeFormCheckBox itself.
        delete box;
    }

    // Two option buttons of one group, A and B, each with a click handler that counts and reads
    // the selection. "before": which is selected first ("" none); "action": code or user selects.
    void optionButtons_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("runs");  // the handlers run, each with the selection it saw
        QTest::newRow("code selects from none") << "" << "code A" << "A:A";
        QTest::newRow("code moves the selection") << "B" << "code A" << "A:A";
        QTest::newRow("code selects the selected one") << "A" << "code A" << "A:A";
        QTest::newRow("code, twice") << "B" << "code A, code A" << "A:A A:A";
        QTest::newRow("code without handler") << "B" << "code A no handler" << "";
        QTest::newRow("user click") << "B" << "click A" << "A:A";
        QTest::newRow("user clicks the other") << "A" << "click B" << "B:B";
    }
    // Each code step shows one entry in the expected runs, so the handler is not run a second time
    // through the connected clicked signal.
    void optionButtons()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QString, runs);
        // Both buttons are children of one frame, so Qt's auto-exclusive radio buttons act as one
        // group.
        QWidget frame;
        auto* a = new QRadioButton(QStringLiteral("A"), &frame);
        auto* b = new QRadioButton(QStringLiteral("B"), &frame);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(a);
        layout->addWidget(b);
        if (!before.isEmpty())
            (before == QLatin1String("A") ? a : b)->setChecked(true);

        QStringList ran;
        // Reads the state at the moment a handler runs, so "A:A" proves A was already checked when
        // its handler ran.
        auto selection = [&] { return QString(a->isChecked() ? "A" : "") + QString(b->isChecked() ? "B" : ""); };
        const auto OptionA_Click = [&] { ran << QStringLiteral("A:") + selection(); };
        const auto OptionB_Click = [&] { ran << QStringLiteral("B:") + selection(); };
        connect(a, &QRadioButton::clicked, OptionA_Click);
        connect(b, &QRadioButton::clicked, OptionB_Click);
        frame.show();

        for (const QString& step : action.split(QStringLiteral(", "))) {
            if (step == QLatin1String("code A"))
                SelectOption(a, OptionA_Click);
            else if (step == QLatin1String("code A no handler"))
                SelectOption(a);
            else
                QTest::mouseClick(step.endsWith(QLatin1Char('A')) ? a : b, Qt::LeftButton);
        }
        QCOMPARE(ran.join(QLatin1Char(' ')), runs);
        // The final selection follows the action's last character. "code A no handler" ends in r,
        // so A is expected to be checked and B not.
        QCOMPARE(a->isChecked(), !action.endsWith(QLatin1Char('B')));
        QCOMPARE(b->isChecked(), action.endsWith(QLatin1Char('B')));
    }
};

QTEST_MAIN(TestFormHelpers)
#include "tst_form_helpers.moc"
