#pragma once
// What the tests of the 5-tone dialogs share: records as a new data file has them, with the edit
// copy taken as the 5-tone dialog takes it; codes put into the working record; a user's choice in
// a list; a dialog shown and active for focus and keys.
#include "core/band.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"

#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace zv::test {

inline core::FiveToneDataType& WorkingFiveTone()
{
    return core::RadioData.FunData.FiveTone;
}

// New data on the current band, with the given own ID when one is given.
inline void StartFiveToneEdit(const QString& ownID = QString())
{
    core::ResetRecords();
    core::InitFunData(core::RadioData);
    core::RadioData.BandCode = core::BandCode;
    if (!ownID.isEmpty()) {
        WorkingFiveTone().FiveToneID = ownID.leftJustified(core::kFiveToneIDWidth);
        WorkingFiveTone().FiveToneIDLen = uint8_t(ownID.size());
    }
    core::FunDataEdit = core::RadioData.FunData;
}

// An item or PTT-ID record in use with this code.
inline void SetItemCode(core::FiveToneItemType& item, const QString& code)
{
    item.EmptyFlag = 0;
    item.Code = code.leftJustified(core::kFiveToneCodeWidth);
    item.CodeLen = uint8_t(code.size());
}

// The list changes and its click runs, as when the user picks the item.
inline void UserChooses(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline bool ShowActive(QWidget& form)
{
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace zv::test
