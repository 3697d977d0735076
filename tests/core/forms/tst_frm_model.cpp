// The model and band dialog: its lists, and what OK does with another band, the same band or none.

#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_compare.h"
#include "core/data_file.h"
#include "core/forms/frm_model.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "platform/msgbox.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zv;

// Tests the model and band dialog. Each test builds a State before the dialog, so the dialog reads
// freshly reset globals.
class TestFrmModel : public QObject {
    Q_OBJECT

    struct State {
        // Declared first, so it is built before the constructor body runs the resets and destroyed
        // after the hooks are cleared.
        test::TestHome home;
        // Counts calls of the main window's ReShowListByData hook, so a test can tell whether
        // renewing the data redrew the list.
        int redraws = 0;
        State()
        {
            // Resets every global the dialog reads or OK changes, so the band starts at code 7
            // whatever an earlier test left.
            core::ResetLanguage();
            core::ResetProgramSettings();
            core::ResetRecords();
            core::ResetChannelTable();
            core::ResetBand();
            core::ResetRadioModel();
            core::ResetDataFile();
            core::InitMsgText();
            // Clears every hook before installing the counter, so no earlier test's handler can
            // fire.
            core::MainWindow() = {};
            core::MainWindow().ReShowListByData = [this] { ++redraws; };
            core::NewData();
            // Channel 5 exists only until NewData runs again, so IsCHExist(5) shows whether OK
            // renewed the data.
            core::AddCHData(5, QStringLiteral("145.5"));  // a change that new data would lose
        }
        // The counter lambda captures this, so the hook is cleared before the State goes away.
        ~State() { core::MainWindow() = {}; }
    };

private slots:
    // With the default band 7, the model list holds one disabled item. The band list holds all 32
    // table entries and selects list position 7, because code 7 sits at position 7.
    void listsAndCaptions()
    {
        State s;
        core::FrmModel dialog;
        QCOMPARE(dialog.windowTitle(), core::GetLangText(2300));
        QCOMPARE(dialog.Label1[0]->text(), core::GetLangText(2301));
        QCOMPARE(dialog.Label1[1]->text(), core::GetLangText(2302));
        QCOMPARE(dialog.CommandOK->text(), core::GetLangText(101));
        QCOMPARE(dialog.Combo1[0]->count(), 1);
        QCOMPARE(dialog.Combo1[0]->currentText(), QStringLiteral("RV915"));
        QVERIFY(!dialog.Combo1[0]->isEnabled());
        QCOMPARE(dialog.Combo1[1]->count(), 32);
        QCOMPARE(dialog.Combo1[1]->currentIndex(), 7);  // band code 7
        QCOMPARE(dialog.Combo1[1]->itemText(31), QString::fromLatin1(core::BandTable[31].text));
    }

    // Index 10 gives code 18, because codes 16 to 21 fill positions 8 to 13. Code 3 shares code
    // 7's text but is still another band, so the question is asked. Code 8 has no list position,
    // so nothing is selected and OK keeps 8 without asking.
    void okWithABand_data()
    {
        QTest::addColumn<int>("bandCode");  // before
        QTest::addColumn<int>("index");     // chosen
        QTest::addColumn<int>("answer");    // to the question; 0: no question
        QTest::addColumn<int>("newCode");   // after
        QTest::newRow("same band: nothing asked, nothing lost") << 7 << 7 << 0 << 7;
        QTest::newRow("another band of the same text, OK") << 7 << 3 << int(platform::vbOK) << 3;
        QTest::newRow("another group, OK") << 7 << 10 << int(platform::vbOK) << 18;
        QTest::newRow("another band, Cancel") << 7 << 12 << int(platform::vbCancel) << 7;
        QTest::newRow("a code outside the table selects nothing") << 8 << -1 << 0 << 8;
    }
    void okWithABand()
    {
        QFETCH(int, bandCode);
        QFETCH(int, index);
        QFETCH(int, answer);
        QFETCH(int, newCode);
        State s;
        core::BandCode = int16_t(bandCode);
        core::FrmModel dialog;
        // Every row starts at code 7 except the code 8 row, which has no list position.
        QCOMPARE(dialog.Combo1[1]->currentIndex(), bandCode == 8 ? -1 : 7);
        dialog.Combo1[1]->setCurrentIndex(index);
        // Only rows with an answer script the question and the reply it gets.
        test::ScriptedMsgBox boxes;
        if (answer)
            boxes.expect(QStringLiteral("Frequency data will be cleared."), answer);
        dialog.CommandOK->click();
        // OK accepts the dialog in every row, including those where the question is cancelled.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (answer) {
            QCOMPARE(boxes.shown().first().title, QStringLiteral("Warning"));
            QCOMPARE(boxes.shown().first().icon, int(platform::vbExclamation));
        }
        QCOMPARE(core::BandCode, int16_t(newCode));
        // Only an OK answer renews the data. Then channel 5 is gone, the list is redrawn once, and
        // BandText becomes the chosen entry's text.
        const bool renewed = answer == platform::vbOK;
        QCOMPARE(core::IsCHExist(5), !renewed);
        QCOMPARE(s.redraws, renewed ? 1 : 0);
        if (renewed)
            QCOMPARE(core::BandText, QString::fromLatin1(core::BandTable[size_t(index)].text));
    }

    // Choosing position 0 and then pressing Cancel leaves both the band and the channel data
    // unchanged.
    void cancelChangesNothing()
    {
        State s;
        core::FrmModel dialog;
        dialog.Combo1[1]->setCurrentIndex(0);
        test::ScriptedMsgBox boxes;
        dialog.CommandCancel->click();
        QCOMPARE(core::BandCode, int16_t(7));
        QVERIFY(core::IsCHExist(5));
    }
};

// QTEST_MAIN builds a widget application, which the dialog needs.
QTEST_MAIN(TestFrmModel)
#include "tst_frm_model.moc"
