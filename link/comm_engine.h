#pragma once
#include <QByteArray>
#include <QObject>
#include <cstdint>

#include "link/engine_hooks.h"

namespace zv::platform {
class OneShotTimer;
class SerialPort;
}  // namespace zv::platform

namespace zv::link {

// The reply the frame sent last waits for. A reply is taken only when it is the one awaited, so
// a stray or late answer can never move the conversation past a step it did not pass.
enum class Awaiting {
    Nothing,
    Handshake,         // "ZV", 0x06
    Ident,             // the 16-byte identification
    PassWordBlock,     // the data reply for 0x0040
    Block,             // the data reply for CommAddr
    BlockAck,          // 0x06 for the write frame of CommAddr, or 0x0A to send it again
    CalibrationBlock,  // the data reply for 0x0000
    CalibrationAck,    // 0x06 for the write of the calibration block
    EndAck,            // 0x06 for "END"
};

// The conversation with the radio: one frame outstanding at a time (stop and wait), driven by
// the port's receive event and the one-shot reply timer. It reads the radio's image (CommMode 1),
// writes it (2) or reads the embedded information (3); the state lives in link_state.h.
//
// The engine never waits: each step sends one frame and arms the timer for 300 ms; a good reply
// moves it on, a missing one repeats the step (three sends in all), and when the sends run out it
// asks Retry/Cancel, hands over to the port search, or ends as failed. Every conversation ends in
// EndCommunication, which closes the port and reports the outcome.
class CommEngine : public QObject {
    Q_OBJECT
public:
    static constexpr int kReplyTimeoutMs = 300;

    CommEngine(platform::SerialPort& port, platform::OneShotTimer& timer, QObject* parent = nullptr);

    platform::SerialPort& MSComm1() { return m_port; }
    platform::OneShotTimer& WaitTimer() { return m_timer; }

    ProgressView progress;
    LinkDialogs dialogs;
    PortSearchSteps search;
    FactorySteps factory;

    // Sets the transfer range of CommMode, opens the port with ComPort, HandShaking and StopBits
    // and resets the counters. False for a mode without a transfer (no message, port untouched)
    // or when the port cannot be opened (text 2002).
    bool OpenCommPort();

    // The first frame of a read or write, sent by the progress dialog's load: the factory command
    // word for a write in factory test mode, "PROGRAM" otherwise. Nothing in other modes.
    void SendOpeningFrame();

    // Frame senders. SendProgramCommand opens the port when it is closed.
    void SendProgramCommand();
    // The handshake of a conversation that opens or starts again: the factory command word while
    // a factory write has its calibration block still to write (CalibrationPending), else "PROGRAM".
    void SendHandshake();
    void SendIdentCommand();
    void SendReadPassWord();
    void SendReadCommand();   // "R" of CommAddr; past the image, EndSession
    void SendWriteCommand();  // "W" of CommAddr with its image bytes; past the image, EndSession
    void SendEndCommand();

    // Sends a frame and waits for the reply of `replyLen` bytes behind its echo: the input is
    // emptied first, the receive threshold set to the frame's length plus replyLen and the reply
    // timer armed. False when the port is not open; the conversation has then ended as failed.
    bool SendFrame(const QByteArray& frame, int replyLen, Awaiting awaiting);

    // Opens the port with the shared serial settings; text 2002 when it cannot.
    bool OpenPortWithSettings();

    // A good reply arrived: the next step. A positive rState replaces CommState first.
    void CommNextStep(int16_t rState = -1);
    void ReadNextBlock();
    void WriteNextBlock();
    void SaveReadBlock(const QByteArray& reply);
    void ShowCommProgress();

    void EndSession();      // the final "END"
    void RestartSession();  // "END", then the conversation starts again with "PROGRAM"
    // Closes the dialog and the port and reports: a read's image becomes the radio data, a write
    // says it is done, the embedded information is shown; or the failure text of the mode.
    void EndCommunication(bool success);

    // The receive event and the reply time-out.
    void MSComm1_OnComm(const QByteArray& buffer);
    void WaitTimer_Timer();

    Awaiting awaiting() const { return m_awaiting; }
    // Counts the conversations ended so far: a new conversation has a new number.
    int ConversationCount() const { return m_conversation; }
    // A prompt, dialog or message of the engine is open: replies are not taken meanwhile.
    bool IsModalOpen() const { return m_modalDepth > 0; }

private:
    enum class PromptAnswer { Retry, Cancel, Gone };

    bool FactoryStepsOn() const;
    bool TakeIdentReply(const QByteArray& buffer);
    void AcceptIdentReply(const QByteArray& buffer);
    void AcceptPassWordReply(const QByteArray& buffer);
    void HandshakeExhausted();
    void BlockAttemptFailed();
    void PromptRestart(bool closePort, bool resetCounts, bool resumeAtBlock);
    PromptAnswer AskRetry();
    // Runs a modal step with replies held off. False when the conversation ended meanwhile.
    bool RunModal(const std::function<void()>& step);
    void OnPortLost();
    void ShowLinkMessage(const QString& text);

    platform::SerialPort& m_port;
    platform::OneShotTimer& m_timer;
    Awaiting m_awaiting = Awaiting::Nothing;
    int m_modalDepth = 0;
    bool m_portLost = false;  // the port went away while a modal step was open
    bool m_ending = false;
    int m_conversation = 0;   // counts endings, so a modal step sees whether its conversation ended
};

}  // namespace zv::link
