/*
 * Fills and reads the bilingual text tables of printing. InitPrintText writes each entry's English
 * and Chinese slots and clears slot 0. PrintText and OnOff pick the slot from core::LangIndex, so
 * any language other than Chinese reads English. Both tables stay empty until InitPrintText runs.
 */
#include "print/print_texts.h"

#include "core/language.h"

namespace zv::print {

PrintTextTableType PrintTextTable;
QString OnOffText[3][3];

namespace {

void Set(core::BilingualText& entry, const char16_t* english, const char16_t* chinese)
{
    // Slot 0 is cleared so it stays empty however often the table is filled.
    entry[0].clear();
    entry[core::kEnglish] = QString::fromUtf16(english);
    entry[core::kChinese] = QString::fromUtf16(chinese);
}

int LanguageSlot()
{
    // Any LangIndex other than Chinese, 0 included, reads the English slot.
    return core::LangIndex == core::kChinese ? core::kChinese : core::kEnglish;
}

}  // namespace

void InitPrintText()
{
    PrintTextTableType& t = PrintTextTable;
    Set(t.PrtFileNameText, u"File Name", u"文件名");
    Set(t.PrtSelectAllText, u"Select &All", u"选择所有(&A)");
    Set(t.PrtClearAllText, u"&Clear All", u"清除所有(&C)");
    Set(t.PrtSetText, u"&Set", u"设置(&S)");
    Set(t.PrtChannelInfoText, u"Channel Infomation", u"信道信息");
    Set(t.PrtVHFChannelInfoText, u"VHF Channel Infomation", u"VHF信道信息");
    Set(t.PrtRadioChannelInfoText, u"Radio Channel Infomation", u"Radio信道信息");
    Set(t.PrtOptionText, u"Option", u"功能设定");
    Set(t.PrtDTMFText, u"DTMF", u"DTMF");
    Set(t.PrtTwoToneText, u"2Tone", u"2Tone");
    Set(t.PrtFiveToneText, u"5Tone", u"5Tone");
    Set(t.PrtCommBookText, u"Communication Book", u"通信簿");
    Set(t.PrtEmbeddedText, u"Embedded Message", u"嵌入信息");
    Set(t.PrtReportTitle, u"RV915 Radio Programming Information", u"RV915 对讲机编程信息");
    Set(t.PrtOKText, u"&OK", u"确定(&O)");
    Set(t.PrtCancelText, u"&Cancel", u"取消(&C)");
    Set(t.PrtModelTypeText, u"Model Type", u"机型类型");
    Set(t.PrtFrequencyText, u"Frequency", u"频率");
    Set(t.PrtSelectPrompt, u"Please select printing items.", u"请选择打印项目。");
    Set(t.PrtFailedText, u"The report could not be printed.", u"报表未能打印。");

    // Clears every slot first, so row 0 and every slot 0 stay empty.
    for (auto& row : OnOffText)
        for (QString& text : row)
            text.clear();
    OnOffText[1][core::kEnglish] = QStringLiteral("OFF");
    OnOffText[1][core::kChinese] = QString::fromUtf16(u"关");
    OnOffText[2][core::kEnglish] = QStringLiteral("ON");
    OnOffText[2][core::kChinese] = QString::fromUtf16(u"开");
}

QString PrintText(const core::BilingualText& entry)
{
    return entry[LanguageSlot()];
}

QString OnOff(int value)
{
    if (value != 0 && value != 1)
        return QString();
    // Value 0 reads row 1 (off) and 1 reads row 2 (on), so OnOff(1) in English gives "ON".
    return OnOffText[value + 1][LanguageSlot()];
}

}  // namespace zv::print
