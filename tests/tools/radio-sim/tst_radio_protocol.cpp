// The simulated radio at the byte level: what goes back on the line for each frame.
#include "tools/radio-sim/fault_rules.h"
#include "tools/radio-sim/line_queue.h"
#include "tools/radio-sim/radio_simulator.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zv::sim;

namespace {

// Turns a hex string with no separators into raw bytes; adjacent string literals passed in are
// joined into one literal by the language, so the splits only mark field boundaries for the
// reader.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Everything the radio side sent back, echo and replies, as one byte string.
QByteArray Line(const RadioResponse& response)
{
    // The echo is the first output entry (the faults test checks output[0] against the sent
    // frame), so the joined string is always echo first, then any replies.
    QByteArray all;
    for (const LineOutput& out : response.output)
        all.append(out.bytes);
    return all;
}

// A read request is four bytes: 'R', address high byte, address low byte, length; char() keeps
// only the low 8 bits of each value, and the length defaults to one 16-byte block.
QByteArray ReadFrame(int address, int length = 16)
{
    return QByteArray("R") + char(address >> 8) + char(address & 0xFF) + char(length);
}

// A write frame is 'W', address high, address low, data length, the data, a checksum over every
// byte after the 'W', and a closing 0x06; with 16 data bytes it is 22 bytes long, with the
// checksum at index 20 and the 0x06 at index 21.
QByteArray WriteFrame(int address, const QByteArray& data)
{
    QByteArray frame = QByteArray("W") + char(address >> 8) + char(address & 0xFF) + char(data.size()) + data;
    frame.append(char(Checksum(frame.mid(1))));
    frame.append(char(0x06));
    return frame;
}

// A radio already in programming mode.
struct Programming {
    RadioSimulator radio;
    // The PROGRAM handshake's reply is thrown away, so each test starts with a radio that answers
    // programming frames.
    Programming() { radio.Receive("PROGRAM"); }
    QByteArray Send(const QByteArray& frame) { return Line(radio.Receive(frame)); }
};

}  // namespace

// Drives RadioSimulator directly with raw frames, with no serial port in between, so each Receive
// call returns the echo and every reply it caused.
class TestRadioProtocol : public QObject {
    Q_OBJECT

private slots:
    void handshakeIdentificationAndEnd()
    {
        RadioSimulator radio;
        // The cable echoes "PROGRAM" before the radio answers "ZV" and 0x06, and Line joins both.
        QCOMPARE(Line(radio.Receive("PROGRAM")), QByteArray("PROGRAMZV\x06"));
        QVERIFY(radio.InProgrammingMode());
        QCOMPARE(Line(radio.Receive(QByteArray(1, 0x02))),
                 QByteArray(1, 0x02) + Hex("49" "5A562D363134" "00" "07" "56323030" "F0" "00" "06"));
        // END is acknowledged with 0x06 and ends programming mode, after which frames get only
        // their echo, as unansweredFrames shows.
        QCOMPARE(Line(radio.Receive("END")), QByteArray("END\x06"));
        QVERIFY(!radio.InProgrammingMode());
    }

