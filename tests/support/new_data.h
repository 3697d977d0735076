#pragma once
// The program's data as a start with new data leaves it, for the dialog tests: the language chosen,
// the records, channel table and band back to their defaults, the function records and the message
// tables filled. The embedded information is left to the test.
#include "core/band.h"
#include "core/channel_table.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"

namespace zv::test {

inline void StartWithNewData(int16_t language)
{
    core::ResetLanguage();
    core::SelectLanguage(language);
    core::ResetRecords();
    core::ResetChannelTable();
    core::ResetBand();
    core::InitFunData();
    core::InitMsgText();
    core::InitFunLangText();
}

}  // namespace zv::test
