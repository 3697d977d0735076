#include "tools/make-sample-radio/sample_radio.h"

#include "core/records/radio_data.h"

namespace zv::tools {

using namespace zv::core;

void FillSampleSettings()
{
    // Each option word is the index of its item in the option dialog's list.
    OptionDataType& o = RadioData.FunData.Option;
    o.PowerOnText = QStringLiteral("ZV-614 ");
    o.Opt1 = 1;
    o.Opt2 = 0;  // memory channel 1 ("ADMIN")
    o.Opt3 = 3;
    o.Opt4 = 1;
    o.Opt7 = 7;
    o.Opt9 = 3;
    o.Opt10 = 1;
    o.Opt12 = 1;
    o.Opt18 = 1;
    o.TailElimination = 1;
    o.InnerFunctionOperation = 1;

    // Scan with priority on the marine calling channel and on "ADMIN".
    ScanDataType& s = RadioData.FunData.Scan;
    s.ScanMode = 1;
    s.PriorityMode = 3;  // both priority channels
    s.PriorityCH1 = 25;  // "MAR 16"
    s.PriorityCH2 = 1;   // "ADMIN"
    s.RevertCH = 2;
    s.LookBackTimeA = 5;   // 1.0 s
    s.LookBackTimeB = 15;  // 2.0 s
    s.RxResumeDelay = 19;  // 2.0 s
    s.TxResumeDelay = 29;  // 3.0 s
    s.ScanType = 1;
    s.ScanEntryTone = 1;
    s.DwellTime = 20;  // 500 ms

    // The emergency alarm sends DTMF code memory M7 on "ALARM"; the lone worker asks every minute.
    AlertDataType& a = RadioData.FunData.Alert;
    a.AlarmType = 2;
    a.IDCodeType = 1;   // DTMF
    a.IDCodeIndex = 6;  // M7
    a.AlarmTime = 30;
    a.AlarmTxTime = 10;
    a.AlarmRxTime = 10;
    a.AlarmCHSelect = 1;
    a.AlarmCH = 35;  // "ALARM"
    a.AlarmCycle = 5;
    a.LoneWorkerAutoDetect = 1;
    a.PreAlertTime = 10;
    a.LoneWorkerTime = 60;
}

}  // namespace zv::tools
