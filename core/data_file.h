#pragma once
#include <QString>
#include <cstdint>

namespace zv::core {

// The current data file and the file commands on it.

extern QString DataFileName;  // "new.dat" after new data and after a radio read
extern int16_t IsUntitled;    // -1 while the data has no file of its own (Save asks for a name)
extern QString CommuBookFile; // the last communication-book file; "new.cb" after new data

inline constexpr const char* kNewDataFileName = "new.dat";
inline constexpr const char* kNewCommuBookFileName = "new.cb";

// Default settings for the current band from its init file, with the "VFO" channel; the band,
// the model and the language stay. The data is then untitled and counts as not modified.
void NewData();
// NewData, then the main window redraws every row and its title.
void NewDataFile();

// Saves the working data as the data file pair at path; on success path becomes DataFileName,
// the data is titled and the snapshot is taken. On failure "file error." is shown and the name,
// the title state and the snapshot stay as they were, so the data still counts as modified.
bool SaveDataFile(const QString& path);
bool SaveDataFile();  // under DataFileName

// Opens the data file pair at path: its data, band and channels become the working data and the
// snapshot, path becomes DataFileName, and the main window redraws. A pair that is missing, short,
// too long or inconsistent, or holds a channel frequency field that is not digits, shows
// "file error." and changes nothing.
bool OpenDataFile(const QString& path);
bool OpenDataFile();  // DataFileName

// "file error." in the current language, with an OK button.
void ShowFileError();

// The file names as at start.
void ResetDataFile();

}  // namespace zv::core
