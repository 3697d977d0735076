#pragma once
// What the tests of the 2-tone dialog share: a fresh program folder with the shipped language files,
// new data, a count of the main window's redraws, and the dialog shown and active where the focus
// matters.
#include "core/band.h"
#include "core/channel_table.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "support/new_data.h"
#include "support/test_home.h"
#include "ui/settings/frm_two_tone.h"

#include <QtTest>

namespace zv::test {

struct TwoToneState {
    TestHome home;
    int redraws = 0;

    explicit TwoToneState(int16_t language = core::kEnglish)
    {
        StartWithNewData(language);
        core::MainWindow() = {};
        core::MainWindow().ReShowListByData = [this] { ++redraws; };
    }
    ~TwoToneState() { core::MainWindow() = {}; }
    TwoToneState(const TwoToneState&) = delete;
    TwoToneState& operator=(const TwoToneState&) = delete;
};

inline core::TwoToneDataType& StoredTwoTone()
{
    return core::RadioData.FunData.TwoTone;
}

// Code n (1..32) in use with one tone of 1000 Hz, as a user's entry stores it.
inline void SetCodeInUse(int n, const QString& name = QStringLiteral("       "))
{
    StoredTwoTone().Items[size_t(n - 1)] = core::TwoToneItemType{0, 600, 0, 10000, 0, name};
}

inline bool ShowActive(ui::Frm2Tone& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace zv::test
