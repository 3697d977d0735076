#pragma once
// A rich channel table and a rich radio configuration for the tests of the channel, option, scan
// and alarm blocks and of the whole image. Texts are in the form an unpacker gives back, so that
// a pack followed by an unpack must return every record unchanged.

#include <QString>
#include <vector>

#include "core/records/radio_data.h"
#include "signalling_fixture.h"

namespace zv::test {

using ImageRanges = std::vector<link::ImageRange>;

// The 10 Hz digit that follows the 100 Hz digit of a frequency the radio holds.
inline QChar TenHzDigitFor(QChar hundredHz)
{
    switch (hundredHz.unicode()) {
    case u'2': case u'7': return QLatin1Char('5');
    case u'3': return QLatin1Char('3');
    case u'6': return QLatin1Char('6');
    default: return QLatin1Char('0');
    }
}

// Nine frequency digits from the first eight.
inline QString Fre(qint64 hundredHzUnits)
{
    const QString eight = QStringLiteral("%1").arg(hundredHzUnits, 8, 10, QLatin1Char('0'));
    return eight + TenHzDigitFor(eight.back());
}

// Entry CHNo with every field the image carries set from the number, so that neighbours differ:
// every tone kind both ways (none, CTCSS, DCS normal and inverted, codes above 255), both offset
// directions, every power and bandwidth, names of every length.
inline core::CHDataType RichChannel(int16_t CHNo)
{
    const int n = CHNo;
    core::CHDataType ch;
    ch.CHNo = CHNo;
    ch.Used = 1;
    ch.ScanSkip = int16_t(n % 2);
    ch.RxFre = Fre(1360000 + 37LL * n);
    ch.TxOffset = Fre((n % 4 == 0) ? 0 : 5000LL * n + n % 10);
    static const char* const names[] = {"", "A", "CH 12", "ABCDEFG", "Z", "12  3"};
    ch.CHName = names[n % 6][0] ? Ended(QString::fromLatin1(names[n % 6]), core::kCHNameWidth)
                                : Ended(QString(), core::kCHNameWidth);
    ch.StepIndex = int16_t(n % 9);
    ch.TxInhibit = int16_t(n % 2);
    ch.Bandwidth = int16_t(n % 3);
    ch.OffsetDir = int16_t(n % 3);
    ch.TxPower = int16_t((n / 3) % 3);
    ch.Talkaround = int16_t((n / 2) % 2);
    ch.Compander = int16_t((n / 4) % 2);
    ch.Reverse = int16_t((n / 8) % 2);
    ch.PttIDDecode = int16_t((n / 16) % 2);
    ch.En_CTC_Type = int16_t(n % 3);
    ch.De_CTC_Type = int16_t((n / 3) % 3);
    ch.En_CTCSS = int16_t(n % 51);
    ch.De_CTCSS = int16_t((n * 7) % 51);
    ch.En_CDCSS = int16_t((n * 37) % 512);
    ch.En_CDCSS_Hi = int16_t(ch.En_CDCSS / 256);
    ch.En_CDCSS_Inv = int16_t((n / 5) % 2);
    ch.De_CDCSS = int16_t((n * 53 + 255) % 512);
    ch.De_CDCSS_Hi = int16_t(ch.De_CDCSS / 256);
    ch.De_CDCSS_Inv = int16_t((n / 7) % 2);
    ch.OptSignal = int16_t(n % 4);
    ch.TwoToneCode = int16_t(n % 32);
    ch.FiveToneCode = int16_t(n % 100);
    ch.DTMFCode = int16_t(n % 16);
    ch.DTMFPttID = int16_t(n % 4);
    ch.FiveTonePttID = int16_t((n / 4) % 4);
    ch.SqlMode = int16_t(n % 5);
    ch.Scrambler = int16_t(n % 9);
    ch.BusyLock = int16_t(n % 3);
    ch.Spare124 = int16_t((n * 11) % 256);
    ch.PttIDCode = QStringLiteral("%1").arg((n * 40503) % 0x100000, 5, 16, QLatin1Char('0')).toUpper();
    // Not in the image.
    ch.SigRelation = int16_t(1000 + n);
    ch.Spare68 = int16_t(2000 + n);
    ch.Spare70 = int16_t(3000 + n);
    ch.Spare84 = int16_t(4000 + n);
    ch.Spare100 = int16_t(5000 + n);
    ch.OptSigPttID = int16_t(6000 + n);
    ch.ExtraDisplay = int16_t(7000 + n);
    return ch;
}

// All 203 entries, in an order that is not the entry-number order: the specials first, then the
// memory channels from the top down.
inline void FillRichChannels(core::CHTableType& table, int16_t& count)
{
    count = 0;
    for (int16_t CHNo : {core::CHNoVFO, core::CHNoPA, core::CHNoPB})
        table[size_t(count++)] = RichChannel(CHNo);
    for (int16_t CHNo = core::MemCHCount; CHNo >= 1; --CHNo)
        table[size_t(count++)] = RichChannel(CHNo);
}

// Options, scan and alarm with every field away from its default, and the rich signalling.
inline core::RadioDataType RichRadioData()
{
    core::RadioDataType data = RichSignalling();
    data.FunData.DTMF.ANI = 1;
    data.FunData.DTMF.SendTime = 5;
    data.FunData.DTMF.PTTIDMode = 3;

    core::OptionDataType& o = data.FunData.Option;
    int16_t v = 10;
    for (int16_t* field : {&o.Opt0, &o.Opt1, &o.Opt2, &o.Opt3, &o.Opt4, &o.Opt6, &o.Opt7, &o.Opt8,
                           &o.Opt9, &o.Opt10, &o.Opt11, &o.Opt14, &o.Opt18, &o.Opt19})
        *field = v += 17;
    o.Opt2 = 201;  // "PB"
    o.Opt5 = 1;
    o.Opt12 = 1;
    o.TailElimination = 0;
    o.FunctionOperation = 1;
    o.InnerFunctionOperation = 0;
    o.InitKeys = 1;
    o.Opt20 = 20;
    o.Opt21 = 21;
    o.Opt22 = 22;
    o.PowerOnText = Ended(QStringLiteral("Hi ZV"), core::kPowerOnTextWidth);
    o.PowerOnPassWordOn = 1;
    o.PowerOnPassWord = Ended(QStringLiteral("9021"), core::kPowerOnPassWordWidth);

    core::ScanDataType& s = data.FunData.Scan;
    s = {1, 3, 7, 45, 44, 49, 48, 3, 1, 255, 0, 203, 1, 200};

    core::AlertDataType& a = data.FunData.Alert;
    a = {3, 2, 99, 200, 201, 202, 1, 201, 255, 1, 254, 255};
    return data;
}

}  // namespace zv::test
