#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/whole_file.h"

namespace zv::core {

// What the data files ask of the radio link and of the main window, which are built on top of
// this library. They fill these in when they load; a member left empty is skipped.
struct DataFileHooks {
    // Factory test mode: the 16-byte calibration block TestData travels with the data as a ".ted"
    // file beside each data file, and TestDataFile is its snapshot partner. Every test-data member
    // below is called only while TestMode() is true.
    std::function<bool()> TestMode;
    std::function<void()> SaveTestDataSnapshot;  // TestDataFile = TestData
    std::function<void()> LoadTestDataSnapshot;  // TestData = TestDataFile
    std::function<bool()> IsTestDataSame;        // TestData equals TestDataFile
    // Reads the ".ted" file of a data file into TestDataFile; a missing file leaves it as it is.
    // Called once the data file pair has been read whole, before the snapshot is copied back.
    std::function<void(const QString& dataFileName)> LoadTestDataByDataFile;
    // The ".ted" file of a data file as it is to be written with the pair (the working block
    // TestData, which the snapshot then copies into TestDataFile), added to files; nothing for a
    // name that has none. False when it cannot be made (an existing file that cannot be read).
    std::function<bool(const QString& dataFileName, std::vector<platform::FileContents>& files)> AddTestDataFile;
    // Told once the pair and its ".ted" file are written.
    std::function<void(const QString& dataFileName)> TestDataFileSaved;

    // New data forgets the killed and stunned state of the radio last identified (link) and the
    // paste flags of the channel grids (main window).
    std::function<void()> ClearRadioStatus;
    std::function<void()> ClearChannelClipFlags;
};

DataFileHooks& DataHooks();

}  // namespace zv::core
