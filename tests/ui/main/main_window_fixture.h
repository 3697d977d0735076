#pragma once
// A main window on default data in a temporary program folder, with a fake serial port and reply
// timer, file dialogs that fail the test unless a test gives its own, and a progress dialog that
// only counts how often it was shown.
#include <QTest>
#include <memory>

#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/data_file_hooks.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/image/comm_data.h"
#include "link/link_state.h"
#include "platform/forms/modal.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_window_hooks.h"

#include "support/fake_one_shot_timer.h"
#include "support/fake_serial_port.h"
#include "support/test_home.h"

namespace zv::test {

inline void ResetMainWindowState()
{
    core::ResetLanguage();
    core::ResetProgramSettings();
    core::ResetRecords();
    core::ResetChannelTable();
    core::ResetBand();
    core::ResetRadioModel();
    core::ResetDataFile();
    core::DataHooks() = {};
    core::MainWindow() = {};
    core::InitMsgText();
    core::InitFunLangText();
    link::ResetLinkState();
    link::ResetCommData();
    ui::MainHooks() = {};
    core::NewData();  // default data, not modified
}

struct MainFixture {
    TestHome home;
    FakeSerialPort port;
    FakeOneShotTimer timer;
    std::unique_ptr<ui::FrmMain> window;
    int progressShown = 0;
    int openDialogs = 0;
    int saveDialogs = 0;

    MainFixture() { ResetMainWindowState(); }
    ~MainFixture()
    {
        window.reset();
        ui::MainHooks() = {};
        platform::SetModalHook({});
    }

    ui::FrmMain& Build()
    {
        window.reset();  // the old window goes first: its unload lets go of the program's calls
        window = std::make_unique<ui::FrmMain>(&port, &timer);
        window->fileDialogs.GetOpenFileName = [this](const QString&) -> std::optional<QString> {
            ++openDialogs;
            QTest::qFail("unexpected open dialog", __FILE__, __LINE__);
            return std::nullopt;
        };
        window->fileDialogs.GetSaveFileName = [this](const QString&, const QString&) -> std::optional<QString> {
            ++saveDialogs;
            QTest::qFail("unexpected save dialog", __FILE__, __LINE__);
            return std::nullopt;
        };
        window->showProgress = [this](link::CommEngine&) { ++progressShown; };
        return *window;
    }

    // The working data saved as a file of its own in the program folder: titled, not modified.
    QString SaveAsTitled(const QString& name = QStringLiteral("a.dat"))
    {
        const QString path = home.file(name);
        if (!core::SaveDataFile(path))
            QTest::qFail("could not save the data", __FILE__, __LINE__);
        return path;
    }

    static void ModifyData() { core::AddCHData(5, QStringLiteral("145.5")); }
    static QString Text(int id) { return core::GetLangText(id); }
};

}  // namespace zv::test
