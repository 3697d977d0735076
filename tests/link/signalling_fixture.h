#pragma once
// Rich signalling records and image helpers for the tests of the signalling and book blocks.
// Every text is in the form an unpacker gives back (padded to its field, with the one NUL a
// shorter text ends in), so that a pack followed by an unpack must return the record unchanged.

#include <QString>

#include "core/records/radio_data_record.h"
#include "link/image/comm_data.h"

namespace zv::test {

// text, one NUL when it is shorter than width, spaces up to width.
inline QString Ended(const QString& text, int width)
{
    QString field = text.size() < width ? text + QChar(0) : text.left(width);
    return field.leftJustified(width, QLatin1Char(' '));
}

inline QString Padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// The first count characters of a long run of hexadecimal digits, starting at offset.
inline QString HexRun(int offset, int count)
{
    static const QString kDigits = QStringLiteral("0123456789ABCDEF");
    QString run;
    for (int i = 0; i < count; ++i)
        run += kDigits.at((offset + i * 7) % 16);
    return run;
}

inline QString DecimalRun(int offset, int count)
{
    QString run;
    for (int i = 0; i < count; ++i)
        run += QChar(u'0' + (offset + i * 3) % 10);
    return run;
}

inline const char* const kNames[] = {"A", "AB", "BOB", "CAR 1", "Z9 Z9", "ABCDEFG", "7"};

// Every code-list item and information code used, every length from 0 to the room, names of one
// to seven characters and empty ones. Fields the image does not hold keep their zero state.
inline core::FiveToneDataType RichFiveTone()
{
    core::FiveToneDataType f;
    f.Spare0 = 0xA5;
    f.DecodeResponse = 2;
    f.ToneStandard = 15;
    f.FiveToneIDLen = 5;
    f.FiveToneID = Ended(QStringLiteral("90817"), core::kFiveToneIDWidth);
    f.ToneTime = 100;
    f.ResetTime = 250;
    f.PreSendDelay = 1;
    f.PostSendDelay = 255;
    f.PauseTime = 75;
    f.FirstDelay = 200;
    f.PauseCodeTime = 99;
    f.PauseCode = 15;
    f.PauseFirstDelay = 7;
    f.SideTone = 1;
    f.Separator = 13;
    for (int j = 0; j < core::kFiveToneDecCount; ++j) {
        core::FiveToneDecItemType& code = f.DecCodes[size_t(j)];
        code.DecodeFunction = uint8_t(j % 7);
        code.DecodeResponse = uint8_t(j % 3);
        code.CodeLen = uint8_t(j == 0 ? 12 : j + 3);
        code.Code = Padded(HexRun(j, code.CodeLen), core::kFiveToneDecCodeWidth);
        code.Name = Padded(j == 7 ? QString() : QString::fromLatin1(kNames[j % 7]),
                           core::kFiveToneNameWidth);
    }
    f.PTTIDBegin.ToneStandard = 3;
    f.PTTIDBegin.CodeLen = 24;
    f.PTTIDBegin.ToneTime = 30;
    f.PTTIDBegin.Code = Padded(HexRun(1, 24), core::kFiveToneCodeWidth);
    f.PTTIDEnd.ToneStandard = 14;
    f.PTTIDEnd.CodeLen = 7;
    f.PTTIDEnd.ToneTime = 99;
    f.PTTIDEnd.Code = Padded(HexRun(5, 7), core::kFiveToneCodeWidth);
    for (int k = 0; k < core::kFiveToneItemCount; ++k) {
        core::FiveToneItemType& item = f.Items[size_t(k)];
        item.EmptyFlag = int16_t(k % 9 == 4 ? 1 : 0);
        item.ToneStandard = uint8_t(k % 16);
        item.CodeLen = uint8_t(k % 41);
        item.ToneTime = uint8_t(30 + k % 71);
        item.Code = Padded(HexRun(k, item.CodeLen), core::kFiveToneCodeWidth);
        item.Name = k % 8 == 7 ? Ended(QString(), core::kFiveToneNameWidth)
                               : Padded(QString::fromLatin1(kNames[k % 7]), core::kFiveToneNameWidth);
    }
    for (int i = 0; i < core::kUserToneCount; ++i)
        f.UserToneFreq[size_t(i)] = int16_t(2885 + i * 1900);
    return f;
}

inline core::TwoToneDataType RichTwoTone()
{
    core::TwoToneDataType t;
    t.DecFreq1 = 10000;
    t.DecFreq2 = 0xBEEF;
    t.DecPair = 14;
    t.DecDiv1 = 14920;
    t.DecDiv2 = 0x01FF;
    t.ResetTime = 250;
    t.DecodeResponse = 2;
    t.SideTone = 1;
    t.ToneFreq = {3217, 9281, 6265, 0xFE01};
    t.FirstToneTime = 5;
    t.SecondToneTime = 100;
    t.LongToneTime = 77;
    t.ToneGapTime = 20;
    for (int k = 0; k < core::kTwoToneItemCount; ++k) {
        core::TwoToneItemType& item = t.Items[size_t(k)];
        item.EmptyFlag = int16_t(k % 5 == 3 ? 1 : 0);
        item.Div1 = uint16_t(0x0102 * (k + 1));
        item.Div2 = uint16_t(0xFF00 - k);
        item.Freq1 = uint16_t(2885 + 97 * k);
        item.Freq2 = uint16_t(k == 31 ? 0 : 31060 - k);
        item.Name = k % 6 == 5 ? Ended(QString(), core::kTwoToneNameWidth)
                               : Padded(QString::fromLatin1(kNames[k % 7]), core::kTwoToneNameWidth);
    }
    return t;
}

// ANI, SendTime and PTTIDMode live elsewhere and stay 0 here.
inline core::DTMFDataType RichDTMF()
{
    core::DTMFDataType d;
    for (int i = 0; i < core::kDTMFCodeCount; ++i) {
        core::DTMFCodeItemType& item = d.CodeList[size_t(i)];
        item.CodeLen = int16_t(i == 0 ? 24 : i + 1);
        item.Code = Ended(HexRun(i, item.CodeLen), core::kDTMFCodeWidth);
    }
    d.PTTIDBeginLen = 24;
    d.PTTIDBegin = Ended(HexRun(2, 24), core::kDTMFCodeWidth);
    d.PTTIDEndLen = 5;
    d.PTTIDEnd = Ended(HexRun(9, 5), core::kDTMFCodeWidth);
    d.KillLen = 14;
    d.KillCode = Ended(HexRun(3, 14), core::kDTMFKillCodeWidth);
    d.StunLen = 13;
    d.StunCode = Ended(HexRun(4, 13), core::kDTMFKillCodeWidth);
    d.DTMFID = QStringLiteral("409");
    d.Separator = 15;
    d.GroupCode = 255;
    d.DecodeResponse = 2;
    d.FirstDelay = 250;
    d.PreSendDelay = 1;
    d.ResetTime = 250;
    d.PostSendDelay = 255;
    d.PauseTime = 75;
    d.SideTone = 1;
    return d;
}

// A full book, already in the order the packer sorts it into: five-digit IDs, four-digit ones after
// the five-digit IDs they begin, then 999, 99 and 9, the empty ones last.
inline core::CommuBookType RichBook()
{
    core::CommuBookType book;
    for (int n = 0; n < core::kCommuBookCount; ++n) {
        core::CommuBookItemType& entry = book[size_t(n)];
        entry.Index = int16_t(n);
        if (n < 100)
            entry.ID = QString::asprintf("%02d%03d", n, 999 - n);
        else if (n < 110)
            entry.ID = Ended(QString::number(9890 + n), core::kCommuBookIDWidth);
        else if (n < 113)
            entry.ID = Ended(QString(113 - n, QLatin1Char('9')), core::kCommuBookIDWidth);
        else
            entry.ID = Ended(QString(), core::kCommuBookIDWidth);
        entry.Name = n % 9 == 8 ? Ended(QString(), core::kCommuBookNameWidth)
                                : Ended(QString::fromLatin1(kNames[n % 7]), core::kCommuBookNameWidth);
    }
    return book;
}

inline core::RadioDataType RichSignalling()
{
    core::RadioDataType data;
    data.FunData.FiveTone = RichFiveTone();
    data.FunData.TwoTone = RichTwoTone();
    data.FunData.DTMF = RichDTMF();
    data.CommuBook = RichBook();
    data.DecodeTime = 200;
    return data;
}

inline link::Image FreshImage()
{
    link::Image image{};
    link::InitCommData(image);
    return image;
}

// The blocks the signalling and book codecs may write.
inline constexpr link::ImageRange kSignallingBlocks[] = {
    link::kDTMFBlock,        link::kTwoToneHeader,      link::kFiveToneHeader,
    link::kDTMFPttIDBlock,   link::kFiveTonePttIDBlock, link::kTwoToneInUseMap,
    link::kFiveToneInUseMap, link::kUserToneTable,      link::kDTMFCodeMemories,
    link::kFiveToneInfoCodes, link::kTwoToneItems,      link::kFiveToneItems,
    link::kCommuBookIDs,     link::kCommuBookNames,
};

// The first address where the images differ outside the given ranges, or -1.
template <typename Ranges>
int ChangedOutside(const link::Image& before, const link::Image& after, const Ranges& allowed)
{
    for (int a = 0; a < link::kImageSize; ++a) {
        bool inside = false;
        for (link::ImageRange r : allowed)
            inside = inside || (a >= r.first && a <= r.last);
        if (!inside && before[size_t(a)] != after[size_t(a)])
            return a;
    }
    return -1;
}

inline QByteArray Bytes(const link::Image& image, int address, int count)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()) + address, count);
}

}  // namespace zv::test
