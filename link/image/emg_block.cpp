#include "link/image/emg_block.h"

#include "core/code_helpers.h"
#include "link/image/image_fields.h"
#include "platform/ansi_text.h"

#include <QByteArray>

namespace zv::link {

namespace {

// Up to four single-byte characters, ending at 0x00 or 0xFF; always followed by a NUL.
QString UnpackAreaCode(const Image& image)
{
    QString text;
    for (int address = 0x0019; address <= 0x001C; ++address) {
        const uint8_t byte = image[address];
        if (byte == 0x00 || byte == 0xFF)
            break;
        text += AnsiChar(byte);
    }
    return text + QChar(0);
}

// The bytes of the range up to its first 0x00, in a buffer of the range's length that is zero
// after them, as code-page text (a double-byte character takes two bytes); trimmed as a fixed
// text, so that spaces before a 0x00 stay and trailing spaces of a full field go; then a NUL, in
// a field of width characters.
QString UnpackText(const Image& image, ImageRange range, int width)
{
    QByteArray bytes(range.Size(), '\0');
    for (int i = 0; i < range.Size() && image[range.first + i] != 0x00; ++i)
        bytes[i] = char(image[range.first + i]);
    return FixedText(core::TrimFixStr(platform::FromAnsi(bytes)) + QChar(0), width);
}

}  // namespace

void SetEMGByCommData(const Image& image, core::EMGDataType& emg)
{
    emg.EMGBand = image[0x0017];
    emg.AreaCode = UnpackAreaCode(image);
    emg.SerialNumber = UnpackText(image, {0x0020, 0x002F}, core::kEMGDateWidth);
    emg.ProductionDate = UnpackText(image, {0x0030, 0x003F}, core::kEMGDateWidth);
    emg.ManufactureCode = UnpackText(image, {0x0040, 0x0047}, core::kManufactureCodeWidth);
    emg.UserCode = UnpackText(image, {0x0048, 0x004B}, core::kUserCodeWidth);
    emg.MaintainedDate = UnpackText(image, {0x0050, 0x005F}, core::kEMGDateWidth);
    emg.DealerCode = UnpackText(image, {0x0060, 0x006F}, core::kEMGDateWidth);
    emg.StockDate = UnpackText(image, {0x0070, 0x007F}, core::kEMGDateWidth);
    emg.SellDate = UnpackText(image, {0x0080, 0x008F}, core::kEMGDateWidth);
    emg.Seller = UnpackText(image, {0x0090, 0x009F}, core::kEMGDateWidth);
    emg.MaintainedReason = UnpackText(image, {0x00A0, 0x00DF}, core::kMaintainedReasonWidth);
}

}  // namespace zv::link
