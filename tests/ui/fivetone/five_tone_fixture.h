#pragma once
// What the tests of the 5-tone dialogs share: records as a new data file has them, with the edit
// copy taken as the 5-tone dialog takes it, and a dialog shown and active for focus and keys.
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"

#include <QTest>
#include <QWidget>

namespace zv::test {

inline void StartFiveToneEdit()
{
    core::ResetRecords();
    core::InitFunData(core::RadioData);
    core::FunDataEdit = core::RadioData.FunData;
}

inline bool ShowActive(QWidget& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace zv::test
