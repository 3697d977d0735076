#pragma once
#include <QByteArray>

namespace zv::link {

class CommEngine;

// The conversation steps on the calibration block, in factory test mode: the factory command word
// that opens a write, the read of the block (a read keeps all of it, a write only the radio's own
// bytes 0, 1, 14 and 15) and its write before the ordinary write.

QByteArray FactoryCommandFrame();
QByteArray ReadTestDataFrame();
QByteArray WriteTestDataFrame();  // TestData as a "W" frame for 0x0000

// The data reply for 0x0000 behind the echo of the frame sent last.
bool IsTestDataReply(const QByteArray& buffer, int echoLen);
void SaveReadTestData(const QByteArray& buffer, int echoLen);
void MergeReadTestData(const QByteArray& buffer, int echoLen);

// Plugs the steps into the engine.
void InstallFactorySteps(CommEngine& engine);

}  // namespace zv::link
