// The printed report to an A4 PDF file in each language: 203 channels with every field varied,
// the function settings, the embedded information and the alarm. Prints the pages, the file size and
// the median time of 5 jobs per language. Goal: under 0.3 s a language.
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
#include "print/print_job.h"
#include "print/print_texts.h"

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
    }

    platform::SystemPrinter printer;
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setPageSize(QPageSize(QPageSize::A4));
    platform::SetPrinter(&printer);
    platform::SetModalHook([](QDialog&) { return int(QDialog::Accepted); });  // the print dialog's OK
    print::PrintItemSelected.fill(0);
    for (int box : {0, 3, 8, 9})
        print::PrintItemSelected[size_t(box)] = 1;

    bool allMet = true;
    for (int16_t language : {core::kEnglish, core::kChinese}) {
        core::SelectLanguage(language);
        const QString path = folder + (language == core::kEnglish ? QStringLiteral("/report-en.pdf") : QStringLiteral("/report-zh.pdf"));
        printer.Device().setOutputFileName(path);
        print::PrintSelectedItems();  // the first job also pays for fonts; it is not counted
        const double ms = bench::MedianMs(5, [](int) { print::PrintSelectedItems(); });
        allMet = allMet && print::PrintOK && ms < 300.0;
        std::printf("%-8s %3d pages %8lld bytes %8.1f ms (goal < 300 ms)  %s\n",
                    language == core::kEnglish ? "English" : "Chinese", PdfPages(path), QFileInfo(path).size(), ms,
                    qPrintable(path));
    }
    return allMet ? 0 : 1;
}
