/*
 * Packs and unpacks the option bytes and the two power-on texts at their fixed addresses. The
 * packer writes every field through a BlockWriter given the option block and both text ranges, and
 * its Ok() is the result; the unpacker reads the same addresses straight from the image. Byte
 * 0x0230 and byte 0x0232 also carry the DTMF record's ANI and SendTime, so both directions touch
 * that record too.
 */
#include "link/image/option_block.h"

#include "core/code_helpers.h"
#include "link/image/block_writer.h"
#include "link/image/image_fields.h"

namespace zv::link {

namespace {

// A text that ends at the first 0x00 or 0xFF byte (then a NUL), else at the end of its range.
QString UnpackText(const Image& image, ImageRange range, int width)
{
    // Example: bytes 'H', 'I', 0x00 with width 7 read as "HI", a NUL and four spaces; FixedText
    // pads or cuts whatever AnsiTextUntil returns.
    return FixedText(AnsiTextUntil(image, range.first, range.Size(), true), width);
}

}  // namespace

bool SetCommDataByOption(const core::RadioDataType& data, Image& image)
{
    const core::OptionDataType& opt = data.FunData.Option;
    const core::DTMFDataType& dtmf = data.FunData.DTMF;
    BlockWriter out(image, {kOptionBlock, kPowerOnText, kPowerOnPassWord});
    out.Byte(0x0220, opt.Opt0);
    out.Byte(0x0221, opt.Opt1);
    out.Byte(0x0222, opt.Opt2);
    out.Byte(0x0223, opt.Opt3);
    out.Byte(0x0225, opt.Opt4);
    out.Byte(0x0226, opt.Opt5);
    out.Byte(0x0227, opt.Opt6);
    out.Byte(0x0228, opt.Opt7);
    // These three bytes are written as 0 whatever the record holds, and the unpacker never reads
    // them.
    out.Byte(0x0229, 0);
    out.Byte(0x022A, 0);
    out.Byte(0x022B, opt.Opt8);
    out.Byte(0x022C, opt.Opt9);
    out.Byte(0x022D, 0);
    out.Byte(0x022E, opt.Opt10);
    out.Byte(0x022F, opt.Opt11);
    // Three one-bit fields at bits 0, 1 and 2, the same positions the unpacker shifts out.
    out.Bits(0x0230, {{opt.Opt12, 0, 1}, {opt.TailElimination, 1, 1}, {dtmf.ANI, 2, 1}});
    out.Byte(0x0231, opt.Opt14);
    out.Byte(0x0232, dtmf.SendTime);
    // Bit 2 of 0x0233 is not packed here and is not read back.
    out.Bits(0x0233, {{opt.FunctionOperation, 0, 1}, {opt.InnerFunctionOperation, 1, 1},
                      {opt.InitKeys, 3, 1}});
    out.Byte(0x0234, opt.Opt18);
    out.Byte(0x0235, opt.Opt19);
    out.Byte(0x0238, opt.PowerOnPassWordOn);
    // The trimmed text is padded with 0x00 to its range, so the unpacker stops at the first pad
    // byte.
    out.Text(kPowerOnText.first, core::TrimFixStr(opt.PowerOnText), kPowerOnText.Size(), 0x00);
    out.Text(kPowerOnPassWord.first, core::TrimFixStr(opt.PowerOnPassWord), kPowerOnPassWord.Size(),
             0x00);
    return out.Ok();
}

void SetOptionByCommData(const Image& image, core::RadioDataType& data)
{
    core::OptionDataType& opt = data.FunData.Option;
    core::DTMFDataType& dtmf = data.FunData.DTMF;
    opt.Opt0 = image[0x0220];
    opt.Opt1 = image[0x0221];
    opt.Opt2 = image[0x0222];
    opt.Opt3 = image[0x0223];
    opt.Opt4 = image[0x0225];
    // Any value of 2 or more reads as 0.
    opt.Opt5 = image[0x0226] > 1 ? 0 : image[0x0226];
    opt.Opt6 = image[0x0227];
    opt.Opt7 = image[0x0228];
    opt.Opt8 = image[0x022B];
    opt.Opt9 = image[0x022C];
    opt.Opt10 = image[0x022E];
    opt.Opt11 = image[0x022F];
    const uint8_t b30 = image[0x0230];
    // Example: 0x05 at 0x0230 gives Opt12 1, TailElimination 0 and ANI 1.
    opt.Opt12 = b30 & 1;
    opt.TailElimination = (b30 >> 1) & 1;
    dtmf.ANI = (b30 >> 2) & 1;
    opt.Opt14 = image[0x0231];
    dtmf.SendTime = image[0x0232];
    const uint8_t b33 = image[0x0233];
    opt.FunctionOperation = b33 & 1;
    opt.InnerFunctionOperation = (b33 >> 1) & 1;
    opt.InitKeys = (b33 >> 3) & 1;
    opt.Opt18 = image[0x0234];
    opt.Opt19 = image[0x0235];
    opt.PowerOnPassWordOn = image[0x0238];
    opt.PowerOnText = UnpackText(image, kPowerOnText, core::kPowerOnTextWidth);
    opt.PowerOnPassWord = UnpackText(image, kPowerOnPassWord, core::kPowerOnPassWordWidth);
}

}  // namespace zv::link
