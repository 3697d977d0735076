#pragma once
#include <QString>
#include <optional>

#include "link/image/comm_data.h"

namespace zv::tools {

// The sample configuration that the simulated radio of scripts/run holds on its first run: a
// small fleet's radio on band code 7 (136..174 MHz). Each part fills the program-wide records
// (core::RadioData and the channel table CHData) over the defaults of new data.

// 36 memory channels across the band with names, CTCSS and DCS tones, repeater offsets with
// reverse, scan-skipped receive-only channels and signalling, then "PA", "PB" and "VFO", on the
// current band. False when a tone or step is not in the program's lists, or the table refuses an
// entry.
bool FillSampleChannels();

// Options (power-on text, the channel choice), scan with two priority channels, emergency alarm
// and lone worker.
void FillSampleSettings();

// DTMF own ID, code memories, PTT-ID, kill and stun codes; named 2-tone and 5-tone codes, the
// 5-tone own ID and information codes; a dozen communication-book entries.
void FillSampleSignalling();

// The production and dealer information at 0x0010..0x00FF, field by field as the program reads
// it. The programming password at 0x004C..0x004F stays empty.
bool WriteSampleEmbeddedInfo(link::Image& image);

// The whole 16 KB memory: the radio's own calibration block, the configuration packed by the
// program's image packers, and the embedded information. No value, with the reason, when a
// packer refuses a record.
std::optional<link::Image> SampleRadioImage(QString* error);

}  // namespace zv::tools
