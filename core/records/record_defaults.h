#pragma once
#include "core/records/radio_data_record.h"

namespace zv::core {

// The default values of the radio configuration. None of these can fail. Each sets every field of
// its member except where noted; texts are set at their full width.

// DTMF: all code memories, PTT-ID, kill and stun codes empty with count 0; the timing defaults.
void InitDTMFData(DTMFDataType& dtmf);
// The 24 header bytes of the 2-tone record; the items are set by InitFiveToneData.
void InitTwoToneData(TwoToneDataType& twoTone);
// The 5-tone header, UserToneFreq, the 8 information codes and the 100 items (names and the two
// PTT-ID items untouched), the 32 2-tone items (names untouched), and DecodeTime = 2.
void InitFiveToneData(RadioDataType& data);
void InitOptionData(OptionDataType& option);
void InitScanData(ScanDataType& scan);
void InitAlertData(AlertDataType& alert);
// Entry n: Index n, ID and Name NUL + spaces.
void InitCommuBookData(CommuBookType& book);

// All of the above in this order: DTMF, 2-tone, 5-tone, option, scan, alarm, communication book.
// BandCode and CHCount are left as they are.
void InitFunData(RadioDataType& data);
// The same on the working record RadioData.
void InitFunData();

// A fixed text of the given width: the character 0 followed by spaces ("NUL + spaces"), and a
// text of spaces only ("empty").
QString NulText(int width);
QString BlankText(int width);

}  // namespace zv::core
