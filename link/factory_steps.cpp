/*
 * Builds the frames that read and write the calibration block at 0x0000 and stores replies in
 * TestData, then installs these as closures in engine.factory. SendFactoryCommand opens the port
 * if needed, sets ProgressPercent, CommState and FactoryWrite, and sends the factory word. It
 * waits for a reply as long as the reply to "PROGRAM". The read and write closures name the reply
 * length and the Awaiting value that the engine expects next. The reply closures pass the echo
 * length so the engine's buffer can be checked, copied whole or merged.
 */
#include "link/factory_steps.h"

#include "link/comm_engine.h"
#include "link/factory_words.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "link/replies.h"
#include "link/test_data.h"
#include "platform/serial_port.h"

namespace zv::link {

namespace {

// The read frame, the write frame and the reply check all use this address, so a reply is accepted
// only for the block that was asked for.
constexpr int kCalibrationBlock = 0x0000;

// The bytes of the block that belong to the radio: a factory write always sends its own values.
constexpr int kRadioOwnBytes[] = {0, 1, 14, 15};

}  // namespace

QByteArray FactoryCommandFrame()
{
    return QByteArray(kFactoryCommandWord);
}

QByteArray ReadTestDataFrame()
{
    return ReadFrame(kCalibrationBlock, ReadBlockLen);
}

QByteArray WriteTestDataFrame()
{
    // Sends exactly kTestDataLen bytes of TestData as raw bytes, including the radio's own bytes.
    const QByteArray data(reinterpret_cast<const char*>(TestData.data()), kTestDataLen);
    return WriteFrame(kCalibrationBlock, data);
}

bool IsTestDataReply(const QByteArray& buffer, int echoLen)
{
    return IsDataReply(buffer, echoLen, kCalibrationBlock);
}

void SaveReadTestData(const QByteArray& buffer, int echoLen)
{
    const QByteArray data = DataOfReply(buffer, echoLen);
    // Bounded by both lengths: a short reply leaves the tail of TestData as it was, and any bytes
    // past kTestDataLen are ignored.
    for (int i = 0; i < kTestDataLen && i < data.size(); ++i)
        TestData[size_t(i)] = uint8_t(data[i]);
}

void MergeReadTestData(const QByteArray& buffer, int echoLen)
{
    const QByteArray data = DataOfReply(buffer, echoLen);
    // Only the radio's bytes are replaced, so the values the operator edited in bytes 2..13
    // survive the read. An index beyond a short reply is skipped.
    for (int i : kRadioOwnBytes)
        if (i < data.size())
            TestData[size_t(i)] = uint8_t(data[i]);
}

void InstallFactorySteps(CommEngine& engine)
{
    FactorySteps& steps = engine.factory;
    // The closures capture the engine by reference, so it must outlive its factory steps.
    steps.SendFactoryCommand = [&engine] {
        // A port that is already open is used as it is. The port is opened only when it is closed.
        if (!engine.MSComm1().IsOpen() && !engine.OpenPortWithSettings()) {
            engine.EndCommunication(false);  // nothing is outstanding: end rather than hang
            return;
        }
        ProgressPercent = 0;
        CommState = kStateHandshake;
        FactoryWrite = 1;
        engine.SendFrame(FactoryCommandFrame(), kProgramReplyLen, Awaiting::Handshake);
    };
    steps.SendReadTestData = [&engine] {
        engine.SendFrame(ReadTestDataFrame(), DataFrameLen(ReadBlockLen), Awaiting::CalibrationBlock);
    };
    steps.SendWriteTestData = [&engine] {
        engine.SendFrame(WriteTestDataFrame(), kAckReplyLen, Awaiting::CalibrationAck);
    };
    // EchoLen is read each time a reply is checked, not when the steps are installed.
    steps.IsTestDataReply = [](const QByteArray& buffer) { return IsTestDataReply(buffer, EchoLen); };
    steps.SaveReadTestData = [](const QByteArray& buffer) { SaveReadTestData(buffer, EchoLen); };
    steps.MergeReadTestData = [](const QByteArray& buffer) { MergeReadTestData(buffer, EchoLen); };
}

}  // namespace zv::link
