#pragma once
#include <QString>

namespace zv::core {

// The fixed messages and captions the program keeps in both languages, indexed by LangIndex
// (slot 1 English, slot 2 Chinese; slot 0 stays empty). Filled once at start.
using BilingualText = QString[3];

extern BilingualText ProgressLabelText;
extern BilingualText MsgReadConfirm;
extern BilingualText MsgWriteConfirm;
extern BilingualText MsgModelWrong;
extern BilingualText MsgRadioKilled;
extern BilingualText MsgRadioFainted;
extern BilingualText MsgVersionWrong;
extern BilingualText MsgBandWrong;
extern BilingualText MsgClearAll;
extern BilingualText MsgFileError;
extern BilingualText MsgOverwrite;
extern BilingualText MsgSaveModified;
extern BilingualText DataFileTypeText;
extern BilingualText MsgFreClear;
extern BilingualText MsgWarning;
extern BilingualText CloseCaptionText;
extern BilingualText HelpCaptionText;

// Fixed messages that several dialogs show; they read the same in both languages.
extern const BilingualText MsgVFONull;     // "VFO can't be null!"
extern const BilingualText MsgNotNumeric;  // "Not IsNumeric"
extern const BilingualText MsgNoFindData;  // "No Find Data!"

// Caption of the progress dialog by link mode (1 read, 2 write) and language.
extern QString ProgressTitleText[3][3];

// Fills every table but the two caption tables.
void InitMsgText();
// Fills CloseCaptionText and HelpCaptionText.
void InitFunLangText();

}  // namespace zv::core
