#pragma once

namespace zv::core {

// True when the working data equal the snapshot in everything the user can edit: the band, the
// channel table (in any order), every function setting, the communication book and, in factory
// test mode, the test data. Fixed texts are compared as shown (trailing spaces and whatever
// follows a NUL do not count), codes only in the digits their count covers.
bool IsDataSame();

// The negation: whether New, Open and a radio read should offer to save first.
bool IsDataModified();

}  // namespace zv::core
