#pragma once
// What the tests of the option, scan, alarm and information dialogs share: a fresh program folder
// with the shipped language files, new data, and a user's pick in a list.
#include "core/band.h"
#include "core/channel_table.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "support/test_home.h"

#include <QComboBox>
#include <initializer_list>

namespace zv::test {

struct FunctionDialogState {
    TestHome home;
    int treeRebuilds = 0;

    explicit FunctionDialogState(int16_t language = core::kEnglish)
    {
        core::ResetLanguage();
        core::SelectLanguage(language);
        core::ResetRecords();
        core::ResetChannelTable();
        core::ResetBand();
        core::InitFunData();
        core::InitEMGData(core::EMGData, QDate(2024, 3, 5));
        core::InitMsgText();
        core::InitFunLangText();
        core::MainWindow() = {};
        core::MainWindow().LoadShowTree = [this] { ++treeRebuilds; };
    }
    ~FunctionDialogState() { core::MainWindow() = {}; }
    FunctionDialogState(const FunctionDialogState&) = delete;
    FunctionDialogState& operator=(const FunctionDialogState&) = delete;
};

// Channels in use with these entry numbers, appended in this order.
inline void AddChannels(std::initializer_list<int> entryNos)
{
    for (int entryNo : entryNos)
        core::AddCHData(int16_t(entryNo), QStringLiteral("145.5"));
}

// The user picks an item of a drop-down list.
inline void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace zv::test
