#pragma once
// A conversation engine on a fake port and a fake timer, with a scripted radio at the other end.

#include "core/band.h"
#include "core/data_file.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "core/records/radio_data.h"
#include "link/comm_engine.h"
#include "link/frames.h"
#include "link/image/comm_data.h"
#include "link/link_state.h"
#include "support/fake_one_shot_timer.h"
#include "support/fake_serial_port.h"
#include "support/test_home.h"

#include <QByteArrayList>
#include <functional>
#include <optional>

namespace zv::test {

// The radio's side of the protocol over a 16 KB memory: what it answers to each frame (the
// cable's echo not included). A test can change or drop any answer with `tamper`.
struct ScriptedRadio {
    link::Image memory{};
    QByteArray model = "ZV-614";
    QByteArray version = "V200";
    uint8_t band = 7;
    uint8_t features = 0;
    uint8_t status = 0;
    QList<int> written;  // block addresses written, in order
    // Gets the frame and the radio's answer; returns the answer to give, or nothing for silence.
    std::function<std::optional<QByteArray>(const QByteArray& frame, const QByteArray& answer)> tamper;

    static QByteArray Ident(const QByteArray& model, const QByteArray& version, uint8_t band, uint8_t features,
                            uint8_t status)
    {
        QByteArray ident("I");
        ident.append(model.left(7).leftJustified(7, '\0'));
        ident.append(char(band));
        ident.append(version.left(4).leftJustified(4, '\0'));
        ident.append(char(features));
        ident.append(char(status));
        ident.append(char(0x06));
        return ident;
    }

    static QByteArray DataReply(int address, const QByteArray& data)
    {
        return link::WriteFrame(address, data);  // the radio answers a read in the write frame's shape
    }

    QByteArray Block(int address) const
    {
        return QByteArray(reinterpret_cast<const char*>(memory.data()) + address, 16);
    }

    std::optional<QByteArray> Answer(const QByteArray& frame)
    {
        QByteArray answer;
        if (frame == "PROGRAM") {
            answer = QByteArray("ZV\x06");
        } else if (frame == QByteArray(1, '\x02')) {
            answer = Ident(model, version, band, features, status);
        } else if (frame.size() == 4 && frame[0] == 'R') {
            const int address = uint8_t(frame[1]) * 256 + uint8_t(frame[2]);
            answer = DataReply(address, Block(address));
        } else if (frame.size() == 22 && frame[0] == 'W') {
            const int address = uint8_t(frame[1]) * 256 + uint8_t(frame[2]);
            written.append(address);
            for (int i = 0; i < 16; ++i)
                memory[size_t(address + i)] = uint8_t(frame[4 + i]);
            answer = QByteArray(1, '\x06');
        } else if (frame == "END") {
            answer = QByteArray(1, '\x06');
        }
        if (tamper)
            return tamper(frame, answer);
        return answer;
    }
};

// A frame as the engine sends it, for comparisons.
inline QByteArray ReadOf(int address)
{
    return link::ReadFrame(address, 16);
}

inline bool IsReadOf(const QByteArray& frame, int address)
{
    return frame == ReadOf(address);
}

inline bool IsWriteOf(const QByteArray& frame, int address)
{
    return frame.size() == 22 && frame[0] == 'W' && uint8_t(frame[1]) * 256 + uint8_t(frame[2]) == address;
}

struct EngineFixture {
    TestHome home;
    FakeSerialPort port;
    FakeOneShotTimer timer;
    link::CommEngine engine{port, timer};
    QList<int> progressValues;
    bool progressVisible = true;
    int progressUnloads = 0;
    int passWordDialogs = 0;
    int emgViewers = 0;

    EngineFixture()
    {
        core::ResetLanguage();
        core::ResetProgramSettings();
        core::ResetRadioModel();
        core::ResetBand();
        core::ResetRecords();
        core::ResetDataFile();
        core::InitMsgText();
        link::ResetLinkState();
        link::ResetCommData();
        engine.progress.IsVisible = [this] { return progressVisible; };
        engine.progress.SetProgressValue = [this](int32_t v) { progressValues.append(v); };
        engine.progress.Unload = [this] { ++progressUnloads; };
        engine.dialogs.ShowEMG = [this] { ++emgViewers; };
    }

    // As the main window's commands start a conversation: mode, port, fresh image, first frame.
    bool Start(int32_t mode)
    {
        link::CommMode = mode;
        if (!engine.OpenCommPort()) {
            link::CommMode = link::kModeIdle;
            return false;
        }
        link::InitCommData();
        if (mode == link::kModeEMGRead)
            engine.SendProgramCommand();
        else
            engine.SendOpeningFrame();
        return true;
    }

    // The radio answers every frame until it stays silent; returns the frame it left unanswered
    // (empty when the conversation ended).
    QByteArray AnswerUntilSilent(ScriptedRadio& radio, int maxFrames = 5000)
    {
        for (int n = 0; n < maxFrames && link::CommMode != link::kModeIdle; ++n) {
            const qsizetype before = port.sent.size();
            const QByteArray frame = port.LastSent();
            const auto answer = radio.Answer(frame);
            if (!answer)
                return frame;
            port.Answer(*answer);
            if (port.sent.size() == before)
                return frame;  // the answer was not taken
        }
        return QByteArray();
    }

    // The whole conversation: the radio answers, the timer fires where it stays silent.
    // False when the conversation hangs: no frame outstanding, no timer running, not ended.
    bool Run(ScriptedRadio& radio, int maxSteps = 20000)
    {
        for (int n = 0; n < maxSteps && link::CommMode != link::kModeIdle; ++n) {
            AnswerUntilSilent(radio);
            if (link::CommMode != link::kModeIdle && !timer.Fire())
                return false;
        }
        return link::CommMode == link::kModeIdle;
    }

    QString Text(int id) const { return core::GetLangText(id); }
};

}  // namespace zv::test
