#pragma once
// What the report's tests share: a program folder with the shipped language files, new data with
// the start-up embedded information, the print texts, a fixed clock and a recording printer
// installed as the program's printer.
#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/recording_printer.h"
#include "print/page_frame.h"
#include "print/print_job.h"
#include "print/print_texts.h"
#include "support/test_home.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace zv::test {

struct ReportFixture {
    TestHome home;
    std::unique_ptr<platform::RecordingPrinter> printer;
    platform::Printer* previousPrinter;

    explicit ReportFixture(int16_t language = core::kEnglish,
                           double pageHeight = platform::RecordingPrinter::kA4Height)
        : printer(std::make_unique<platform::RecordingPrinter>(platform::RecordingPrinter::kA4Width, pageHeight))
    {
        core::ResetLanguage();
        core::SelectLanguage(language);
        core::ResetRecords();
        core::ResetChannelTable();
        core::ResetBand();
        core::ResetRadioModel();
        core::ResetDataFile();
        core::InitFunData();
        core::InitEMGData(core::EMGData, QDate(2024, 3, 5));
        core::InitMsgText();
        core::InitFunLangText();
        print::InitPrintText();
        print::SetReportClock([] { return QDateTime(QDate(2024, 3, 9), QTime(12, 5)); });
        previousPrinter = platform::SetPrinter(printer.get());
    }
    ~ReportFixture()
    {
        platform::SetPrinter(previousPrinter);
        print::SetReportClock({});
    }
    ReportFixture(const ReportFixture&) = delete;
    ReportFixture& operator=(const ReportFixture&) = delete;

    // Runs a job of the given chooser boxes.
    void PrintBoxes(std::initializer_list<int> boxes)
    {
        print::PrintItemSelected.fill(0);
        for (int box : boxes)
            print::PrintItemSelected[size_t(box)] = 1;
        print::PrintSelectedItems();
    }

    // The page numbers of the footers printed, in order.
    QList<int> Footers() const
    {
        static const QRegularExpression footer(QStringLiteral("^- (\\d+) -$"));
        QList<int> pages;
        for (const auto& call : printer->Prints)
            if (const auto match = footer.match(call.text); match.hasMatch() && call.y == printer->ScaleHeight() * 0.97)
                pages.append(match.captured(1).toInt());
        return pages;
    }

    // The first text printed at 5 % of W on each page: the section titles, one per page.
    QStringList PageTitles() const
    {
        QStringList titles;
        int page = 0;
        for (const auto& call : printer->Prints)
            if (call.page != page && call.x == printer->ScaleWidth() * 0.05) {
                page = call.page;
                titles.append(call.text.section(QStringLiteral("\r\n"), 0, 0));
            }
        return titles;
    }

    // The texts printed on the page from its title on, the footer left out.
    QStringList PageBody(int page) const
    {
        QStringList texts;
        bool inBody = false;
        for (const auto& call : printer->Prints) {
            if (call.page != page)
                continue;
            inBody = inBody || call.x == printer->ScaleWidth() * 0.05;
            if (inBody && call.y < printer->ScaleHeight() * 0.97)
                texts.append(call.text);
        }
        return texts;
    }
};

// A channel in use with that entry number at 145 MHz, every other field 0.
inline core::CHDataType& AddChannel(int16_t entryNo)
{
    core::CHDataType ch = core::GetEmptyCHData(entryNo);
    ch.Used = 1;
    ch.RxFre = QStringLiteral("014500000");
    core::AppendCH(ch);
    return core::CHData[size_t(core::FindCHIndex(entryNo))];
}

}  // namespace zv::test
