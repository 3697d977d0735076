/*
 * Defines the bilingual message and caption tables and fills them at start. Each table holds three
 * texts indexed by LangIndex, so a caller reads Table[LangIndex] for the current language. Slot 0
 * is never filled. The three const tables are ready from static initialization. The writable ones
 * stay empty until InitMsgText and InitFunLangText have run.
 */
#include "core/lang_tables.h"

#include "core/language.h"

namespace zv::core {

// Writable tables: every slot is empty until one of the two init functions writes its English and
// Chinese slots.
BilingualText ProgressLabelText;
BilingualText MsgReadConfirm;
BilingualText MsgWriteConfirm;
BilingualText MsgModelWrong;
BilingualText MsgRadioKilled;
BilingualText MsgRadioFainted;
BilingualText MsgVersionWrong;
BilingualText MsgBandWrong;
BilingualText MsgClearAll;
BilingualText MsgFileError;
BilingualText MsgOverwrite;
BilingualText MsgSaveModified;
BilingualText DataFileTypeText;
BilingualText MsgFreClear;
BilingualText MsgWarning;
BilingualText CloseCaptionText;
BilingualText HelpCaptionText;
// The first index is the link mode (1 read, 2 write) and the second the language; row 0 and column
// 0 stay empty.
QString ProgressTitleText[3][3];

// The leading {} leaves slot 0 empty as in the other tables, and both language slots get the same
// English text, so the lookup needs no special case.
const BilingualText MsgVFONull = {{}, QStringLiteral("VFO can't be null!"), QStringLiteral("VFO can't be null!")};
const BilingualText MsgNotNumeric = {{}, QStringLiteral("Not IsNumeric"), QStringLiteral("Not IsNumeric")};
const BilingualText MsgNoFindData = {{}, QStringLiteral("No Find Data!"), QStringLiteral("No Find Data!")};

// Only the English and Chinese slots are written; calling it again writes the same texts again.
void InitMsgText()
{
    ProgressTitleText[1][kEnglish] = QString::fromUtf16(u"Read data from radio");
    ProgressTitleText[1][kChinese] = QString::fromUtf16(u"从对讲机读取数据");
    ProgressTitleText[2][kEnglish] = QString::fromUtf16(u"Write data to radio");
    ProgressTitleText[2][kChinese] = QString::fromUtf16(u"向对讲机写入数据");
    ProgressLabelText[kEnglish] = QString::fromUtf16(u"Completion percentage:");
    ProgressLabelText[kChinese] = QString::fromUtf16(u"完成进度:");
    // The three adjacent literals join into one UTF-16 literal, so the message breaks with CR LF
    // between its two sentences.
    MsgReadConfirm[kEnglish] = QString::fromUtf16(u"Read data from radio." "\r\n" u"Do you wish continue?");
    MsgReadConfirm[kChinese] = QString::fromUtf16(u"从对讲机读取数据。" "\r\n" u"是否继续？");
    MsgWriteConfirm[kEnglish] = QString::fromUtf16(u"Write data to radio." "\r\n" u"Do you wish continue?");
    MsgWriteConfirm[kChinese] = QString::fromUtf16(u"向对讲机写入数据。" "\r\n" u"是否继续？");
    MsgModelWrong[kEnglish] = QString::fromUtf16(u"Model type is wrong. Overwrite?");
    MsgModelWrong[kChinese] = QString::fromUtf16(u"机型类型错误。");
    MsgRadioKilled[kEnglish] = QString::fromUtf16(u"Radio is killed,can't be written!");
    MsgRadioKilled[kChinese] = QString::fromUtf16(u"对讲机被遥毙，不能写入！");
    MsgRadioFainted[kEnglish] = QString::fromUtf16(u"Radio is fainted,can't be written!");
    MsgRadioFainted[kChinese] = QString::fromUtf16(u"对讲机被遥晕，不能写入！");
    MsgVersionWrong[kEnglish] = QString::fromUtf16(u"Version is wrong. Overwrite?");
    MsgVersionWrong[kChinese] = QString::fromUtf16(u"版本错误。");
    MsgBandWrong[kEnglish] = QString::fromUtf16(u"Frequencys is wrong!");
    MsgBandWrong[kChinese] = QString::fromUtf16(u"频段类型错误！");
    MsgClearAll[kEnglish] = QString::fromUtf16(u"All data will be cleared.");
    MsgClearAll[kChinese] = QString::fromUtf16(u"所有数据将被清空。");
    MsgFileError[kEnglish] = QString::fromUtf16(u"file error.");
    MsgFileError[kChinese] = QString::fromUtf16(u"文件错误。");
    MsgOverwrite[kEnglish] = QString::fromUtf16(u"file will be Overwrite,Continue?");
    MsgOverwrite[kChinese] = QString::fromUtf16(u"文件将被覆盖，是否继续？");
    MsgSaveModified[kEnglish] = QString::fromUtf16(u"File has been modify,save it now?");
    MsgSaveModified[kChinese] = QString::fromUtf16(u"当前文件已被修改，是否现在保存？");
    DataFileTypeText[kEnglish] = QString::fromUtf16(u"Data File");
    DataFileTypeText[kChinese] = QString::fromUtf16(u"数据文件");
    MsgFreClear[kEnglish] = QString::fromUtf16(u"Frequency data will be cleared.");
    MsgFreClear[kChinese] = QString::fromUtf16(u"频率数据将被清除。");
    MsgWarning[kEnglish] = QString::fromUtf16(u"Warning");
    MsgWarning[kChinese] = QString::fromUtf16(u"警告");
}

void InitFunLangText()
{
    // The & marks the access key; the Chinese captions carry it as a Latin letter in parentheses
    // after the text.
    CloseCaptionText[kEnglish] = QString::fromUtf16(u"&Close");
    CloseCaptionText[kChinese] = QString::fromUtf16(u"关闭(&C)");
    HelpCaptionText[kEnglish] = QString::fromUtf16(u"&Help");
    HelpCaptionText[kChinese] = QString::fromUtf16(u"帮助(&H)");
}

}  // namespace zv::core
