#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/whole_file.h"

namespace zv::link {

// The factory test data: the radio's 16-byte calibration block at 0x0000, outside the range of
// ordinary reads and writes. Factory test mode (TestMode, link_state.h) is opened by the marker
// file "TestData.ini" in the program folder; in it every read first reads the block, every write
// first writes it (bytes 0, 1, 14 and 15 always the radio's own), and the block travels with the
// data files as a ".ted" file.

inline constexpr int kTestDataLen = 16;
using TestBlock = std::array<uint8_t, kTestDataLen>;

extern TestBlock TestData;      // the working block: what a read fills and a write sends
extern TestBlock TestDataFile;  // its snapshot partner, read from and written to ".ted" files
extern QString TestDataPath;    // the last ".ted" file read or written, "" at start

inline constexpr char kTestModeMarkerFile[] = "TestData.ini";
inline constexpr int kMarkerRecordLength = 128;

// Whether the first 128 bytes of a marker file open test mode: after TrimFixStr they are the
// marker phrase exactly.
bool IsTestModeMarker(const QByteArray& fileStart);

// Clears the block and its partner, then sets TestMode from the marker file: a missing file, or
// another text, gives no test mode. A file that cannot be read leaves TestMode as it is.
void CheckTestMode();

// Record 1 of a ".ted" file into the buffer, and TestDataPath = path; a missing file reads nothing.
// A file shorter than 16 bytes gives its bytes and keeps the rest of the buffer. False when
// nothing was read.
bool LoadTestDataFile(const QString& path, TestBlock& buffer);
// The buffer as record 1 (longer files keep their further bytes), and TestDataPath = path.
bool SaveTestDataFile(const QString& path, const TestBlock& buffer);

// The ".ted" file of a data file: its name without the last 4 characters, then ".ted"; "" for a
// name of 3 characters or fewer, which has none.
QString TestDataFileOf(const QString& dataFileName);
// Into TestDataFile; a missing file leaves it as it is.
void LoadTestDataByDataFile(const QString& dataFileName);
// The ".ted" file of the data file as it is to be written with `block` as record 1, added to files
// (which the data files write as one); nothing for a name that has none. False when an existing
// file cannot be read.
bool AddTestDataByDataFile(const QString& dataFileName, const TestBlock& block, std::vector<platform::FileContents>& files);

// Gives the data files (core/data_file_hooks.h) the test data: the snapshot, the modified check
// and the ".ted" files, all active only in test mode.
void InstallTestDataHooks();

void ResetTestData();

}  // namespace zv::link
