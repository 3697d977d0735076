#pragma once
// Default data in a temporary program folder with the shipped language files, every signalling
// kind offered, and a main window that counts the redraws asked of it.
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include "core/band.h"
#include "core/channel_table.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "platform/forms/list_controls.h"
#include "ui/channels/frm_ch_edit.h"

#include "support/test_home.h"

namespace zv::test {

struct CHEditFixture {
    TestHome home;
    int redraws = 0;
    int redrawnRow = -1;  // the row of the last one-row redraw

    explicit CHEditFixture(int16_t language = core::kEnglish)
    {
        core::ResetRecords();
        core::ResetChannelTable();
        core::ResetBand();
        core::ResetProgramSettings();
        core::InitFunData();
        core::SelectLanguage(language);
        core::InitMsgText();
        core::DTMFEnabled = core::TwoToneEnabled = core::FiveToneEnabled = 1;
        core::MainWindow() = {};
        core::MainWindow().ReShowGrid = [this](int, int row, int) {
            ++redraws;
            redrawnRow = row;
        };
        core::MainWindow().ReShowListByData = [this] { ++redraws; };
    }
    ~CHEditFixture() { core::MainWindow() = {}; }

    // A channel in use at 145 MHz, no offset, no tones, every list at its first item; the dialog
    // will address it.
    static core::CHDataType& AddChannel(int16_t entryNo)
    {
        core::CHDataType ch = core::GetEmptyCHData(entryNo);
        ch.Used = 1;
        ch.RxFre = QStringLiteral("014500000");
        core::AppendCH(ch);
        core::CurCHNo = entryNo;
        return core::CHData[size_t(core::FindCHIndex(entryNo))];
    }
};

inline QString Text(int id)
{
    return core::GetLangText(id);
}

// The text a list shows, or "-" when nothing is selected.
inline QString Shown(const QComboBox* list)
{
    return list->currentIndex() < 0 ? QStringLiteral("-") : list->currentText();
}

inline QStringList Items(const QComboBox* list)
{
    return platform::ComboItems(list);
}

// The user picks an item of a drop-down list.
inline void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The dialog on the screen, active, as the user sees it.
inline void ShowActive(ui::FrmCHEdit& form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// The dialog's controls whose names match the pattern and that are not hidden, sorted by name.
inline QStringList VisibleNames(const ui::FrmCHEdit& form, const QString& pattern)
{
    QStringList names;
    for (const QWidget* w : form.findChildren<QWidget*>(QRegularExpression(pattern)))
        if (!w->isHidden())
            names << w->objectName();
    names.sort();
    return names;
}

// The field controls that are not hidden and can be edited, sorted by name.
inline QStringList EnabledFields(const ui::FrmCHEdit& form)
{
    QStringList names;
    for (const QString& name : VisibleNames(form, QStringLiteral("^(Text|Combo|Check)")))
        if (form.findChild<QWidget*>(name)->isEnabledTo(&form))
            names << name;
    return names;
}

}  // namespace zv::test
