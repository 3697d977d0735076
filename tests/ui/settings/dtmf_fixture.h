#pragma once
// The DTMF dialog on default data in a temporary program folder, with its save timer fired by hand.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/data_file.h"
#include "core/language.h"
#include "core/lang_tables.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "ui/settings/frm_dtmf.h"

#include "support/fake_one_shot_timer.h"
#include "support/test_home.h"

namespace zv::test {

inline core::DTMFDataType& WorkingDTMF()
{
    return core::RadioData.FunData.DTMF;
}

// A stored code: the text padded with spaces to its field, and its count.
inline void SetCode(QString& code, int16_t& count, const QString& text, int width, int storedCount)
{
    code = text.leftJustified(width, QLatin1Char(' '));
    count = int16_t(storedCount);
}

// A clean program in a temporary folder: English, new data (not modified).
struct DTMFHome {
    TestHome home;
    DTMFHome()
    {
        core::ResetRecords();
        core::ResetDataFile();
        core::ResetLanguage();
        core::InitMsgText();
        core::NewData();
    }
};

// The dialog, loaded hidden as the report and the main window load it.
struct DTMFDialog {
    FakeOneShotTimer* timer = new FakeOneShotTimer;
    ui::FrmDTMF form{nullptr, timer};

    bool Show()
    {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
    // OK, accepted: the save waits for the tick.
    bool PressOK()
    {
        form.CommandOK->click();
        return timer->IsActive() && timer->intervals.value(0) == 50;
    }
    // OK, then its tick: the dialog stores and closes.
    bool OK() { return PressOK() && timer->Fire() && form.result() == QDialog::Accepted; }
    // The user picks a list item.
    void Pick(int list, int index)
    {
        QComboBox* combo = form.Combo1[size_t(list)];
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

}  // namespace zv::test
