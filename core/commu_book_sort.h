#pragma once
#include "core/records/commu_book_record.h"

namespace zv::core {

// Puts the book in ascending order of call ID and renumbers Index 0..127 down the book. The ID and
// name texts are kept as they are, NULs and spaces included.
//
// The key of an ID is its first 5 characters read as hexadecimal digits, cut at the first NUL,
// each space counted as A and each missing place as B: so a shorter ID ranks after the longer ones
// it begins (1 after 12345, before 2), an empty ID ranks last. Any character that is not a
// hexadecimal digit counts as F. Entries are moved by position, whatever their Index says, so none
// is lost or duplicated. Equal keys keep the order a plain exchange sort gives them (not stable,
// but fixed); a sorted book stays as it is.
void SortCommuBook(CommuBookType& book);

}  // namespace zv::core
