/*
 * Fills the signalling parts of the program-wide RadioData: DTMF codes, 2-tone and 5-tone codes,
 * and the communication book. Every text goes through Field, which fits it to its record's fixed
 * width with link::FixedText, and each code's length is counted from the unpadded C string before
 * that padding. FillSampleSignalling is the only function used outside this file, and it hands
 * each helper the one record it fills.
 */
#include "tools/make-sample-radio/sample_radio.h"

#include "core/records/radio_data.h"
#include "link/image/image_fields.h"

#include <cmath>

namespace zv::tools {

using namespace zv::core;

namespace {

// Reads the ASCII literal as Latin-1 and lets link::FixedText fit it to the record's width.
QString Field(const char* text, int width)
{
    return link::FixedText(QLatin1String(text), width);
}

// A DTMF code: digits, "A".."D", "E" for "*" and "F" for "#".
void SetDTMFCode(QString& code, int16_t& count, const char* digits, int width)
{
    code = Field(digits, width);
    // The length counts the digits before padding, so "E911F" gives 5 whatever the field width is.
    count = int16_t(qstrlen(digits));
}

void FillDTMF(DTMFDataType& d)
{
    // These fill code memories M1..M7 in order; the emergency alarm's IDCodeIndex 6 selects the
    // seventh, "E911F", which is "*911#".
    const char* const memories[] = {"101", "102", "103", "200", "E12F", "999", "E911F"};
    for (size_t i = 0; i < std::size(memories); ++i)
        SetDTMFCode(d.CodeList[i].Code, d.CodeList[i].CodeLen, memories[i], kDTMFCodeWidth);
    SetDTMFCode(d.PTTIDBegin, d.PTTIDBeginLen, "101", kDTMFCodeWidth);
    SetDTMFCode(d.PTTIDEnd, d.PTTIDEndLen, "101F", kDTMFCodeWidth);
    // Kill and stun codes use their own width, kDTMFKillCodeWidth, not the code memories' width.
    SetDTMFCode(d.KillCode, d.KillLen, "93011", kDTMFKillCodeWidth);
    SetDTMFCode(d.StunCode, d.StunLen, "93012", kDTMFKillCodeWidth);
    d.DTMFID = QStringLiteral("101");
    d.ANI = 1;
    d.SendTime = 2;  // 100 ms
    d.DecodeResponse = 1;
    d.ResetTime = 50;  // 5.0 s
    d.SideTone = 1;
}

// A 2-tone code of one or two tones (Hz); the dividers as the 2-tone dialog computes them,
// 9600000 / (16 x f) without the fraction.
void SetTwoToneItem(TwoToneItemType& item, const char* name, double first, double second = 0)
{
    item.EmptyFlag = 0;
    // Frequencies are stored in tenths of a hertz. For 349.0 Hz and 433.7 Hz that gives Freq1 3490
    // and Div1 9600000 / 5584 = 1719, and Freq2 4337 and Div2 9600000 / 6939.2 = 1383.
    item.Freq1 = uint16_t(std::lround(first * 10));
    item.Div1 = uint16_t(9600000 / (16 * first));
    item.Freq2 = uint16_t(std::lround(second * 10));
    // A single-tone code such as ALLCALL leaves second at 0, so Freq2 and Div2 are stored as 0 and
    // there is no division by zero. ALLCALL's own values are Freq1 10000 and Div1 600.
    item.Div2 = second > 0 ? uint16_t(9600000 / (16 * second)) : 0;
    item.Name = Field(name, kTwoToneNameWidth);
}

void FillTwoTone(TwoToneDataType& t)
{
    // Only the name is set here, so the item's tones, dividers and EmptyFlag stay as the defaults
    // left them.
    t.Items[0].Name = Field("BASE", kTwoToneNameWidth);  // the default code, tones A and B
    SetTwoToneItem(t.Items[1], "FIRE", 349.0, 433.7);
    SetTwoToneItem(t.Items[2], "MEDIC", 378.6, 470.5);
    SetTwoToneItem(t.Items[3], "SHOP", 410.8, 510.5);
    SetTwoToneItem(t.Items[4], "ALLCALL", 1000.0);
    t.DecodeResponse = 1;
    t.ResetTime = 50;  // 5.0 s
    t.SideTone = 1;
}

// A 5-tone code in its stored form (no digit repeats its predecessor, so none needs "E").
void SetFiveToneItem(FiveToneItemType& item, const char* name, const char* code)
{
    item.EmptyFlag = 0;
    // As with DTMF, the stored length is taken from the unpadded code, for example 5 for "10201".
    item.CodeLen = uint8_t(qstrlen(code));
    item.Code = Field(code, kFiveToneCodeWidth);
    item.Name = Field(name, kFiveToneNameWidth);
}

void SetInfoCode(FiveToneDecItemType& info, const char* name, const char* code, uint8_t function)
{
    // The function numbers are stored as given; SELF and GROUP both use 0.
    info.DecodeFunction = function;
    info.DecodeResponse = 1;
    info.CodeLen = uint8_t(qstrlen(code));
    info.Code = Field(code, kFiveToneDecCodeWidth);
    info.Name = Field(name, kFiveToneNameWidth);
}

void FillFiveTone(FiveToneDataType& f)
{
    // The own ID "12345" is also the SELF information code and the PTT-ID sent at the start.
    f.FiveToneID = Field("12345", kFiveToneIDWidth);
    f.FiveToneIDLen = 5;
    f.DecodeResponse = 1;
    f.ResetTime = 50;  // 5.0 s
    f.SideTone = 1;
    SetInfoCode(f.DecCodes[0], "SELF", "12345", 0);
    SetInfoCode(f.DecCodes[1], "GROUP", "12340", 0);
    SetInfoCode(f.DecCodes[2], "KILL", "12341", 3);
    SetInfoCode(f.DecCodes[3], "STUN", "12342", 4);
    SetInfoCode(f.DecCodes[4], "WAKE", "12343", 5);
    f.PTTIDBegin.CodeLen = 5;
    f.PTTIDBegin.Code = Field("12345", kFiveToneCodeWidth);
    // The six name and code pairs fill Items[0..5] in this order.
    const char* const items[][2] = {{"BASE", "10201"}, {"UNIT 2", "10202"}, {"UNIT 3", "10203"},
                                    {"UNIT 4", "10204"}, {"ALL", "10290"},   {"EMERG", "10291"}};
    for (size_t k = 0; k < std::size(items); ++k)
        SetFiveToneItem(f.Items[k], items[k][0], items[k][1]);
}

void FillCommuBook(CommuBookType& book)
{
    const char* const entries[][2] = {
        {"100", "BASE"},  {"101", "ALPHA"}, {"102", "BRAVO"}, {"103", "CHARLIE"},
        {"104", "DELTA"}, {"105", "ECHO"},  {"106", "FOXTROT"}, {"107", "GOLF"},
        {"108", "HOTEL"}, {"109", "INDIA"}, {"110", "JULIETT"}, {"111", "KILO"},
    };
    // Twelve entries fill book[0..11]; the ID and the name are padded to their own widths.
    for (size_t n = 0; n < std::size(entries); ++n) {
        book[n].ID = Field(entries[n][0], kCommuBookIDWidth);
        book[n].Name = Field(entries[n][1], kCommuBookNameWidth);
    }
}

}  // namespace

// Each call writes a different member of RadioData, so the order of these calls does not change
// the result.
void FillSampleSignalling()
{
    FillDTMF(RadioData.FunData.DTMF);
    FillTwoTone(RadioData.FunData.TwoTone);
    FillFiveTone(RadioData.FunData.FiveTone);
    FillCommuBook(RadioData.CommuBook);
}

}  // namespace zv::tools
