#include "link/image/image_codec.h"

#include "core/band.h"
#include "core/records/radio_data.h"
#include "link/image/channel_blocks.h"
#include "link/image/comm_data.h"
#include "link/image/commu_book_block.h"
#include "link/image/emg_block.h"
#include "link/image/five_tone_blocks.h"
#include "link/image/option_block.h"
#include "link/image/scan_alarm_blocks.h"
#include "link/image/two_tone_dtmf_blocks.h"
#include "platform/msgbox.h"

namespace zv::link {

using core::CHData;
using core::RadioData;

namespace {

// A packer that can fail, with the name its failure message shows.
struct Packer {
    const char* name;
    bool (*pack)();
};

// In this order. The DTMF packer writes its normalised own ID back into RadioData, and the book
// packer sorts RadioData's book before it packs it.
const Packer kPackers[] = {
    {"SetCommDataByFrequency", [] { return SetCommDataByFrequency(CHData, RadioData.CHCount, CommData); }},
    {"SetCommDataByOption", [] { return SetCommDataByOption(RadioData, CommData); }},
    {"SetCommDataBy5Tone", [] { return SetCommDataBy5Tone(RadioData, CommData); }},
    {"SetCommDataBy2Tone", [] { return SetCommDataBy2Tone(RadioData, CommData); }},
    {"SetCommDataByDTMF", [] { return SetCommDataByDTMF(RadioData, CommData); }},
    {"SetCommDataByDTMFCommuBook", [] { return SetCommDataByDTMFCommuBook(RadioData, CommData); }},
};

}  // namespace

bool SetCommData()
{
    PackOK = true;
    // These two hold only bytes and cannot fail.
    SetCommDataByScan(RadioData, CommData);
    SetCommDataByAlert(RadioData, CommData);
    for (const Packer& packer : kPackers) {
        if (!packer.pack()) {
            PackOK = false;
            platform::MsgBox(QLatin1String(packer.name) + QLatin1String("Error"), platform::vbOKOnly);
            break;
        }
    }
    return PackOK;
}

void SetDataByCommData()
{
    SetFrequencyByCommData(CommData, CHData, RadioData.CHCount);
    SetScanByCommData(CommData, RadioData);
    SetAlertByCommData(CommData, RadioData);
    SetEMGByCommData(CommData, core::EMGData);
    // The option bytes carry the DTMF settings ANI and SendTime; the DTMF block after them starts
    // from the record these leave.
    SetOptionByCommData(CommData, RadioData);
    Set5ToneByCommData(CommData, RadioData);
    Set2ToneByCommData(CommData, RadioData);
    SetDTMFByCommData(CommData, RadioData);
    SetDTMFCommuBookByCommData(CommData, RadioData);
}

void AdoptRadioBand(int16_t radioBandCode, const QString& radioBandText)
{
    core::BandText = radioBandText;
    core::BandCode = radioBandCode;
    core::SetFreLimitByBand();
}

}  // namespace zv::link
