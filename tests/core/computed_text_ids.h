#pragma once
// Language text IDs that the code computes at run time (a first ID plus an index), which the scan of
// the sources in tst_language_files.cpp cannot see. Every key from `first` to `last` must exist,
// non-empty, in the section, in both language files.
//
// One line a range: code that computes IDs adds its range here, next to the ranges of its dialog.

namespace zv::test {

struct ComputedTextIds {
    const char* section;
    int first;
    int last;
    const char* askedBy;
};

inline constexpr ComputedTextIds kComputedTextIds[] = {
    // option dialog
    {"OTHER", 1702, 1719, "option dialog: label i is 1702 + i, i = 0..17"},
    {"OTHER", 1720, 1724, "option dialog: hidden label i is 1701 + i, i = 19..23"},
    {"OTHER", 1730, 1733, "option dialog: check box j is 1730 + j"},
    {"OTHER", 1747, 1756, "option dialog: list items from a table of IDs"},
    {"OTHER", 1761, 1762, "option dialog: list items from a table of IDs"},
    {"OTHER", 1768, 1770, "option dialog: list items from a table of IDs"},
    {"OTHER", 1790, 1792, "option dialog: list items from a table of IDs"},
    {"OTHER", 1794, 1799, "option dialog: list items from a table of IDs"},
    {"OTHER", 3010, 3011, "option dialog: list items from a table of IDs"},
    // scan dialog
    {"OTHER", 2402, 2406, "scan dialog: labels 0..6 from a table of IDs"},
    {"OTHER", 2407, 2412, "scan dialog: label i is 2400 + i, i = 7..12"},
    // emergency alarm dialog
    {"OTHER", 2602, 2611, "alarm dialog: label i is 2602 + i"},
    // batch channel editor
    {"OTHER", 4010, 4014, "batch editor: item k is 4010 + k, k = 0..4"},
    {"OTHER", 4016, 4029, "batch editor: item k is 4011 + k, k = 5..18"},
    {"OTHER", 4025, 4029, "batch editor: on/off box j is 4025 + j"},
};

}  // namespace zv::test
