#include "tools/make-sample-radio/sample_radio.h"

#include "link/image/block_writer.h"

namespace zv::tools {

namespace {

constexpr int kBandCodeAddress = 0x0017;
constexpr int kSampleBandCode = 7;

// One text field of the block: its first address, its width in bytes, its text. A shorter text
// is followed by 0x00 bytes, where the program's reading of the field ends.
struct InfoField {
    int address;
    int width;
    const char* text;
};

const InfoField kFields[] = {
    {0x0019, 4, "0001"},              // area code
    {0x0020, 16, "2024031200000042"}, // serial number
    {0x0030, 16, "2024-03-12"},       // production date
    {0x0040, 8, "03-1-E-1"},          // manufacture code
    {0x0048, 4, "0007"},              // user code
    // 0x004C..0x004F: the programming password, none.
    {0x0050, 16, "2025-01-20"},       // maintained date
    {0x0060, 16, "D-0815"},           // dealer code
    {0x0070, 16, "2024-04-02"},       // stock date
    {0x0080, 16, "2024-05-17"},       // sell date
    {0x0090, 16, "Sample Dealer"},    // seller
    {0x00A0, 64, "Sample configuration of the simulated radio"},  // maintained reason
};

}  // namespace

bool WriteSampleEmbeddedInfo(link::Image& image)
{
    link::BlockWriter out(image, {link::kEMGBlock});
    out.Byte(kBandCodeAddress, kSampleBandCode);
    for (const InfoField& field : kFields)
        out.Text(field.address, QLatin1String(field.text), field.width, 0x00);
    return out.Ok();
}

}  // namespace zv::tools
