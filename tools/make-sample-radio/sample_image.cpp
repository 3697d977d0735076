#include "tools/make-sample-radio/sample_radio.h"

#include "core/band.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/image/image_codec.h"
#include "platform/msgbox.h"
#include "tools/radio-sim/radio_memory.h"

namespace zv::tools {

std::optional<link::Image> SampleRadioImage(QString* error)
{
    core::ResetRecords();
    core::ResetBand();  // band code 7
    core::InitFunData();
    core::RadioData.BandCode = core::BandCode;
    core::RadioData.CHCount = 0;
    if (!FillSampleChannels()) {
        *error = QStringLiteral("the channel table refused a sample channel");
        return std::nullopt;
    }
    FillSampleSettings();
    FillSampleSignalling();

    // A packer that refuses a record says so in a message box; here the message is the reason.
    QString refused;
    const platform::MsgBoxHandler previous = platform::SetMsgBoxHandler([&refused](const platform::MsgBoxRequest& box) {
        refused = box.text;
        return int(platform::vbOK);
    });
    // The radio's own calibration block below the configuration, as a radio from the factory has it.
    link::CommData = sim::FactoryMemory();
    link::InitCommData();
    const bool packed = link::SetCommData();
    platform::SetMsgBoxHandler(previous);
    if (!packed) {
        *error = QStringLiteral("the image packers refused the sample: %1").arg(refused);
        return std::nullopt;
    }
    link::Image image = link::CommData;
    if (!WriteSampleEmbeddedInfo(image)) {
        *error = QStringLiteral("the embedded information does not fit its block");
        return std::nullopt;
    }
    return image;
}

}  // namespace zv::tools
