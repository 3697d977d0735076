/*
 * Starts the main window's radio conversations. Each command sets link::CommMode, opens the port
 * through the engine, asks for confirmation where needed, and resets the image with
 * link::InitCommData. It then hands over to the progress dialog or sends the first frame itself.
 * Every refusal or failure before that point goes through EndWithoutConversation, which closes the
 * port and sets the mode back to idle.
 */
#include "ui/main/main_window_link.h"

#include "core/lang_tables.h"
#include "core/language.h"
#include "link/comm_engine.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"
#include "link/link_state.h"
#include "platform/msgbox.h"
#include "platform/serial_port.h"
#include "ui/main/main_window_files.h"

namespace zv::ui {

namespace {

int Lang()
{
    return core::LangIndex == core::kChinese ? core::kChinese : core::kEnglish;
}

// The link back at rest when a command ends without a conversation.
void EndWithoutConversation(link::CommEngine& engine)
{
    if (engine.MSComm1().IsOpen())
        engine.MSComm1().Close();
    link::CommMode = link::kModeIdle;
}

// Opens the port for a mode; false (CommMode back to 0) when it cannot be opened.
bool OpenPortFor(link::CommEngine& engine, int32_t mode)
{
    // The mode is set before the port is opened, and OpenPortFor resets it on failure, so a failed
    // open leaves the mode idle.
    link::CommMode = mode;
    if (engine.OpenCommPort())
        return true;
    EndWithoutConversation(engine);
    return false;
}

bool Confirmed(const QString& question)
{
    return platform::MsgBox(question, platform::vbOKCancel | platform::vbQuestion) == platform::vbOK;
}

}  // namespace

bool ReadFromRadio(link::CommEngine& engine, const FileDialogs& dialogs, const ShowProgress& showProgress)
{
    if (!AskSaveFirst(SaveQuestionOfNewAndRead(), dialogs))
        return false;
    // The port is opened before the confirmation, so a port that cannot be opened ends the read
    // before the user is asked anything.
    if (!OpenPortFor(engine, link::kModeRead))
        return false;
    if (!Confirmed(core::MsgReadConfirm[Lang()])) {
        // The port was already opened, so refusing must close it again.
        EndWithoutConversation(engine);
        return false;
    }
    // The image is reset before the dialog is shown, because the dialog's load sends the first
    // frame.
    link::InitCommData();
    showProgress(engine);
    return true;
}

bool WriteToRadio(link::CommEngine& engine, const ShowProgress& showProgress)
{
    if (!OpenPortFor(engine, link::kModeWrite))
        return false;
    if (!Confirmed(core::MsgWriteConfirm[Lang()])) {
        EndWithoutConversation(engine);
        return false;
    }
    link::InitCommData();
    // Packing happens after confirmation; if it fails, the open port is closed and no frame is
    // sent.
    if (!link::SetCommData()) {
        EndWithoutConversation(engine);
        return false;
    }
    showProgress(engine);
    return true;
}

bool ReadRMGDataFromRadio(link::CommEngine& engine)
{
    // There is no confirmation and no progress dialog: the first frame goes out and the command
    // returns, and the conversation continues on port events.
    if (!OpenPortFor(engine, link::kModeEMGRead))
        return false;
    link::InitCommData();
    engine.SendProgramCommand();
    return true;
}

}  // namespace zv::ui
