// How a conversation ends: "END", and the report of the outcome.
#include "link/comm_engine.h"

#include "core/data_file.h"
#include "core/data_snapshot.h"
#include "core/language.h"
#include "core/main_window_calls.h"
#include "core/records/radio_data.h"
#include "link/identification.h"
#include "link/image/comm_data.h"
#include "link/image/emg_block.h"
#include "link/image/image_codec.h"
#include "link/link_state.h"
#include "platform/msgbox.h"
#include "platform/one_shot_timer.h"
#include "platform/serial_port.h"

namespace zv::link {

namespace {

// The text that reports a failed conversation of the mode.
QString FailureTextOf(int32_t mode)
{
    // Any other mode, such as the search or idle, gives an empty text and so shows no message.
    switch (mode) {
    case kModeRead:
        return core::GetLangText(2006);
    case kModeWrite:
        return core::GetLangText(2007);
    case kModeEMGRead:
        return core::GetLangText(2008);
    default:
        return QString();
    }
}

}  // namespace

void CommEngine::EndSession()
{
    // CommNextStep reads this state when the ack to END arrives and ends the conversation as a
    // success; a time-out in this state also counts as a success.
    CommState = kStateFinalEnd;
    SendEndCommand();
}

void CommEngine::RestartSession()
{
    // On the ack, this state makes CommNextStep send the handshake again, with the retry counts as
    // the caller left them.
    CommState = kStateRestartEnd;
    SendEndCommand();
}

void CommEngine::EndCommunication(bool success)
{
    // A reentry guard: a dialog or message opened below can lead back here, and the nested call
    // then returns at once.
    if (m_ending)
        return;
    m_ending = true;
    // Raising the count tells any RunModal still open that its conversation is over.
    ++m_conversation;
    m_awaiting = Awaiting::Nothing;
    m_portLost = false;
    CalibrationPending = 0;

    if (progress.Unload)
        progress.Unload();
    m_timer.Stop();
    if (m_port.IsOpen())
        m_port.Close();

    const int32_t mode = CommMode;
    // Counted as modal, so receive events and time-outs are ignored while the messages show.
    ++m_modalDepth;
    if (!success) {
        if (const QString text = FailureTextOf(mode); !text.isEmpty())
            platform::MsgBox(text);
    } else if (mode == kModeRead) {
        const QString done = core::GetLangText(2004);  // read succeeded
        AdoptRadioBand(RadioBandCode, RadioBandText);
        SetDataByCommData();
        core::IsUntitled = -1;
        core::DataFileName = QString::fromLatin1(core::kNewDataFileName);
        core::SaveDataSnapshot();  // the data read counts as not modified
        core::RequestReShowListByData();
        platform::MsgBox(done);
    } else if (mode == kModeWrite) {
        platform::MsgBox(core::GetLangText(2005));  // write succeeded
    } else if (mode == kModeEMGRead) {
        SetEMGByCommData(CommData, core::EMGData);
        if (dialogs.ShowEMG)
            dialogs.ShowEMG();
    }
    --m_modalDepth;

    // Reset last, so that the reporting above still sees the mode.
    CommState = kStateIdle;
    CommMode = kModeIdle;
    m_ending = false;
}

}  // namespace zv::link
