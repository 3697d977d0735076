#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace zv::link {

class CommEngine;

// The automatic port search: when a read or a write gets no answer to its opening, it walks the
// serial ports and, on each, the combinations of stop bits and handshaking, sending "PROGRAM"
// until a radio answers and identifies itself as a ZV-614. That setting becomes the serial setting,
// is stored in mysetup.ini, and the conversation goes on with it. A radio of another model that
// answers is kept as a fallback, on which the conversation starts again (and then reports the
// model). With nothing found the conversation ends as failed.
//
// Order: for each port, stop bits 1 then 2, each with handshaking 0 and 2. Handshaking 1 and 3
// (XON/XOFF) are not tried: they take the bytes 0x11 and 0x13 out of the radio's blocks.
// The search runs at most once per conversation; an opening that fails again after it ends the
// conversation as failed, so a radio that answers "PROGRAM" but not the identification cannot
// keep the conversation going round between search and restart.

struct PortSearchState {
    int32_t SearchOldCommMode = 0;
    QString SearchOldCaption;
    std::array<int16_t, 256> SearchPortList{};
    int16_t SearchPortCount = 0;
    int16_t SearchPortIndex = 0;
    int16_t TryPort = 0;
    int16_t TryHandShaking = 0;
    int16_t TryStopBits = 1;
    bool HasFallbackSetting = false;
    int16_t FallbackPort = 0;
    int16_t FallbackHandShaking = 0;
    int16_t FallbackStopBits = 1;
};

extern PortSearchState SearchState;

// The caption of the progress dialog while the search runs, by LangIndex.
QString SearchCaptionText(int langIndex);

// Writes comPort, Handshaking and StopBit of mysetup.ini from the serial settings.
void SaveCommSetting();

// Plugs the search into the engine.
void InstallPortSearch(CommEngine& engine);

void ResetPortSearch();

}  // namespace zv::link
