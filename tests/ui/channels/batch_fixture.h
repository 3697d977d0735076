#pragma once
// What the batch editor's tests share: a fresh program folder with the shipped language files, new
// data on band code 7, the item flags as at program start, a count of the main window's redraws,
// and message boxes that fail the test should one appear.
#include "core/main_window_calls.h"
#include "support/new_data.h"
#include "support/scripted_msgbox.h"
#include "support/test_home.h"
#include "ui/channels/batch_fun.h"

#include <QByteArray>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace zv::test {

struct BatchState {
    TestHome home;
    ScriptedMsgBox noMessages;
    int redraws = 0;

    explicit BatchState(int16_t language = core::kEnglish)
    {
        StartWithNewData(language);
        ui::ResetBatchFun();
        core::MainWindow() = {};
        core::MainWindow().ReShowListByData = [this] { ++redraws; };
    }
    ~BatchState() { core::MainWindow() = {}; }
    BatchState(const BatchState&) = delete;
    BatchState& operator=(const BatchState&) = delete;

    QByteArray itemFile() const { return home.readFile(QStringLiteral("BatchFun.ini")); }
};

// Makes a band current, with its text and limits, as a radio read or the model dialog does.
inline void SelectBand(int16_t code)
{
    core::BandCode = code;
    core::BandText = core::GetBandText(code);
    core::SetFreLimitByBand();
}

// The flags as bytes: 1 at the given items, 0 elsewhere.
inline QByteArray FlagBytes(std::initializer_list<int> ticked)
{
    QByteArray bytes(ui::kBatchItemCount, '\0');
    for (int item : ticked)
        bytes[item] = 1;
    return bytes;
}

inline void SetFlags(std::initializer_list<int> ticked)
{
    ui::ResetBatchFun();
    for (int item : ticked)
        ui::BatchFunFlag[size_t(item)] = 1;
}

// Shows the form as the active window, so that keys and the focus act on it.
inline bool ShowActive(QWidget& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// The user picks an item of a drop-down list.
inline void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace zv::test
