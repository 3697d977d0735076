#pragma once
#include <QString>

#include "core/lang_tables.h"

namespace zv::print {

// The fixed texts of printing in both languages (slot 1 English, slot 2 Chinese, slot 0 empty):
// the chooser's captions, the page header's labels and title, and the report's messages.
struct PrintTextTableType {
    core::BilingualText PrtFileNameText;
    core::BilingualText PrtSelectAllText;
    core::BilingualText PrtClearAllText;
    core::BilingualText PrtSetText;
    core::BilingualText PrtChannelInfoText;
    core::BilingualText PrtVHFChannelInfoText;
    core::BilingualText PrtRadioChannelInfoText;
    core::BilingualText PrtOptionText;
    core::BilingualText PrtDTMFText;
    core::BilingualText PrtTwoToneText;
    core::BilingualText PrtFiveToneText;
    core::BilingualText PrtCommBookText;
    core::BilingualText PrtEmbeddedText;
    core::BilingualText PrtReportTitle;
    core::BilingualText PrtOKText;
    core::BilingualText PrtCancelText;
    core::BilingualText PrtModelTypeText;
    core::BilingualText PrtFrequencyText;
    core::BilingualText PrtSelectPrompt;
    core::BilingualText PrtFailedText;  // a job the printer failed; the cause follows on its own line
};

extern PrintTextTableType PrintTextTable;

// The on/off words by state (1 off, 2 on) and language; every slot 0 is empty.
extern QString OnOffText[3][3];

// Fills both tables. Called once at start.
void InitPrintText();

// The entry's text in the current language.
QString PrintText(const core::BilingualText& entry);

// A yes/no value as the report prints it: 0 "OFF", 1 "ON" in the current language; any other
// value (a grey check box, a damaged flag) the empty text.
QString OnOff(int value);

}  // namespace zv::print
