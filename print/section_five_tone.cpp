// The 5-tone section: the settings, the eight information codes and the PTT-ID codes as the 5-tone
// dialog shows them, then the codes in use, continued over as many pages as they need.
#include "core/code_helpers.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/printer.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/fivetone/frm_five_tone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zv::print {

namespace {

// The grid's columns the report prints; column 1, the kind of a special code, it leaves out.
constexpr int kNumberColumn = 0;
constexpr int kCodeColumn = 2;
constexpr int kStandardColumn = 3;
constexpr int kToneTimeColumn = 4;
constexpr int kNameColumn = 5;

constexpr int kMinToneTime = 30;
constexpr int kMaxToneTime = 100;
const QString kDefaultToneTime = QStringLiteral("70");

// A code's decode response by its stored value: the whole list, which the dialog's own list is not
// while it shows a code whose function takes fewer responses.
QString ResponseText(int response)
{
    static const char* const keys[] = {"60057", "60058", "60059"};
    if (response < 0 || response >= int(std::size(keys)))
        return QString();
    return core::GetLangSectionText(QStringLiteral("OPTION"), QString::fromLatin1(keys[response]));
}

// The code's text with the spaces at either end removed, as stored.
QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString ToneTimeText(int toneTime)
{
    return toneTime >= kMinToneTime && toneTime <= kMaxToneTime ? QString::number(toneTime) : kDefaultToneTime;
}

// Whether the code list prints the item: in use, with a code of 1 to 40 characters. An erased radio
// leaves unused items with a full-length code of "F"s, which are no codes.
bool IsListed(const core::FiveToneItemType& item)
{
    return item.EmptyFlag == 0 && item.CodeLen >= 1 && item.CodeLen <= core::kFiveToneCodeWidth;
}

}  // namespace

void Prt_5Tone(platform::Printer& printer)
{
    // Loaded hidden: its load fills the edit copy FunDataEdit; RadioData is only read.
    const fivetone::Frm5Tone form;
    const core::FiveToneDataType data = core::RadioData.FunData.FiveTone;

    auto listHeading = [&](platform::Printer& p) {
        PrintRow(p, {{10, form.CellText(0, kNumberColumn)},
                     {15, form.CellText(0, kCodeColumn)},
                     {55, form.CellText(0, kStandardColumn)},
                     {70, form.CellText(0, kToneTimeColumn)},
                     {92, form.CellText(0, kNameColumn)}});
    };
    bool inList = false;
    SectionPages pages(
        printer, [&](platform::Printer& p) { PrintTitle(p, CaptionOf(&form)); },
        [&](platform::Printer& p) {
            PrintTitle(p, PrintText(PrintTextTable.PrtFiveToneText));
            if (inList) {
                p.Print(QStringLiteral("\r\n"));
                listHeading(p);
            }
        });
    pages.Open();
    auto row = [&](std::vector<Cell> cells) {
        pages.MakeRoom(1);
        PrintRow(printer, cells);
    };

    // The settings: label and value pairs.
    auto label = [&](int i) { return CaptionOf(form.Label1[size_t(i)]); };
    auto list = [&](int i) { return ShownText(form.Combo1[size_t(i)]); };
    row({{10, label(0)}, {35, form.Text2->text()}, {55, label(1)}, {75, list(1)}});
    for (int i = 2; i <= 8; i += 2)
        row({{10, label(i)}, {35, list(i)}, {55, label(i + 1)}, {75, list(i + 1)}});
    row({{10, CaptionOf(form.Check1)}, {35, OnOff(ValueOf(form.Check1))}});

    // The information codes, all eight, from the record.
    row({{10, CaptionOf(form.Label3)}, {25, CaptionOf(form.Label4[0])}, {40, CaptionOf(form.Label4[1])},
         {60, CaptionOf(form.Label4[2])}, {80, CaptionOf(form.Label4[3])}});
    for (size_t n = 0; n < data.DecCodes.size(); ++n) {
        const core::FiveToneDecItemType& code = data.DecCodes[n];
        const int length = std::min<int>(code.CodeLen, core::kFiveToneDecCodeWidth);
        row({{10, QString::number(n + 1)},
             {25, ItemText(form.Combo7[0], code.DecodeFunction)},
             {40, ResponseText(code.DecodeResponse)},
             {60, code.Code.left(length)},
             {80, core::TrimFixStr(code.Name)}});
    }

    // The PTT-ID codes as the dialog shows them.
    row({{10, QString()}, {35, form.CellText(0, kCodeColumn)}, {65, form.CellText(0, kStandardColumn)},
         {80, form.CellText(0, kToneTimeColumn)}});
    for (size_t k = 0; k < form.Frame1.size(); ++k)
        row({{10, CaptionOf(form.Frame1[k])}, {35, form.Text4[k]->text()}, {65, ShownText(form.Combo4[k])},
             {80, ShownText(form.Combo5[k])}});

    // The code list: its heading and the items in use, a new page whenever a row ends in the last
    // twentieth of the page and another follows.
    std::vector<int> listed;
    for (int k = 0; k < int(data.Items.size()); ++k)
        if (IsListed(data.Items[size_t(k)]))
            listed.push_back(k);
    pages.MakeRoom(3);
    printer.Print(QStringLiteral("\r\n"));
    inList = true;
    listHeading(printer);
    for (size_t i = 0; i < listed.size(); ++i) {
        const core::FiveToneItemType& item = data.Items[size_t(listed[i])];
        row({{10, QString::number(listed[i])},
             {15, TrimSpaces(item.Code)},
             {55, ItemText(form.Combo2, item.ToneStandard)},
             {70, ToneTimeText(item.ToneTime)},
             {92, core::TrimFixStr(item.Name)}});
        const float limit = float(printer.ScaleHeight() - printer.ScaleHeight() * 5 / 100);
        if (printer.CurrentY() >= limit && i + 1 < listed.size())
            pages.Turn();
    }
    pages.Close();
}

}  // namespace zv::print
