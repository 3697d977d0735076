// The guard that the dialogs' hidden loads are checked with: it must see a change in any of the
// shared records, however small, and nothing else.
#include "core/records/emg_data.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "support/record_guard.h"

#include <QTest>
#include <functional>

using namespace zv;

class TstRecordGuard : public QObject {
    Q_OBJECT
private slots:
    // Each row starts from reset records with the function and embedded defaults written, so a
    // change planted by one row never carries into the next.
    void init()
    {
        core::ResetRecords();
        core::InitFunData();
        core::InitEMGData();
    }

    void seesPlantedChange_data()
    {
        QTest::addColumn<std::function<void()>>("plant");
        QTest::addColumn<QString>("record");
        auto row = [](const char* name, std::function<void()> plant, const char* record) {
            QTest::newRow(name) << plant << QString::fromLatin1(record);
        };
        row("nothing", [] {}, "");
        // OptionEdit and CHEdit lie outside the guard, so changing them must report nothing.
        row("edit copies are not guarded", [] { core::OptionEdit.Opt2 = 5; core::CHEdit.CHNo = 9; }, "");
        row("a function setting", [] { core::RadioData.FunData.Scan.DwellTime++; }, "RadioData");
        row("the decode time", [] { core::RadioData.DecodeTime ^= 1; }, "RadioData");
        row("a book name", [] { core::RadioData.CommuBook[127].Name[0] = QLatin1Char('x'); }, "RadioData");
        // A slot above the channel count and a spare word are expected to be watched like any used
        // field.
        row("a slot above the count", [] { core::CHData[202].ScanSkip = 1; }, "CHData");
        row("a channel's spare word", [] { core::CHData[0].Spare124 = 1; }, "CHData");
        row("the embedded seller", [] { core::EMGData.Seller += QLatin1Char(' '); }, "EMGData");
        row("the embedded band", [] { core::EMGData.EMGBand = 3; }, "EMGData");
    }
    void seesPlantedChange()
    {
        QFETCH(std::function<void()>, plant);
        QFETCH(QString, record);
        // The guard is made before plant runs. Changed is expected to name the one record that
        // differs from that moment, or to be empty when none does.
        const test::RecordGuard guard;
        plant();
        QCOMPARE(guard.Changed(), record);
    }
};

QTEST_GUILESS_MAIN(TstRecordGuard)
#include "tst_record_guard.moc"
