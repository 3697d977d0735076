#pragma once

namespace zv::core {

// The snapshot (RadioDataSaved, CHDataSaved and, in factory test mode, the test data's partner)
// is the data as last created, opened, saved or read from the radio; the working data is
// compared with it to tell whether anything was changed.

// Working data, as it is, becomes the snapshot; the current band code goes into both.
void SaveDataSnapshot();

// The snapshot becomes the working data; the band, its text and its limits follow its band code.
void LoadDataSnapshot();

}  // namespace zv::core
