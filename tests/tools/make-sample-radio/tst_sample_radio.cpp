// The sample radio memory the build writes for the simulated radio of scripts/run: read through the
// program's own unpackers it must give the configuration it was made from, every channel on the
// band, every reference of the configuration leading to something that exists, and a read followed
// by a write must leave the radio as it was.

#include "core/band.h"
#include "core/channel_table.h"
#include "core/code_helpers.h"
#include "core/frequency_raster.h"
#include "core/frequency_text.h"
#include "core/frequency_units.h"
#include "core/records/radio_data.h"
#include "core/records/record_defaults.h"
#include "link/image/comm_data.h"
#include "link/image/image_codec.h"

#include "support/scripted_msgbox.h"

#include <QFile>
#include <QTest>

using namespace zv;
using core::CHDataType;
using core::TrimFixStr;

namespace {

// The sample sits one folder above the test executable's folder.
QString SampleFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../radio-sim-sample.bin");
}

// A missing file, or one of the wrong size, gives a zero-filled image instead of failing here;
// initTestCase checks the file itself.
link::Image LoadSample()
{
    link::Image image{};
    QFile file(SampleFile());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (bytes.size() == link::kImageSize)
            std::copy(bytes.cbegin(), bytes.cend(), image.begin());
    }
    return image;
}

// Looks a channel up by its number through FindCHIndex; a negative index gives null, which
// channelsAsMeant checks before using it.
const CHDataType* Channel(int16_t CHNo)
{
    const int16_t index = core::FindCHIndex(CHNo);
    return index < 0 ? nullptr : &core::CHData[size_t(index)];
}

}  // namespace

class TestSampleRadio : public QObject {
    Q_OBJECT
private:
    // Filled once by initTestCase; each test unpacks it through ReadSample, and the write test
    // compares the packed bytes against it.
    link::Image m_sample{};

    // The program's records as a read from the sample radio leaves them.
    void ReadSample()
    {
        // Records, band and function data are reset first, so nothing left by an earlier test
        // function survives into the unpacking.
        core::ResetRecords();
        core::ResetBand();
        core::InitFunData();
        link::CommData = m_sample;
        // The sample is placed in CommData before SetDataByCommData is called, so the unpacking
        // reads the sample's bytes.
        link::SetDataByCommData();
        // Band 7 is adopted with its own text; embeddedInformationAsMeant expects EMGBand 7 from
        // the sample as well.
        link::AdoptRadioBand(7, core::GetBandText(7));
    }

private slots:
    void initTestCase()
    {
        QFile file(SampleFile());
        // If initTestCase fails, Qt Test runs no other test function, so a missing sample file is
        // reported once, with this hint.
        QVERIFY2(file.open(QIODevice::ReadOnly), "the build writes radio-sim-sample.bin into the build folder");
        // A wrong size would make LoadSample quietly return a zero-filled image, so the size is
        // checked here, where the failure is clear.
        QCOMPARE(file.size(), qint64(link::kImageSize));
        m_sample = LoadSample();
    }

    void theRadioKeepsItsCalibrationAndHasNoPassword()
    {
        QCOMPARE(m_sample[0x0000], uint8_t(0x5A));
        QCOMPARE(m_sample[0x000F], uint8_t(0xA5));
        // Every byte of the password range, both ends included, must be zero.
        for (int address = link::kProgramPassWord.first; address <= link::kProgramPassWord.last; ++address)
            QCOMPARE(m_sample[size_t(address)], uint8_t(0x00));
    }

