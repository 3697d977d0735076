/*
 * Opens the serial port for a transfer and sends each frame of the conversation, keeping exactly
 * one reply awaited at a time. Every sender goes through SendFrame, which records the echo length,
 * the awaited reply and the receive threshold and arms the reply timer. Receive events and
 * time-outs, wired up in the constructor, then move the conversation on. RunModal and
 * ShowLinkMessage hold replies and time-outs off while a prompt is open, and OnPortLost defers a
 * lost port until that prompt closes.
 */
#include "link/comm_engine.h"

#include "core/language.h"
#include "core/program_settings.h"
#include "link/frames.h"
#include "link/image/comm_data.h"
#include "link/link_state.h"
#include "link/password.h"
#include "platform/msgbox.h"
#include "platform/one_shot_timer.h"
#include "platform/serial_port.h"

namespace zv::link {

namespace {
// The address of the last block: a step with CommAddr above it ends the session, while 0x3FF0
// itself is still sent.
constexpr int32_t kLastBlock = 0x3FF0;
}

CommEngine::CommEngine(platform::SerialPort& port, platform::OneShotTimer& timer, QObject* parent)
    : QObject(parent), m_port(port), m_timer(timer)
{
    connect(&m_port, &platform::SerialPort::Received, this, &CommEngine::MSComm1_OnComm);
    connect(&m_port, &platform::SerialPort::Lost, this, &CommEngine::OnPortLost);
    connect(&m_timer, &platform::OneShotTimer::Timeout, this, &CommEngine::WaitTimer_Timer);
}

bool CommEngine::OpenCommPort()
{
    TransferRange range;
    // A mode without a transfer range returns here, before the port or any state is touched.
    if (!TransferRangeOf(CommMode, &range))
        return false;
    CommEndAddr = range.end;
    CommStartAddr = range.start;
    // For example, a range starting at 0x0100 with 0x40-byte blocks sets CommAddr to 0x00C0, so
    // the first ReadNextBlock or WriteNextBlock sends 0x0100.
    CommAddr = range.start - BlockLenOf(CommMode);  // every step adds a block first

    m_timer.Stop();
    CommState = kStateIdle;
    m_awaiting = Awaiting::Nothing;
    m_portLost = false;
    if (m_port.IsOpen())
        m_port.Close();
    // Reset before opening, so no threshold left over from an earlier frame applies.
    m_port.SetRThreshold(1);
    ResetRetryCounts();
    if (!OpenPortWithSettings())
        return false;
    ProgressPercent = 0;
    return true;
}

bool CommEngine::OpenPortWithSettings()
{
    // With StopBits 1 this reads "9600,N,8,1"; the rate, parity and data bits are fixed.
    const QString settings = QStringLiteral("9600,N,8,") + QString::number(core::StopBits);
    QString error;
    if (m_port.Open(core::ComPort, settings, core::HandShaking, &error))
        return true;
    ShowLinkMessage(core::GetLangText(2002));  // the port cannot be opened
    return false;
}

void CommEngine::SendOpeningFrame()
{
    if (CommMode != kModeRead && CommMode != kModeWrite)
        return;
    // Only a write in factory test mode starts with the calibration block pending; SendHandshake
    // reads this flag.
    CalibrationPending = (CommMode == kModeWrite && FactoryStepsOn()) ? 1 : 0;
    SendHandshake();
}

void CommEngine::SendHandshake()
{
    if (CalibrationPending && CommMode == kModeWrite && FactoryStepsOn())
        factory.SendFactoryCommand();
    else
        SendProgramCommand();
}

void CommEngine::SendProgramCommand()
{
    // If the port cannot be reopened, a transfer mode ends as failed, while other modes just
    // return.
    if (!m_port.IsOpen() && !OpenPortWithSettings()) {
        // Nothing is outstanding now: end the conversation rather than leave it open.
        if (CommMode == kModeRead || CommMode == kModeWrite || CommMode == kModeEMGRead)
            EndCommunication(false);
        return;
    }
    ProgressPercent = 0;
    CommState = kStateHandshake;
    FactoryWrite = 0;
    SendFrame(ProgramFrame(), kProgramReplyLen, Awaiting::Handshake);
}

void CommEngine::SendIdentCommand()
{
    SendFrame(IdentFrame(), kIdentReplyLen, Awaiting::Ident);
}

void CommEngine::SendReadPassWord()
{
    SendFrame(ReadFrame(kPassWordBlock, ReadBlockLen), DataFrameLen(ReadBlockLen), Awaiting::PassWordBlock);
}

void CommEngine::SendReadCommand()
{
    if (CommAddr > kLastBlock) {
        EndSession();
        return;
    }
    SendFrame(ReadFrame(CommAddr, ReadBlockLen), DataFrameLen(ReadBlockLen), Awaiting::Block);
}

void CommEngine::SendWriteCommand()
{
    // The lower bound also keeps the CommData index below from going negative.
    if (CommAddr > kLastBlock || CommAddr < 0) {
        EndSession();
        return;
    }
    // The WriteBlockLen image bytes starting at CommAddr become the frame's payload.
    const QByteArray data(reinterpret_cast<const char*>(CommData.data()) + CommAddr, WriteBlockLen);
    SendFrame(WriteFrame(CommAddr, data), kAckReplyLen, Awaiting::BlockAck);
}

void CommEngine::SendEndCommand()
{
    SendFrame(EndFrame(), kAckReplyLen, Awaiting::EndAck);
}

bool CommEngine::SendFrame(const QByteArray& frame, int replyLen, Awaiting awaiting)
{
    // No reply can come on a closed port: the search gets its time-out so it moves on, an active
    // transfer ends as failed, and idle does nothing.
    if (!m_port.IsOpen()) {
        m_awaiting = Awaiting::Nothing;
        if (CommMode == kModeSearch)
            m_timer.Start(kReplyTimeoutMs);  // the search moves on to its next setting
        else if (CommMode != kModeIdle)
            EndCommunication(false);
        return false;
    }
    // Kept for the reply recognisers, which look past the echo of this frame.
    EchoLen = int32_t(frame.size());
    m_awaiting = awaiting;
    m_timer.Start(kReplyTimeoutMs);
    // For example, a 10-byte frame awaiting a 3-byte reply raises the receive event once 13 bytes
    // are in.
    m_port.SetRThreshold(EchoLen + replyLen);
    m_port.Output(frame);  // drops what was buffered: the echo of this frame comes first
    return true;
}

bool CommEngine::FactoryStepsOn() const
{
    // All six hooks must be set as well as TestMode; otherwise the factory steps are skipped
    // entirely.
    return TestMode != 0 && factory.SendFactoryCommand && factory.SendReadTestData && factory.SendWriteTestData &&
           factory.IsTestDataReply && factory.SaveReadTestData && factory.MergeReadTestData;
}

bool CommEngine::RunModal(const std::function<void()>& step)
{
    // The count taken before the step lets the check below see whether EndCommunication ran during
    // it.
    const int conversation = m_conversation;
    // The timer stays stopped through the step, so no time-out fires while the prompt is open; the
    // caller sends the next frame afterwards.
    m_timer.Stop();
    ++m_modalDepth;
    step();
    --m_modalDepth;
    if (m_conversation != conversation)
        return false;
    // A port lost during the step is handled only at the outermost modal level, so nested prompts
    // unwind first.
    if (m_portLost && m_modalDepth == 0) {
        m_portLost = false;
        EndCommunication(false);
        return false;
    }
    return true;
}

void CommEngine::ShowLinkMessage(const QString& text)
{
    m_timer.Stop();
    ++m_modalDepth;
    platform::MsgBox(text);
    --m_modalDepth;
}

void CommEngine::OnPortLost()
{
    // Before the first frame the opening sender reopens the port; during the search its reply
    // timer moves on to the next setting.
    if (CommMode == kModeIdle || CommMode == kModeSearch || CommState == kStateIdle)
        return;
    if (m_modalDepth > 0) {
        m_portLost = true;  // handled when the prompt or dialog closes
        return;
    }
    // Outside any prompt, a port lost mid-conversation ends it as failed at once.
    EndCommunication(false);
}

}  // namespace zv::link
