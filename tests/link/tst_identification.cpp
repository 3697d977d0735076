// The radio's identification: what is taken from it, and which radios may be read or written.

#include "core/band.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "link/identification.h"
#include "link/link_state.h"
#include "support/scripted_msgbox.h"

#include <QTest>

using namespace zv;

namespace {

// An identification behind a one-byte echo, from its 16 bytes.
QByteArray Reply(const QByteArray& model7, uint8_t band, const QByteArray& version4, uint8_t features = 0,
                 uint8_t status = 0)
{
    // Lays out the 17 bytes: the 0x02 echo, then the 16-byte identification. That is 'I' at index
    // 1, the model at 2..8, the band at 9, the version at 10..13, features at 14, status at 15 and
    // the 0x06 acknowledgement at 16.
    QByteArray reply("\x02I");
    reply += model7;
    reply += char(band);
    reply += version4;
    reply += char(features);
    reply += char(status);
    reply += '\x06';
    return reply;
}

// Six characters padded with one zero to the seven model bytes; the "plain" row shows the model
// text ends at that zero.
const QByteArray kModel = QByteArray("ZV-614\0", 7);

}  // namespace

class TestIdentification : public QObject {
    Q_OBJECT

private slots:
    // IsIdentReply stores what it parses in globals (model, band, version, feature flags, killed
    // and stunned), and later checks read them, so every test function starts from reset state.
    void init()
    {
        core::ResetLanguage();
        core::ResetProgramSettings();
        core::ResetRadioModel();
        core::ResetBand();
        core::InitMsgText();
        link::ResetLinkState();
    }

    // A band code of 0x07 or 0x27 is kept, while 0x18, 0x3F and 0x40 all come out as 0x30; the
    // band text must then match the repaired code.
    void fieldsAreTaken_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("version");

