// The receive side of the conversation: which reply is taken, and the step it leads to.
#include "link/comm_engine.h"

#include "core/main_window_calls.h"
#include "link/identification.h"
#include "link/image/comm_data.h"
#include "link/link_state.h"
#include "link/password.h"
#include "link/replies.h"
#include "link/transfer_progress.h"
#include "platform/one_shot_timer.h"

#include <algorithm>

namespace zv::link {

void CommEngine::MSComm1_OnComm(const QByteArray& buffer)
{
    // While a prompt or dialog is open no reply is taken; the step is looked at again when it closes.
    if (IsModalOpen() || CommMode == kModeIdle)
        return;
    const Awaiting awaiting = m_awaiting;
    const int echoLen = EchoLen;

    if (CommMode == kModeSearch) {
        const bool answer = (awaiting == Awaiting::Handshake && IsProgramReply(buffer, echoLen)) ||
                            (awaiting == Awaiting::Ident && TakeIdentReply(buffer));
        if (answer && search.SearchNextStep)
            search.SearchNextStep(buffer);
        return;
    }

    // The recognisers in their fixed order; each reply counts only where its frame awaits it.
    // Anything else is dropped, and the reply timer repeats the step.
    if (IsAckReply(buffer, echoLen)) {
        if (awaiting == Awaiting::BlockAck || awaiting == Awaiting::CalibrationAck || awaiting == Awaiting::EndAck)
            CommNextStep(-1);
        return;
    }
    if (IsResendReply(buffer, echoLen)) {
        // The radio asks for the write frame again; a failed attempt of the block, like a time-out.
        if (awaiting == Awaiting::BlockAck) {
            m_timer.Stop();
            BlockAttemptFailed();
        }
        return;
    }
    if (awaiting == Awaiting::Handshake && IsProgramReply(buffer, echoLen)) {
        CommNextStep(-1);
        return;
    }
    if (awaiting == Awaiting::Ident) {
        AcceptIdentReply(buffer);
        return;
    }
    if (awaiting == Awaiting::PassWordBlock) {
        AcceptPassWordReply(buffer);
        return;
    }
    if (awaiting == Awaiting::CalibrationBlock && factory.IsTestDataReply && factory.IsTestDataReply(buffer)) {
        if (CommMode == kModeRead)
            factory.SaveReadTestData(buffer);
        else
            factory.MergeReadTestData(buffer);
        CommNextStep(-1);
        return;
    }
    if (awaiting == Awaiting::Block && IsReadReply(buffer)) {
        SaveReadBlock(buffer);
        CommNextStep(-1);
    }
}

bool CommEngine::TakeIdentReply(const QByteArray& buffer)
{
    if (!IsIdentReply(buffer, EchoLen))
        return false;
    // Every identification is kept, and the signalling it allows is offered at once.
    if (dialogs.ShowSignallingMenus)
        dialogs.ShowSignallingMenus();
    core::RequestLoadShowTree();
    return true;
}

void CommEngine::AcceptIdentReply(const QByteArray& buffer)
{
    if (!TakeIdentReply(buffer))
        return;
    m_awaiting = Awaiting::Nothing;
    bool usable = false;
    if (!RunModal([&] { usable = CheckRadioIdent(); }))
        return;
    if (usable)
        CommNextStep(-1);
    else
        EndCommunication(false);
}

void CommEngine::AcceptPassWordReply(const QByteArray& buffer)
{
    const int echoLen = EchoLen;
    if (!IsPassWordReply(buffer, echoLen))
        return;
    if (IsPassWordOK(buffer, echoLen)) {
        CommNextStep(-1);
        return;
    }
    m_awaiting = Awaiting::Nothing;
    const bool stillOn = RunModal([&] {
        if (dialogs.ShowPassWord)
            dialogs.ShowPassWord();
        else
            PassWordOK = 0;
    });
    if (!stillOn)
        return;
    if (PassWordOK && IsPassWordOK(buffer, echoLen)) {
        // The password opens the radio only from the next "PROGRAM": start again.
        ResetRetryCounts();
        RestartSession();
    } else {
        EndCommunication(false);
    }
}

void CommEngine::CommNextStep(int16_t rState)
{
    m_timer.Stop();
    m_awaiting = Awaiting::Nothing;
    if (rState > 0)
        CommState = rState;
    switch (CommState) {
    case kStateHandshake:
        CommState = kStateIdent;
        if (CommMode == kModeRead || CommMode == kModeWrite) {
            if (progress.SetProgressValue)
                progress.SetProgressValue(0);
            SendIdentCommand();
        } else if (CommMode == kModeEMGRead) {
            SendIdentCommand();
        }
        break;
    case kStateIdent:
        CommState = kStatePassWord;
        if (CommMode <= kModeEMGRead)
            SendReadPassWord();
        break;
    case kStatePassWord:
        CommState = kStateBlocks;
        if (CommMode == kModeRead) {
            if (FactoryStepsOn())
                factory.SendReadTestData();  // the calibration block first
            else
                ReadNextBlock();
        } else if (CommMode == kModeWrite) {
            if (FactoryStepsOn() && FactoryWrite) {
                CommState = kStateCalibration;
                factory.SendReadTestData();
            } else {
                WriteNextBlock();
            }
        } else if (CommMode == kModeEMGRead) {
            ReadNextBlock();
        }
        break;
    case kStateBlocks:
        if (CommMode == kModeRead || CommMode == kModeEMGRead) {
            ReadNextBlock();
        } else if (CommMode == kModeWrite) {
            if (!FactoryWrite) {
                WriteNextBlock();
            } else {
                // The calibration block is written: open programming mode for the ordinary write.
                CalibrationPending = 0;
                ResetRetryCounts();
                CommState = kStateHandshake;
                SendProgramCommand();
            }
        }
        break;
    case kStateCalibration:
        CommState = kStateBlocks;
        factory.SendWriteTestData();
        break;
    case kStateRestartEnd:
        CommState = kStateHandshake;
        SendHandshake();
        break;
    case kStateFinalEnd:
        EndCommunication(true);
        break;
    default:
        break;
    }
}

void CommEngine::ReadNextBlock()
{
    CommAddr += ReadBlockLen;
    if (CommAddr > CommEndAddr) {
        EndSession();
        return;
    }
    if (CommMode != kModeEMGRead)
        ShowCommProgress();
    SendReadCommand();
}

void CommEngine::WriteNextBlock()
{
    CommAddr += WriteBlockLen;
    ShowCommProgress();
    SendWriteCommand();  // past the image it ends the session
}

void CommEngine::SaveReadBlock(const QByteArray& reply)
{
    const QByteArray data = DataOfReply(reply, EchoLen);
    const int count = std::min<int>({int(data.size()), ReadBlockLen, kImageSize - CommAddr});
    for (int i = 0; i < count && CommAddr >= 0; ++i)
        CommData[size_t(CommAddr + i)] = uint8_t(data[i]);
}

void CommEngine::ShowCommProgress()
{
    const int16_t percent = TransferPercent(CommAddr, CommStartAddr, CommEndAddr);
    if (percent - ProgressPercent < 1)
        return;  // the display only moves forward, by whole percents
    ProgressPercent = percent;
    if (progress.IsVisible && progress.IsVisible() && progress.SetProgressValue)
        progress.SetProgressValue(percent);
}

}  // namespace zv::link
