// The channel section: every channel of the table, five blocks to a page in ascending channel
// order, each a heading line and ten rows in the channel dialog's words.
#include "core/code_helpers.h"
#include "core/language.h"
#include "platform/printer.h"
#include "print/channel_texts.h"
#include "print/dialog_texts.h"
#include "print/page_frame.h"
#include "print/print_texts.h"
#include "print/report_sections.h"
#include "ui/channels/frm_ch_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace zv::print {

namespace {

// A page turns after five blocks even when room for a sixth remains.
constexpr int kChannelsPerPage = 5;
// MakeRoom asks for this many lines before each block, so a block is never split across a page
// turn.
constexpr int kBlockLines = 11;  // the heading and ten rows, no gap between blocks

// The number must name a stored channel, since the result of FindChannel is dereferenced without a
// check. Prt_UHFChannel passes only numbers from SortedChannelNumbers.
void PrintChannelBlock(platform::Printer& printer, const ui::FrmCHEdit& form, int16_t chNo)
{
    // This one text stands for an absent tone or signal in both tone columns and the signal
    // column.
    const QString none = core::GetLangText(1206);
    printer.SetCurrentX(At(printer, 5));
    printer.Print(core::GetLangText(1751) + QLatin1Char(' ') + ChannelHeadingName(chNo));

    const core::CHDataType ch = *FindChannel(chNo);
    const auto& list = form.Combo1;
    // The receive tone comes from the decode fields and the transmit tone from the encode fields,
    // each falling back to none.
    const QString rxTone = ToneText(ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_CDCSS_Inv, none);
    const QString txTone = ToneText(ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_CDCSS_Inv, none);
    // Each row holds two label and value pairs, with labels at X 10 and 55 and values at 30 and
    // 75. The last row holds one pair, so a block is the heading plus these ten rows.
    const std::vector<std::vector<Cell>> rows = {
        {{10, core::GetLangText(1101)}, {30, RxFreCell(ch.RxFre)},
         {55, core::GetLangText(1102)}, {75, OffsetCell(ItemText(form.Combo2, ch.OffsetDir), ch.TxOffset)}},
        {{10, CaptionOf(form.Label1[2])}, {30, core::TrimFixStr(ch.CHName)},
         {55, core::GetLangText(1104)}, {75, ItemText(list[0], ch.StepIndex)}},
        {{10, core::GetLangText(1106)}, {30, ItemText(list[1], ch.Bandwidth)},
         {55, core::GetLangText(1109)}, {75, ItemText(list[2], ch.TxPower)}},
        {{10, CaptionOf(form.Label2[5])}, {30, rxTone}, {55, CaptionOf(form.Label2[10])}, {75, txTone}},
        {{10, CaptionOf(form.Label2[4])}, {30, SignalText(ch, none)},
         {55, CaptionOf(form.Label2[9])}, {75, ItemText(list[11], ch.SqlMode)}},
        {{10, CaptionOf(form.Label2[7])}, {30, ItemText(list[7], ch.DTMFPttID)},
         {55, CaptionOf(form.Label2[8])}, {75, ItemText(list[8], ch.FiveTonePttID)}},
        {{10, CaptionOf(form.Label2[13])}, {30, ItemText(list[13], ch.BusyLock)},
         {55, CaptionOf(form.Label2[6])}, {75, ItemText(list[6], ch.Scrambler)}},
        {{10, CaptionOf(form.Check1)}, {30, OnOff(ch.TxInhibit)}, {55, CaptionOf(form.Check5)}, {75, OnOff(ch.Compander)}},
        {{10, CaptionOf(form.Check4[0])}, {30, OnOff(ch.Reverse)}, {55, CaptionOf(form.Check4[1])}, {75, OnOff(ch.Talkaround)}},
        {{10, CaptionOf(form.Check6)}, {30, OnOff(ch.ScanSkip)}},
    };
    for (const auto& row : rows)
        PrintRow(printer, row);
}

}  // namespace

void Prt_UHFChannel(platform::Printer& printer)
{
    const QString title = core::GetLangText(3009);
    const std::vector<int16_t> numbers = SortedChannelNumbers();
    // With no channels the section still prints a page with its title and footer, and the channel
    // dialog is never loaded.
    if (numbers.empty()) {
        SectionPages pages(printer, [&](platform::Printer& p) { PrintTitle(p, title, 1); });
        pages.Open();
        pages.Close();
        return;
    }
    const ui::FrmCHEdit form;  // loaded hidden, for its captions and lists
    SectionPages pages(printer, [&](platform::Printer& p) { PrintTitle(p, title); });
    pages.Open();
    // This counts the blocks on the current page. For example, twelve channels with room to spare
    // print as 5, 5 and 2.
    int onPage = 0;
    for (int16_t chNo : numbers) {
        if (onPage == kChannelsPerPage) {
            pages.Turn();
            onPage = 0;
        } else if (pages.MakeRoom(kBlockLines)) {
            onPage = 0;
        }
        PrintChannelBlock(printer, form, chNo);
        ++onPage;
    }
    pages.Close();
}

}  // namespace zv::print