    void identification_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("band");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<bool>("stunned");
        QTest::addColumn<QByteArray>("reply");
        // In the expected replies, the byte before the closing 0x06 is the flag byte: 0x01 for
        // killed, 0x02 for stunned, 0x03 for both, 0x00 for neither.
        QTest::newRow("killed") << QByteArray("ZV-614") << 0x07 << QByteArray("V200") << true << false
                                << Hex("49" "5A562D36313400" "07" "56323030" "F0" "01" "06");
        QTest::newRow("stunned") << QByteArray("ZV-614") << 0x07 << QByteArray("V200") << false << true
                                 << Hex("49" "5A562D36313400" "07" "56323030" "F0" "02" "06");
        QTest::newRow("killed and stunned") << QByteArray("ZV-614") << 0x07 << QByteArray("V200") << true << true
                                            << Hex("49" "5A562D36313400" "07" "56323030" "F0" "03" "06");
        QTest::newRow("long model cut to 7, short version padded, any band byte")
            << QByteArray("ZV-614PLUS") << 0x3F << QByteArray("V1") << false << false
            << Hex("49" "5A562D36313450" "3F" "56310000" "F0" "00" "06");
    }
    void identification()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, band);
        QFETCH(QByteArray, version);
        QFETCH(bool, killed);
        QFETCH(bool, stunned);
        QFETCH(QByteArray, reply);
        // The identity is changed after the handshake, so the reply is built from the identity as
        // it stands when the 0x02 arrives.
        Programming p;
        RadioIdentity& id = p.radio.identity();
        id.model = model;
        id.bandCode = uint8_t(band);
        id.version = version;
        id.killed = killed;
        id.stunned = stunned;
        QCOMPARE(p.Send(QByteArray(1, 0x02)), QByteArray(1, 0x02) + reply);
    }

    void readReplyCarriesChecksum()
    {
        // Sixteen 0x00 at 0x0010: 57 00 10 10, the data, sum 0x20, 06, after the 4 echoed bytes.
        Programming p;
        std::fill(p.radio.memory().begin() + 0x10, p.radio.memory().begin() + 0x20, 0x00);
        const QByteArray line = p.Send(ReadFrame(0x0010));
        // 4 echoed bytes plus a 22-byte reply: 'W', two address bytes, length, 16 data bytes,
        // checksum, 0x06.
        QCOMPARE(line.size(), 26);
        QCOMPARE(line, Hex("52001010" "57001010") + QByteArray(16, 0) + Hex("2006"));

        for (int i = 0; i < 16; ++i)
            p.radio.memory()[0x3FF0 + i] = uint8_t(0xF0 + i);
        const QByteArray last = p.Send(ReadFrame(0x3FF0));
        QCOMPARE(last.mid(4, 4), Hex("573FF010"));
        QCOMPARE(last.mid(8, 16), Hex("F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF"));
        // The expected checksum is the low byte of the sum of address, length and data: 0x3F +
        // 0xF0 + 0x10 = 319, data 16 × 0xF0 + (0 + 1 + … + 15) = 3840 + 120, total 4279, low byte
        // 0xB7.
        QCOMPARE(uint8_t(last[24]), uint8_t((0x3F + 0xF0 + 0x10 + 16 * 0xF0 + 120) & 0xFF));
    }

    void writeStoresAndAcknowledges()
    {
        // The frame for 0x0100 with sixteen 0xFF has the checksum 0x01; the answer is the echo and 0x06.
        Programming p;
        std::fill(p.radio.memory().begin() + 0x100, p.radio.memory().begin() + 0x110, 0x00);
        // Traced: 0x01 + 0x00 + 0x10 + 16 × 0xFF = 4097 = 0x1001, whose low byte is the 0x01
        // before the closing 0x06.
        const QByteArray frame = Hex("57010010") + QByteArray(16, char(0xFF)) + Hex("0106");
        QCOMPARE(WriteFrame(0x0100, QByteArray(16, char(0xFF))), frame);
        QCOMPARE(p.Send(frame), frame + Hex("06"));
        QCOMPARE(p.radio.memory()[0x100], uint8_t(0xFF));
        QCOMPARE(p.radio.memory()[0x10F], uint8_t(0xFF));
        // MemoryWritten only turns true once a write has been stored; damagedWriteIsRefused checks
        // it stays false.
        QVERIFY(p.radio.MemoryWritten());
    }

    void damagedWriteIsRefused_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QByteArray badSum = WriteFrame(0x0200, QByteArray(16, 0x11));
        // Index 20 is the checksum byte, so adding one makes it disagree with the data.
        badSum[20] = char(badSum[20] + 1);
        QByteArray noAck = WriteFrame(0x0200, QByteArray(16, 0x11));
        // Index 21 is the closing 0x06, replaced by another byte.
        noAck[21] = 0x15;
        QTest::newRow("wrong checksum") << badSum;
        QTest::newRow("no closing 0x06") << noAck;
    }
    void damagedWriteIsRefused()
    {
        QFETCH(QByteArray, frame);
        Programming p;
        const uint8_t before = p.radio.memory()[0x200];
        // A refused write gets its echo and a single 0x0A, and the block at 0x0200 keeps its old
        // value.
        QCOMPARE(p.Send(frame), frame + Hex("0A"));
        QCOMPARE(p.radio.memory()[0x200], before);
        QVERIFY(!p.radio.MemoryWritten());
    }

    void unansweredFrames_data()
    {
        QTest::addColumn<bool>("programming");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("identification before PROGRAM") << false << QByteArray(1, 0x02);
        QTest::newRow("read before PROGRAM") << false << ReadFrame(0x0010);
        QTest::newRow("write before PROGRAM") << false << WriteFrame(0x0100, QByteArray(16, 1));
        QTest::newRow("END before PROGRAM") << false << QByteArray("END");
        // 0x3FF8 plus 16 runs 8 bytes past the end reached by the 0x3FF0 read that
        // readReplyCarriesChecksum shows being answered.
        QTest::newRow("read past the memory") << true << ReadFrame(0x3FF8);
        QTest::newRow("read of length 0") << true << ReadFrame(0x0010, 0);
        // The first 16 bytes are the calibration block, writable only in factory mode.
        QTest::newRow("calibration block written outside factory mode")
            << true << WriteFrame(0x0000, QByteArray(16, 1));
        // Covers 0x0008 to 0x0017, overlapping the upper half of the calibration block, and is
        // refused as a whole.
        QTest::newRow("write reaching into the calibration block") << true << WriteFrame(0x0008, QByteArray(16, 1));
        QTest::newRow("unknown byte") << true << QByteArray("X");
    }
    void unansweredFrames()
    {
        // Only the cable's echo comes back, and the memory stays as it was.
        QFETCH(bool, programming);
        QFETCH(QByteArray, frame);
        RadioSimulator radio;
        if (programming)
            radio.Receive("PROGRAM");
        // A full copy of the memory, so the comparison below catches a change anywhere, not only
        // at the frame's address.
        const Memory before = radio.memory();
        QCOMPARE(Line(radio.Receive(frame)), frame);
        QVERIFY(radio.memory() == before);
    }

    void factoryModeOpensTheCalibrationBlock()
    {
        RadioSimulator radio;
        // The factory word is echoed and answered like PROGRAM, but it also sets factory mode.
        QCOMPARE(Line(radio.Receive(kDefaultFactoryWord)), QByteArray(kDefaultFactoryWord) + "ZV\x06");
        QVERIFY(radio.InFactoryMode());
        // The radio's own bytes are read like any block.
        const QByteArray read = Line(radio.Receive(ReadFrame(0x0000)));
        // Bytes 8 to 23 are the data: after the 4-byte echo and the 4-byte reply header.
        QCOMPARE(read.mid(8, 16), QByteArray(reinterpret_cast<const char*>(radio.memory().data()), 16));
        const QByteArray block = Hex("A0A1111111111111111111111111AEAF");
        const QByteArray frame = WriteFrame(0x0000, block);
        QCOMPARE(Line(radio.Receive(frame)), frame + Hex("06"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(radio.memory().data()), 16), block);
        // "PROGRAM" goes back to ordinary programming: the block is closed again.
        radio.Receive("PROGRAM");
        QVERIFY(!radio.InFactoryMode());
        // 22 bytes is exactly the echo of the write frame, so no 0x06 came back and the write was
        // refused.
        QCOMPARE(Line(radio.Receive(WriteFrame(0x0000, QByteArray(16, 0)))).size(), 22);

        RadioSimulator other;
        other.SetFactoryWord("TESTING");
        // With the word changed, the default word is just unrecognised bytes: echoed, unanswered,
        // and they silence the radio until LineIdle, which is why LineIdle comes before "TESTING".
        QCOMPARE(Line(other.Receive(kDefaultFactoryWord)), QByteArray(kDefaultFactoryWord));
        other.LineIdle();
        QCOMPARE(Line(other.Receive("TESTING")), QByteArray("TESTINGZV\x06"));
    }

    void framesAcrossAndWithinReceives()
    {
        Programming p;
        // A frame in pieces is answered when it is complete.
        const QByteArray frame = ReadFrame(0x0020);
        // Only two of the four bytes: the radio keeps the partial frame and sends back just their
        // echo.
        QCOMPARE(p.Send(frame.left(2)), frame.left(2));
        // The echo of the remaining 2 bytes plus the 22-byte data reply.
        QCOMPARE(p.Send(frame.mid(2)).size(), 2 + 22);
        // Two frames in one piece get two answers, after the echo of the piece.
        QCOMPARE(p.Send(QByteArray(1, 0x02) + "END"), QByteArray(1, 0x02) + "END" + IdentReply(p.radio.identity()) + "\x06");
        // Bytes that begin no frame silence the radio until the line goes quiet.
        p.radio.Receive("PROGRAM");
        // 0xEE starts no frame, so the END in the same piece is ignored as well.
        QCOMPARE(p.Send("\xEE" "END"), QByteArray("\xEE" "END"));
        // Still silent, since the line has not been idle yet.
        QCOMPARE(p.Send("END"), QByteArray("END"));
        p.radio.LineIdle();
        QCOMPARE(p.Send("END"), QByteArray("END\x06"));
        // An incomplete frame is dropped when the line goes quiet.
        p.radio.Receive("PROGRAM");
        p.Send("EN");
        // The quiet line throws away the buffered "EN", so the next "END" is read as a frame of
        // its own.
        p.radio.LineIdle();
        QCOMPARE(p.Send("END"), QByteArray("END\x06"));
    }

    void passwordLivesInMemory()
    {
        RadioSimulator radio;
        radio.SetPassword("AB");
        // The password sits at offset 0x4C in a four-byte field; a shorter one is padded with zero
        // bytes, and a four-byte one fills the field with no terminator.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(radio.memory().data()) + 0x4C, 4), QByteArray("AB\0\0", 4));
        radio.SetPassword("WXYZ");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(radio.memory().data()) + 0x4C, 4), QByteArray("WXYZ"));
    }

    void faultRuleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        // From these rows the text is a kind, then optionally ":address" (hex with 0x, or
        // decimal), "@first" (default 1) and "*count" or "*all"; address -1 means any address and
        // count 0 means no limit.
        QTest::newRow("kind only") << "ident" << true << int(FrameKind::Ident) << -1 << 1 << 1;
        QTest::newRow("hex address") << "read:0x0120" << true << int(FrameKind::Read) << 0x120 << 1 << 1;
        QTest::newRow("decimal address, count") << "write:256*3" << true << int(FrameKind::Write) << 256 << 1 << 3;
        QTest::newRow("from the second, always") << "end@2*all" << true << int(FrameKind::End) << -1 << 2 << 0;
        QTest::newRow("factory word") << "factory" << true << int(FrameKind::Factory) << -1 << 1 << 1;
        QTest::newRow("unknown kind") << "reads" << false << 0 << 0 << 0 << 0;
        // Identification frames carry no address, so giving one makes the rule invalid.
        QTest::newRow("address on a frame without one") << "ident:0x10" << false << 0 << 0 << 0 << 0;
        // 0x4000 is refused, while 0x3FF0 is a readable block.
        QTest::newRow("address past the memory") << "read:0x4000" << false << 0 << 0 << 0 << 0;
        QTest::newRow("count 0") << "read*0" << false << 0 << 0 << 0 << 0;
        QTest::newRow("first 0") << "read@0" << false << 0 << 0 << 0 << 0;
        // The whole text must be consumed; a stray character after a valid address makes it
        // invalid.
        QTest::newRow("trailing text") << "read:0x10x" << false << 0 << 0 << 0 << 0;
    }
    void faultRuleText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // The fault passed in does not affect parsing, so one fixed fault serves every row.
        const std::optional<FaultRule> rule = ParseFaultRule(Fault::Drop, text);
        QCOMPARE(rule.has_value(), valid);
        // Invalid rows carry placeholder zeros that are never fetched.
        if (!valid)
            return;
        QFETCH(int, kind);
        QFETCH(int, address);
        QFETCH(int, first);
        QFETCH(int, count);
        QCOMPARE(int(rule->kind), kind);
        QCOMPARE(rule->address, address);
        QCOMPARE(rule->first, first);
        QCOMPARE(rule->count, count);
    }

    void faults_data()
    {
        // Three reads of 0x0010 and one of 0x0020 under one rule: what each answer became.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("answers");  // good, none, bad, nak, late: per read in order
        const int drop = int(Fault::Drop), nak = int(Fault::Nak), corrupt = int(Fault::Corrupt);
        const int delay = int(Fault::Delay);
        QTest::newRow("drop once") << drop << "read:0x0010" << QStringList {"none", "good", "good", "good"};
        // "@2" lets the first matching read through and hits the second.
        QTest::newRow("drop the second") << drop << "read:0x0010@2" << QStringList {"good", "none", "good", "good"};
        QTest::newRow("drop twice") << drop << "read:0x0010*2" << QStringList {"none", "none", "good", "good"};
        QTest::newRow("drop every read") << drop << "read*all" << QStringList {"none", "none", "none", "none"};
        QTest::newRow("corrupt") << corrupt << "read:0x0010" << QStringList {"bad", "good", "good", "good"};
        QTest::newRow("nak") << nak << "read:0x0010" << QStringList {"nak", "good", "good", "good"};
        QTest::newRow("delay") << delay << "read:0x0010" << QStringList {"late", "good", "good", "good"};
        // The rule matches only 0x0020, so the three 0x0010 reads are untouched and only the
        // fourth read is dropped.
        QTest::newRow("other address untouched") << drop << "read:0x0020" << QStringList {"good", "good", "good", "none"};
    }
    void faults()
    {
        QFETCH(int, fault);
        QFETCH(QString, rule);
        QFETCH(QStringList, answers);
        Programming p;
        p.radio.AddFault(*ParseFaultRule(Fault(fault), rule));
        const QByteArray good = DataReply(0x0010, QByteArray(16, 0));
        const int addresses[] = {0x0010, 0x0010, 0x0010, 0x0020};
        for (int i = 0; i < 4; ++i) {
            const RadioResponse response = p.radio.Receive(ReadFrame(addresses[i]));
            // The order of checks matters: echo alone is "none"; any delay counts as "late" before
            // content is examined; a lone 0x0A is "nak"; 22 bytes whose checksum over bytes 1–19
            // matches byte 20 is "good"; anything else, such as a damaged byte, is "bad".
            const QString answer = response.output.size() == 1 ? QStringLiteral("none")
                : response.output[1].delayMs > 0            ? QStringLiteral("late")
                : response.output[1].bytes == "\x0A"        ? QStringLiteral("nak")
                : response.output[1].bytes.size() == 22 && Checksum(response.output[1].bytes.mid(1, 19))
                        == uint8_t(response.output[1].bytes[20])
                    ? QStringLiteral("good")
                    : QStringLiteral("bad");
            QCOMPARE(answer, answers[i]);
            QCOMPARE(response.output[0].bytes, ReadFrame(addresses[i]));  // the echo always comes
        }
    }

    void faultsOnOtherAnswers()
    {
        // A corrupted short answer keeps its length; a lost acknowledgement still leaves the block
        // stored; a refused write does not.
        Programming p;
        p.radio.AddFault(*ParseFaultRule(Fault::Corrupt, QStringLiteral("ident")));
        p.radio.AddFault(*ParseFaultRule(Fault::Drop, QStringLiteral("write:0x0100")));
        p.radio.AddFault(*ParseFaultRule(Fault::Nak, QStringLiteral("write:0x0110")));
        p.radio.AddFault(*ParseFaultRule(Fault::Corrupt, QStringLiteral("end")));
        const QByteArray ident = p.Send(QByteArray(1, 0x02));
        // 17 is the 1 echoed byte plus the 16-byte identification reply, so corruption keeps the
        // length.
        QCOMPARE(ident.size(), 17);
        // ident[1] is the reply's first byte, 0x49 when undamaged.
        QVERIFY(ident[1] != 'I');
        // 22 bytes is only the echo: the acknowledgement was dropped, yet the next line shows the
        // block was stored.
        QCOMPARE(p.Send(WriteFrame(0x0100, QByteArray(16, 0x42))).size(), 22);
        QCOMPARE(p.radio.memory()[0x0100], uint8_t(0x42));
        QCOMPARE(p.Send(WriteFrame(0x0110, QByteArray(16, 0x42))).right(1), Hex("0A"));
        // 0xFF is the byte already there, since Programming does not clear memory; a refused write
        // leaves it.
        QCOMPARE(p.radio.memory()[0x0110], uint8_t(0xFF));
        // The corrupted acknowledgement arrives as 0xF9, the bitwise complement of 0x06.
        QCOMPARE(p.Send("END"), QByteArray("END\xF9"));
    }

    void vanishing()
    {
        Programming p;
        p.radio.AddFault(*ParseFaultRule(Fault::Vanish, QStringLiteral("read:0x0030")));
        // A normal 26-byte read before the one that triggers the vanish.
        QCOMPARE(p.Send(ReadFrame(0x0020)).size(), 26);
        const RadioResponse response = p.radio.Receive(ReadFrame(0x0030));
        QVERIFY(response.vanish);
        // The frame that makes the radio vanish is still echoed.
        QCOMPARE(Line(response), ReadFrame(0x0030));
        QVERIFY(p.radio.HasVanished());
        // Once vanished, even PROGRAM yields no output, not even the echo.
        QVERIFY(p.radio.Receive("PROGRAM").output.isEmpty());
    }

    void memoryFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.bin"));
        Memory memory {};
        for (int i = 0; i < kMemorySize; ++i)
            memory[i] = uint8_t(i * 7 + (i >> 8));
        QString error;
        QVERIFY(SaveMemory(path, memory, &error));
        // The target starts with other content, so equality shows the bytes came from the file.
        Memory loaded = FactoryMemory();
        QVERIFY(LoadMemory(path, &loaded, &error));
        QVERIFY(loaded == memory);

        QFile shortFile(dir.filePath(QStringLiteral("short.bin")));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // 100 bytes, far short of a full memory image.
        shortFile.write(QByteArray(100, 1));
        shortFile.close();
        const Memory factory = FactoryMemory();
        loaded = factory;
        QVERIFY(!LoadMemory(shortFile.fileName(), &loaded, &error));
        // The error message reports the file's actual size.
        QVERIFY(error.contains(QLatin1String("100 bytes")));
        QVERIFY(!LoadMemory(dir.filePath(QStringLiteral("missing.bin")), &loaded, &error));
        // Both failed loads left the target exactly as it was.
        QVERIFY(loaded == factory);
    }

    void lineQueuePacing()
    {
        LineQueue line;
        // Each byte takes 1000 time units on the line; Push's second argument is when the bytes
        // were queued.
        line.SetByteTime(1000);
        line.Push("ab", 0);
        // "L" queued at 10000 is due at 11000; "c", queued at 0, waits behind "b" and is due at
        // 3000.
        line.Push("L", 10'000);  // late: does not hold back what comes after it
        line.Push("c", 0);
        QCOMPARE(line.NextDue(), 1000);
        QCOMPARE(line.TakeDue(999), QByteArray());
        QCOMPARE(line.TakeDue(1000), QByteArray("a"));
        // By 3500 "b" (due 2000) and "c" (due 3000) have left, but "L" has not.
        QCOMPARE(line.TakeDue(3500), QByteArray("bc"));
        QCOMPARE(line.NextDue(), 11'000);
        QCOMPARE(line.TakeDue(20'000), QByteArray("L"));
        QVERIFY(line.IsEmpty());
        // After a quiet line, bytes leave one byte time after they were queued.
        line.Push("xy", 50'000);
        // "x" is due at 51000; "y" waits until 52000.
        QCOMPARE(line.TakeDue(51'000), QByteArray("x"));

        // Without SetByteTime, bytes are due at the time they were queued.
        LineQueue unpaced;
        unpaced.Push("now", 5);
        QCOMPARE(unpaced.TakeDue(5), QByteArray("now"));
    }
};

QTEST_GUILESS_MAIN(TestRadioProtocol)
#include "tst_radio_protocol.moc"
