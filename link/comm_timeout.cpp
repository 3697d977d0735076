// The reply time-out: repeat the step, and when its sends run out ask Retry/Cancel, hand over to
// the port search, or end as failed.
#include "link/comm_engine.h"

#include "core/language.h"
#include "link/link_state.h"
#include "platform/msgbox.h"
#include "platform/one_shot_timer.h"
#include "platform/serial_port.h"

namespace zv::link {

// Runs when no awaited reply came within kReplyTimeoutMs; the state chooses which send counter to
// spend and what follows once it is spent.
void CommEngine::WaitTimer_Timer()
{
    m_timer.Stop();
    if (IsModalOpen())
        return;  // the step is looked at again when the prompt or dialog closes

    // In the search, the hooks decide what follows; a spent counter passes true to give up the
    // current setting.
    if (CommMode == kModeSearch) {
        if (CommState == kStateHandshake) {
            // Pre-decrement: with a count of 3, the first two time-outs resend and the third gives
            // up, so three sends in all.
            if (--ProgramRetry > 0) {
                if (search.SendSearchProgram)
                    search.SendSearchProgram();
            } else if (search.TryNextCommSetting) {
                search.TryNextCommSetting(true);
            }
        } else if (CommState == kStateIdent) {
            if (--IdentRetry > 0)
                SendIdentCommand();
            else if (search.TryNextCommSetting)
                search.TryNextCommSetting(true);
        }
        return;
    }

    switch (CommState) {
    case kStateHandshake:
        if (--ProgramRetry > 0)
            SendHandshake();  // the factory command word again while the calibration block waits
        else
            HandshakeExhausted();
        break;
    case kStateIdent:
        if (--IdentRetry > 0)
            SendIdentCommand();
        else
            HandshakeExhausted();
        break;
    case kStatePassWord:
        if (--PassWordRetry > 0)
            SendReadPassWord();
        else if (CommMode == kModeEMGRead)
            EndCommunication(false);
        else
            PromptRestart(false, true, false);
        break;
    case kStateBlocks:
        BlockAttemptFailed();
        break;
    case kStateCalibration:
        // A missing calibration reply is not repeated: the port is closed and the user is asked.
        PromptRestart(true, true, false);
        break;
    case kStateRestartEnd:
        PromptRestart(false, false, false);
        break;
    case kStateFinalEnd:
        // Every block went through; only the radio's answer to "END" is missing.
        EndCommunication(true);
        break;
    default:
        break;
    }
}

void CommEngine::HandshakeExhausted()
{
    // The checks run in this order: the EMG read fails, factory test mode asks Retry/Cancel, and
    // otherwise the port search takes over when its hook is set.
    if (CommMode == kModeEMGRead)
        EndCommunication(false);
    else if (TestMode != 0)
        PromptRestart(true, true, false);
    else if (search.SearchCommSetting)
        search.SearchCommSetting();
    else
        PromptRestart(false, true, false);
}

void CommEngine::BlockAttemptFailed()
{
    const Awaiting failed = m_awaiting;
    // Cleared first, so a late reply to the failed frame is not taken.
    m_awaiting = Awaiting::Nothing;
    // The calibration frames are not repeated.
    if (failed == Awaiting::CalibrationBlock || failed == Awaiting::CalibrationAck) {
        EndCommunication(false);
        return;
    }
    const int32_t len = BlockLenOf(CommMode);
    const int32_t offset = CommAddr - CommStartAddr;
    // Each block of the range has its own send counter, indexed by its offset in blocks: a start
    // of 0x0100, 0x40-byte blocks and CommAddr 0x0180 give index 2. An index outside BlockRetry
    // ends as failed.
    if (offset < 0 || len <= 0 || size_t(offset / len) >= BlockRetry.size()) {
        EndCommunication(false);
        return;
    }
    int16_t& sendsLeft = BlockRetry[size_t(offset / len)];
    // The block is resent while it has sends left; once its count reaches 0 the user is prompted,
    // or the EMG read ends.
    if (--sendsLeft >= 1) {
        if (CommMode == kModeWrite)
            SendWriteCommand();
        else
            SendReadCommand();
        return;
    }
    if (CommMode == kModeEMGRead)
        EndCommunication(false);
    else
        PromptRestart(false, true, true);
}

void CommEngine::PromptRestart(bool closePort, bool resetCounts, bool resumeAtBlock)
{
    // With closePort, the reopen below starts from a freshly opened port.
    if (closePort && m_port.IsOpen())
        m_port.Close();
    const PromptAnswer answer = AskRetry();
    if (answer == PromptAnswer::Gone)
        return;
    if (answer == PromptAnswer::Cancel) {
        EndCommunication(false);
        return;
    }
    // Retry needs an open port, and if it cannot be opened the conversation ends as failed.
    if (!m_port.IsOpen() && !OpenPortWithSettings()) {
        EndCommunication(false);
        return;
    }
    if (resetCounts)
        ResetRetryCounts();
    if (resumeAtBlock)
        CommAddr -= BlockLenOf(CommMode);  // the block phase goes on with the block that failed
    // END followed by the handshake brings the radio back to the start of the conversation.
    RestartSession();
}

CommEngine::PromptAnswer CommEngine::AskRetry()
{
    const int16_t state = CommState;
    int answer = platform::vbCancel;
    if (!RunModal([&] {
            answer = platform::MsgBox(core::GetLangText(2003), platform::vbRetryCancel);  // no answer
        }))
        return PromptAnswer::Gone;
    // If the state or mode changed while the message was open, even without the conversation
    // ending, the answer is stale and is dropped.
    if (CommState != state || CommMode == kModeIdle)
        return PromptAnswer::Gone;
    return answer == platform::vbRetry ? PromptAnswer::Retry : PromptAnswer::Cancel;
}

}  // namespace zv::link
