// The whole printed report to an A4 PDF file in each language: 203 channels with every field varied,
// every setting section, 16 DTMF codes, 32 2-tone codes, 100 5-tone codes of 40 digits, 128 book
// entries, the embedded information and the alarm. Prints the pages, the file size and the median
// time of 5 jobs per language (goal: under 0.5 s a language, a file under 1 MB), and the median of
// the same job into the recording printer, dialogs and layout without drawing (goal: under 0.1 s).
//
//     bench_print_report [data file or ""] [output folder]
//
// Given a data file, it prints that file's data instead; given a folder, the PDF files stay there.
#include "bench/bench_support.h"
#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/records/emg_data.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/forms/modal.h"
#include "platform/forms/system_printer.h"
#include "platform/recording_printer.h"
#include "print/print_job.h"
#include "print/print_texts.h"
#include "ui/settings/two_tone_codes.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

using namespace zv;

namespace {

// Every entry in use, each field stepping through its values.
void MakeVariedChannels()
{
    core::ResetChannelTable();
    for (int n = 1; n <= core::kCHTableSize; ++n) {
        core::CHDataType ch = core::GetEmptyCHData(int16_t(n));
        ch.Used = 1;
        ch.RxFre = QString::number(13600000 + n * 1875).rightJustified(core::kFreTextWidth, QLatin1Char('0'));
        ch.TxOffset = QString::number(n % 4 * 60000).rightJustified(core::kFreTextWidth, QLatin1Char('0'));
        ch.OffsetDir = int16_t(n % 3);
        ch.CHName = QStringLiteral("CH%1").arg(n, 3, 10, QLatin1Char('0')).leftJustified(core::kCHNameWidth);
        ch.StepIndex = int16_t(n % 10);
        ch.Bandwidth = int16_t(n % 3);
        ch.TxPower = int16_t(n % 3);
        ch.De_CTC_Type = int16_t(n % 3);
        ch.En_CTC_Type = int16_t((n + 1) % 3);
        ch.De_CTCSS = ch.En_CTCSS = int16_t(n % core::kCTCSSToneCount);
        ch.De_CDCSS = ch.En_CDCSS = int16_t(n * 7 % core::kDCSCodeCount);
        ch.De_CDCSS_Inv = int16_t(n % 2);
        ch.En_CDCSS_Inv = int16_t((n + 1) % 2);
        ch.OptSignal = int16_t(n % 4);
        ch.DTMFCode = int16_t(n % 16);
        ch.TwoToneCode = int16_t(n % 32);
        ch.FiveToneCode = int16_t(n % 100);
        ch.SqlMode = int16_t(n % 5);
        ch.DTMFPttID = int16_t(n % 4);
        ch.FiveTonePttID = int16_t((n + 1) % 4);
        ch.BusyLock = int16_t(n % 3);
        ch.Scrambler = int16_t(n % 2);
        ch.TxInhibit = int16_t(n % 2);
        ch.Compander = int16_t((n + 1) % 2);
        ch.Reverse = int16_t(n / 2 % 2);
        ch.Talkaround = int16_t(n / 3 % 2);
        ch.ScanSkip = int16_t(n / 5 % 2);
        core::AppendCH(ch);
    }
}

// Every code list and the book full.
void MakeFullCodeLists()
{
    core::FunDataType& fun = core::RadioData.FunData;
    for (int i = 0; i < core::kDTMFCodeCount; ++i)
        fun.DTMF.CodeList[size_t(i)] = {QStringLiteral("%1E0F").arg(i * 1234567).leftJustified(24, QLatin1Char('0')), 16};
    for (int i = 0; i < core::kTwoToneItemCount; ++i) {
        core::TwoToneItemType& item = fun.TwoTone.Items[size_t(i)];
        ui::CommitTwoToneTone(item, ui::kTwoToneToneCol1, QString::number(300 + i * 10));
        if (i % 3)
            ui::CommitTwoToneTone(item, ui::kTwoToneToneCol2, QString::number(1200 + i * 5));
        item.Name = QStringLiteral("TT%1").arg(i).leftJustified(core::kTwoToneNameWidth);
    }
    for (int i = 0; i < core::kFiveToneItemCount; ++i) {
        core::FiveToneItemType& item = fun.FiveTone.Items[size_t(i)];
        item.EmptyFlag = 0;
        item.CodeLen = uint8_t(core::kFiveToneCodeWidth);
        item.Code = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')).repeated(20);
        item.ToneStandard = uint8_t(i % 16);
        item.ToneTime = uint8_t(30 + i % 71);
        item.Name = QStringLiteral("FT%1").arg(i).leftJustified(core::kFiveToneNameWidth);
    }
    for (int i = 0; i < core::kCommuBookCount; ++i) {
        core::CommuBookItemType& entry = core::RadioData.CommuBook[size_t(i)];
        entry.Index = int16_t(i);
        entry.ID = QStringLiteral("%1").arg(10000 + i);
        entry.Name = QStringLiteral("USER%1").arg(i, 3, 10, QLatin1Char('0'));
    }
}

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(file.readAll()).count(page));
}

}  // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenByDefault();
    QApplication app(argc, argv);
    bench::UseBuildProgramFolder();
    const QStringList args = QApplication::arguments().mid(1);
    QTemporaryDir scratch;
    const QString folder = args.size() > 1 ? args[1] : scratch.path();

    core::SelectLanguage(core::kEnglish);
    core::InitMsgText();
    core::InitFunLangText();
    print::InitPrintText();
    core::ResetBand();
    core::InitFunData();
    core::InitEMGData();
    if (!args.isEmpty() && !args[0].isEmpty()) {
        if (!core::OpenDataFile(args[0])) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(args[0]));
            return 2;
        }
    } else {
        MakeVariedChannels();
        MakeFullCodeLists();
    }

    platform::SystemPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setPageSize(QPageSize(QPageSize::A4));
    platform::SetPrinter(&printer);
    platform::SetModalHook([](QDialog&) { return int(QDialog::Accepted); });  // the print dialog's OK
    print::PrintItemSelected.fill(0);
    print::PrintItemSelected.fill(1);

    bool allMet = true;
    for (int16_t language : {core::kEnglish, core::kChinese}) {
        core::SelectLanguage(language);
        const QString path = folder + (language == core::kEnglish ? QStringLiteral("/report-en.pdf") : QStringLiteral("/report-zh.pdf"));
        printer.Device().setOutputFileName(path);
        print::PrintSelectedItems();  // the first job also pays for fonts; it is not counted
        const double ms = bench::MedianMs(5, [](int) { print::PrintSelectedItems(); });
        const qint64 bytes = QFileInfo(path).size();
        allMet = allMet && print::PrintOK && ms < 500.0 && bytes < 1024 * 1024;
        std::printf("%-8s %3d pages %8lld bytes %8.1f ms (goal < 500 ms, < 1 MB)  %s\n",
                    language == core::kEnglish ? "English" : "Chinese", PdfPages(path), bytes, ms, qPrintable(path));
    }

    platform::RecordingPrinter recorder;
    platform::SetPrinter(&recorder);
    core::SelectLanguage(core::kEnglish);
    const double recordMs = bench::MedianMs(5, [&](int) {
        recorder.Prints.clear();
        recorder.NewPages = 0;
        print::PrintSelectedItems();
    });
    allMet = allMet && print::PrintOK && recordMs < 100.0;
    std::printf("%-8s %3d pages %8.1f ms (goal < 100 ms)  recording printer\n", "English", recorder.NewPages, recordMs);
    platform::SetPrinter(nullptr);
    return allMet ? 0 : 1;
}