    void channelsAsMeant_data()
    {
        QTest::addColumn<int>("CHNo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("dir");
        QTest::addColumn<QList<int>>("tones");  // encode type, value, inverted; decode the same
        QTest::addColumn<QList<int>>("flags");  // reverse, scan skip, TX inhibit, signal, its code

        // Each row gives a channel number, a name, the receive frequency and offset as nine-digit
        // texts, and the offset direction; row 8, for example, expects 014694000 with offset
        // 000060000 and direction 1.
        QTest::newRow("1 CTCSS both ways") << 1 << "ADMIN" << "013822500" << "000000000" << 0
                                           << QList<int>{1, 1, 0, 1, 1, 0} << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("8 repeater, reverse") << 8 << "RPT 1" << "014694000" << "000060000" << 1
                                             << QList<int>{1, 13, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0};
        // A leading 0 makes 0754 an octal literal, compared as a number against the stored DCS
        // code.
        QTest::newRow("11 DCS inverted") << 11 << "RPT 4" << "014543000" << "000060000" << 1
                                         << QList<int>{2, 0754, 1, 2, 0754, 1} << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("23 DTMF") << 23 << "DISPTCH" << "015534000" << "000000000" << 0
                                 << QList<int>{2, 0244, 0, 2, 0244, 0} << QList<int>{0, 0, 0, 1, 3};
        QTest::newRow("20 2-tone") << 20 << "SEC 2" << "015195500" << "000000000" << 0
                                   << QList<int>{2, 072, 0, 2, 072, 0} << QList<int>{0, 0, 0, 2, 1};
        QTest::newRow("29 receive only, skipped") << 29 << "WX 1" << "016240000" << "000000000" << 0
                                                  << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 1, 0, 0};
        // The octal code 0411 is 265 in decimal, which does not fit in one byte, as the row name
        // says.
        QTest::newRow("34 DCS above 255") << 34 << "LINK" << "016942500" << "000460000" << 1
                                          << QList<int>{2, 0411, 0, 2, 0411, 0} << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("35 5-tone") << 35 << "ALARM" << "017222500" << "000000000" << 0
                                   << QList<int>{1, 28, 0, 1, 28, 0} << QList<int>{0, 0, 0, 3, 2};
        // PA, PB and VFO are looked up by their constants; VFO expects an empty name.
        QTest::newRow("PA") << int(core::CHNoPA) << "PA CALL" << "014652000" << "000000000" << 0
                            << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("PB") << int(core::CHNoPB) << "PB MAR" << "015680000" << "000000000" << 0
                            << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("VFO") << int(core::CHNoVFO) << "" << "015500000" << "000000000" << 0
                             << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0};
    }
    void channelsAsMeant()
    {
        QFETCH(int, CHNo);
        QFETCH(QString, name);
        QFETCH(QString, rx);
        QFETCH(QString, offset);
        QFETCH(int, dir);
        QFETCH(QList<int>, tones);
        QFETCH(QList<int>, flags);
        ReadSample();
        // The sample must hold 39 channel entries, written as 36 + 3; every row is looked up among
        // them.
        QCOMPARE(core::RadioData.CHCount, int16_t(36 + 3));
        const CHDataType* ch = Channel(int16_t(CHNo));
        QVERIFY(ch);
        QCOMPARE(TrimFixStr(ch->CHName), name);
        QCOMPARE(ch->RxFre, rx);
        QCOMPARE(ch->TxOffset, offset);
        QCOMPARE(int(ch->OffsetDir), dir);
        // The value compared follows the type: 2 takes the DCS code, 1 the CTCSS value, and
        // anything else gives 0. Row 1's {1, 1, 0, ...} therefore means type 1 with En_CTCSS equal
        // to 1.
        const int enValue = ch->En_CTC_Type == 2 ? ch->En_CDCSS : ch->En_CTC_Type == 1 ? ch->En_CTCSS : 0;
        const int deValue = ch->De_CTC_Type == 2 ? ch->De_CDCSS : ch->De_CTC_Type == 1 ? ch->De_CTCSS : 0;
        QCOMPARE((QList<int>{ch->En_CTC_Type, enValue, ch->En_CDCSS_Inv, ch->De_CTC_Type, deValue, ch->De_CDCSS_Inv}),
                 tones);
        // OptSignal 1 picks the DTMF code, 2 the two-tone code, and any other value the five-tone
        // code, so the rows with no signal expect FiveToneCode 0. Row 23 expects signal 1 with
        // DTMF code 3.
        const int code = ch->OptSignal == 1 ? ch->DTMFCode : ch->OptSignal == 2 ? ch->TwoToneCode : ch->FiveToneCode;
        QCOMPARE((QList<int>{ch->Reverse, ch->ScanSkip, ch->TxInhibit, ch->OptSignal, code}), flags);
    }

    void everyMemoryChannelIsNamedAndOnTheBand()
    {
        ReadSample();
        test::ScriptedMsgBox boxes;  // a check that moved a frequency would warn
        int memoryChannels = 0;
        for (int i = 0; i < core::RadioData.CHCount; ++i) {
            const CHDataType& ch = core::CHData[size_t(i)];
            // Entries numbered above MemCHCount are skipped, so only memory channels are counted
            // and checked.
            if (ch.CHNo > core::MemCHCount)
                continue;
            ++memoryChannels;
            const QString where = QStringLiteral("entry %1").arg(ch.CHNo);
            QVERIFY2(!TrimFixStr(ch.CHName).isEmpty(), qPrintable(where));
            const QString rx = core::FreDataToText(ch.RxFre);
            // The check must give the text back unchanged, so any frequency it would move fails
            // here.
            QVERIFY2(core::CheckRxFreText(rx, ch.StepIndex, 0) == rx, qPrintable(where));
            const core::TenHz offset = *core::TextToTenHz(core::FreDataToShow(ch.TxOffset));
            const core::TxOffsetResult tx = core::GetTxFreByOffset(core::FreDataToShow(ch.TxOffset), rx,
                                                                   ch.OffsetDir, ch.StepIndex, 0);
            // The offset reported back must equal the stored one; the direction only has to match
            // when the offset is not zero.
            QVERIFY2(*core::TextToTenHz(tx.offset) == offset, qPrintable(where));
            QVERIFY2(offset == 0 || tx.direction == ch.OffsetDir, qPrintable(where));
        }
        // At least 24 memory channels must have been checked, so an image that unpacked almost
        // nothing still fails.
        QVERIFY(memoryChannels >= 24);
    }

    // What the channels and settings point at is there: a code memory or an item in use, a channel.
    void everyReferenceLeadsSomewhere()
    {
        ReadSample();
        const core::FunDataType& fun = core::RadioData.FunData;
        for (int i = 0; i < core::RadioData.CHCount; ++i) {
            const CHDataType& ch = core::CHData[size_t(i)];
            const QString where = QStringLiteral("entry %1").arg(ch.CHNo);
            // Each signal type is checked against its own table: a DTMF code must have a nonzero
            // length, and a two-tone or five-tone item must have EmptyFlag 0.
            if (ch.OptSignal == 1)
                QVERIFY2(fun.DTMF.CodeList[size_t(ch.DTMFCode)].CodeLen > 0, qPrintable(where));
            if (ch.OptSignal == 2)
                QVERIFY2(fun.TwoTone.Items[size_t(ch.TwoToneCode)].EmptyFlag == 0, qPrintable(where));
            if (ch.OptSignal == 3)
                QVERIFY2(fun.FiveTone.Items[size_t(ch.FiveToneCode)].EmptyFlag == 0, qPrintable(where));
        }
        // Opt2 holds one less than a channel number, hence the + 1 before the lookup.
        QVERIFY(core::IsCHUsed(int16_t(fun.Option.Opt2 + 1)));
        QVERIFY(core::IsCHUsed(fun.Scan.PriorityCH1));
        QVERIFY(core::IsCHUsed(fun.Scan.PriorityCH2));
        QVERIFY(core::IsCHUsed(fun.Alert.AlarmCH));
        // The ID code type must be 1, and the DTMF code list entry named by IDCodeIndex must not
        // be empty.
        QCOMPARE(fun.Alert.IDCodeType, uint8_t(1));
        QVERIFY(fun.DTMF.CodeList[fun.Alert.IDCodeIndex].CodeLen > 0);
    }

    void settingsAndSignallingAsMeant()
    {
        ReadSample();
        const core::FunDataType& fun = core::RadioData.FunData;
        QCOMPARE(TrimFixStr(fun.Option.PowerOnText), QStringLiteral("ZV-614"));
        QCOMPARE(fun.Scan.PriorityCH1, uint8_t(25));
        QCOMPARE(fun.Alert.AlarmCH, uint8_t(35));

        QCOMPARE(fun.DTMF.DTMFID, QStringLiteral("101"));
        // Codes are stored with their lengths beside them, so only the first CodeLen or KillLen
        // characters are compared.
        QCOMPARE(fun.DTMF.CodeList[0].Code.left(fun.DTMF.CodeList[0].CodeLen), QStringLiteral("101"));
        QCOMPARE(fun.DTMF.KillCode.left(fun.DTMF.KillLen), QStringLiteral("93011"));
        QCOMPARE(fun.DTMF.ANI, int16_t(1));

        QCOMPARE(TrimFixStr(fun.TwoTone.Items[1].Name), QStringLiteral("FIRE"));
        QCOMPARE(fun.TwoTone.Items[1].Freq1, uint16_t(3490));
        // EmptyFlag 1 marks item 5 as unused, the opposite of the 0 that
        // everyReferenceLeadsSomewhere requires of items in use.
        QCOMPARE(fun.TwoTone.Items[5].EmptyFlag, int16_t(1));

        QCOMPARE(TrimFixStr(fun.FiveTone.FiveToneID), QStringLiteral("12345"));
        QCOMPARE(TrimFixStr(fun.FiveTone.Items[0].Name), QStringLiteral("BASE"));
        QCOMPARE(fun.FiveTone.Items[0].Code.left(fun.FiveTone.Items[0].CodeLen), QStringLiteral("10201"));
        QCOMPARE(fun.FiveTone.DecCodes[2].DecodeFunction, uint8_t(3));

        // An address book entry counts as filled when its trimmed ID is not empty; twelve are
        // expected, and the first and last are checked by name.
        int entries = 0;
        for (const core::CommuBookItemType& entry : core::RadioData.CommuBook)
            entries += TrimFixStr(entry.ID).isEmpty() ? 0 : 1;
        QCOMPARE(entries, 12);
        QCOMPARE(TrimFixStr(core::RadioData.CommuBook[0].ID), QStringLiteral("100"));
        QCOMPARE(TrimFixStr(core::RadioData.CommuBook[0].Name), QStringLiteral("BASE"));
        QCOMPARE(TrimFixStr(core::RadioData.CommuBook[11].Name), QStringLiteral("KILO"));
    }

    void embeddedInformationAsMeant()
    {
        ReadSample();
        // Band 7, the same band that ReadSample passes to AdoptRadioBand.
        QCOMPARE(core::EMGData.EMGBand, int16_t(7));
        QCOMPARE(TrimFixStr(core::EMGData.AreaCode), QStringLiteral("0001"));
        QCOMPARE(TrimFixStr(core::EMGData.SerialNumber), QStringLiteral("2024031200000042"));
        QCOMPARE(TrimFixStr(core::EMGData.Seller), QStringLiteral("Sample Dealer"));
        QCOMPARE(TrimFixStr(core::EMGData.MaintainedReason),
                 QStringLiteral("Sample configuration of the simulated radio"));
    }

    // The program writes back exactly what it read: a newcomer's first write changes nothing.
    void aReadThenAWriteLeaveTheRadioAsItWas()
    {
        ReadSample();
        test::ScriptedMsgBox boxes;  // a packer that refused a record would say so
        // InitCommData runs before packing, so the bytes compared below are not simply what
        // ReadSample left in CommData.
        link::InitCommData();
        QVERIFY(link::SetCommData());
        // Only the write range is compared, ends included; a mismatch names its address as four
        // hex digits, such as 0x01a0.
        for (int address = link::kWriteRange.first; address <= link::kWriteRange.last; ++address)
            QVERIFY2(link::CommData[size_t(address)] == m_sample[size_t(address)],
                     qPrintable(QStringLiteral("0x%1").arg(address, 4, 16, QLatin1Char('0'))));
    }
};

// QTEST_MAIN supplies main, creates the application object, and runs each private slot in the
// order declared.
QTEST_MAIN(TestSampleRadio)
#include "tst_sample_radio.moc"