        QTest::newRow("plain") << Reply(kModel, 0x07, "V200") << "ZV-614" << 0x07 << "V200";
        // The model stops at the first 0xFF, so "ZV-" 0xFF "614" gives "ZV-".
        QTest::newRow("model ends at 0xFF") << Reply(QByteArray("ZV-\xFF" "614", 7), 0x07, "V200") << "ZV-" << 7 << "V200";
        QTest::newRow("model of seven") << Reply("ZV-6140", 0x07, "V200") << "ZV-6140" << 7 << "V200";
        // Unlike the model, the version drops 0x00 and 0xFF bytes and carries on: "V1" 0x00 "1"
        // gives "V11".
        QTest::newRow("version skips 0x00") << Reply(kModel, 0x07, QByteArray("V1\0" "1", 4)) << "ZV-614" << 7 << "V11";
        QTest::newRow("version skips 0xFF") << Reply(kModel, 0x07, "\xFFV20") << "ZV-614" << 7 << "V20";
        QTest::newRow("band 0x27 stays") << Reply(kModel, 0x27, "V200") << "ZV-614" << 0x27 << "V200";
        QTest::newRow("band 0x18 repaired") << Reply(kModel, 0x18, "V200") << "ZV-614" << 0x30 << "V200";
        QTest::newRow("band 0x3F repaired") << Reply(kModel, 0x3F, "V200") << "ZV-614" << 0x30 << "V200";
        QTest::newRow("band 0x40 repaired") << Reply(kModel, 0x40, "V200") << "ZV-614" << 0x30 << "V200";
    }
    // Echo length 1 tells IsIdentReply to skip the leading 0x02 before checking and storing the
    // fields.
    void fieldsAreTaken()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, model);
        QFETCH(int, band);
        QFETCH(QString, version);
        QVERIFY(link::IsIdentReply(reply, 1));
        QCOMPARE(core::RadioModel, model);
        QCOMPARE(int(link::RadioBandCode), band);
        QCOMPARE(link::RadioBandText, core::GetBandText(int16_t(band)));
        QCOMPARE(link::DataVersion, version);
    }

    // Rejected are: a wrong marker, a cleared acknowledgement, one byte too many (18) and one too
    // few (16). The model and version checked after the loop are those of the good reply.
    void notAnIdentification()
    {
        const QByteArray good = Reply(kModel, 7, "V200");
        QVERIFY(link::ParseIdentReply(good, 1));
        QByteArray noMarker = good;
        noMarker[1] = 'J';
        QByteArray noAck = good;
        noAck[16] = 0;
        for (const QByteArray& bad : {noMarker, noAck, good + '\x06', good.left(16)})
            QVERIFY(!link::IsIdentReply(bad, 1));
        QCOMPARE(core::RadioModel, QStringLiteral("ZV-614"));
        QCOMPARE(link::DataVersion, QStringLiteral("V200"));
    }

    // 0xA0 sets bits 7 and 5, turning on five-tone and DTMF. 0x5F sets bits 6 and 4 (two-tone and
    // the fourth) plus the low nibble, which is ignored. Five-tone stays 1 though bit 7 is clear
    // in 0x5F, and all four stay 1 after 0x00, so a clear bit never switches a feature off.
    void featureFlagsOnlySwitchOn()
    {
        QVERIFY(link::IsIdentReply(Reply(kModel, 7, "V200", 0xA0), 1));  // 5-tone and DTMF
        QCOMPARE(core::FiveToneEnabled, int16_t(1));
        QCOMPARE(core::TwoToneEnabled, int16_t(0));
        QCOMPARE(core::DTMFEnabled, int16_t(1));
        QCOMPARE(core::Feature4Enabled, int16_t(0));
        QVERIFY(link::IsIdentReply(Reply(kModel, 7, "V200", 0x5F), 1));  // 2-tone, the fourth; low bits ignored
        QCOMPARE(core::FiveToneEnabled, int16_t(1));
        QCOMPARE(core::TwoToneEnabled, int16_t(1));
        QCOMPARE(core::Feature4Enabled, int16_t(1));
        QVERIFY(link::IsIdentReply(Reply(kModel, 7, "V200", 0x00), 1));
        QCOMPARE(core::FiveToneEnabled + core::TwoToneEnabled + core::DTMFEnabled + core::Feature4Enabled, 4);
    }

    // Reads are refused for model and version only; a write also for the band, killed or stunned.
    void check_data()
    {
        // Mode 1 reads and mode 2 writes, as the row names show; only the "emg other model" row
        // uses mode 3.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QStringList>("messages");

        const QStringList none;
        QTest::newRow("read") << 1 << kModel << QByteArray("V200") << 7 << 0 << true << none;
        // The PC side is V200; V101 still passes, while V100 is refused with a message naming both
        // versions.
        QTest::newRow("read V101") << 1 << kModel << QByteArray("V101") << 7 << 0 << true << none;
        QTest::newRow("read V100") << 1 << kModel << QByteArray("V100") << 7 << 0 << false
                                   << QStringList{"Version is wrong. Overwrite?\r\nPC is V200\r\nRadio is V100"};
        QTest::newRow("emg other model") << 3 << QByteArray("ZV-615\0", 7) << QByteArray("V200") << 7 << 0 << false
                                         << QStringList{"Model type is wrong. Overwrite?\r\nPC is ZV-614\r\nRadio is ZV-615"};
        // For a read, a band other than 0x07 and a status of 3 (killed and stunned) pass without
        // any message.
        QTest::newRow("read other band, killed, stunned") << 1 << kModel << QByteArray("V200") << 0x21 << 3 << true << none;
        QTest::newRow("write") << 2 << kModel << QByteArray("V101") << 7 << 0 << true << none;
        QTest::newRow("write other band") << 2 << kModel << QByteArray("V200") << 0x21 << 0 << false
                                          << QStringList{"Frequencys is wrong!"};
        QTest::newRow("write killed") << 2 << kModel << QByteArray("V200") << 7 << 1 << false
                                      << QStringList{"Radio is killed,can't be written!"};
        QTest::newRow("write stunned") << 2 << kModel << QByteArray("V200") << 7 << 2 << false
                                       << QStringList{"Radio is fainted,can't be written!"};
        // With both status bits set, only the killed message is shown.
        QTest::newRow("write killed and stunned") << 2 << kModel << QByteArray("V200") << 7 << 3 << false
                                                  << QStringList{"Radio is killed,can't be written!"};
        // Model and band both wrong on a write give two messages, the model one first, so
        // CheckRadioIdent keeps checking after the first mismatch.
        QTest::newRow("write other model and band")
            << 2 << QByteArray("XY-1\0\0\0", 7) << QByteArray("V200") << 0x21 << 1 << false
            << QStringList{"Model type is wrong. Overwrite?\r\nPC is ZV-614\r\nRadio is XY-1", "Frequencys is wrong!"};
    }
    // Status bit 0 sets RadioKilled and bit 1 sets RadioFainted, each to -1 rather than 1.
    // ScriptedMsgBox takes the expected texts in order, and shownTexts must equal them exactly, so
    // an extra or missing box fails.
    void check()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, version);
        QFETCH(int, band);
        QFETCH(int, status);
        QFETCH(bool, usable);
        QFETCH(QStringList, messages);
        link::CommMode = mode;
        QVERIFY(link::IsIdentReply(Reply(model, uint8_t(band), version, 0, uint8_t(status)), 1));
        QCOMPARE(link::RadioKilled, int16_t(status & 1 ? -1 : 0));
        QCOMPARE(link::RadioFainted, int16_t(status & 2 ? -1 : 0));
        test::ScriptedMsgBox boxes;
        for (const QString& m : messages)
            boxes.expect(m);
        QCOMPARE(link::CheckRadioIdent(), usable);
        QCOMPARE(boxes.shownTexts(), messages);
        // In these rows the band message is the last one shown, and it must carry the exclamation
        // icon.
        if (mode == 2 && band != 7)
            QCOMPARE(boxes.shown().last().icon, int(platform::vbExclamation));
    }

    // Status 2 (stunned) on a write, with the Chinese language selected, must show the translated
    // stunned text.
    void messagesFollowTheLanguage()
    {
        core::SelectLanguage(core::kChinese);
        link::CommMode = 2;
        QVERIFY(link::IsIdentReply(Reply(kModel, 7, "V200", 0, 2), 1));
        test::ScriptedMsgBox boxes;
        boxes.expect(QString::fromUtf8("对讲机被遥晕，不能写入！"));
        QVERIFY(!link::CheckRadioIdent());
    }
};

QTEST_GUILESS_MAIN(TestIdentification)
#include "tst_identification.moc"
