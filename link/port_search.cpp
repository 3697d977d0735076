/*
 * Walks serial settings for CommEngine. SearchCommSetting saves the mode and caption and builds
 * the port list. TryNextCommSetting opens each setting and restarts with "PROGRAM". SearchNextStep
 * answers each reply by sending the identification, moving on, or adopting the setting. Every step
 * shares SearchState and reaches the port through g_engine, so InstallPortSearch must run first.
 * EndCommSettingSearch either reopens the fallback or ends the conversation as failed.
 */
#include "link/port_search.h"

#include "core/code_helpers.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "core/radio_model.h"
#include "link/com_ports.h"
#include "link/comm_engine.h"
#include "link/frames.h"
#include "link/link_state.h"
#include "platform/one_shot_timer.h"
#include "platform/serial_port.h"

namespace zv::link {

PortSearchState SearchState;

namespace {

// When IsVista is nonzero, ports 1 to 16 are tried in order instead of the list from
// GetComPortList.
constexpr int16_t kVistaSearchPorts = 16;

CommEngine* g_engine = nullptr;
// Compared with ConversationCount so that a second search in one conversation ends it;
// InstallPortSearch and ResetPortSearch set it back to -1.
int g_searchedConversation = -1;  // the conversation that had its search

PortSearchState& S()
{
    return SearchState;
}

// The setting string is 9600 baud, no parity, 8 data bits and the given stop bits, e.g.
// "9600,N,8,2". An open port is closed first so that the new setting applies. The error text is
// dropped; only success counts.
bool OpenCommPortBySetting(int16_t port, int16_t handShaking, int16_t stopBits)
{
    platform::SerialPort& serial = g_engine->MSComm1();
    if (serial.IsOpen())
        serial.Close();
    serial.SetRThreshold(1);
    const QString settings = QStringLiteral("9600,N,8,") + QString::number(stopBits);
    QString error;
    return serial.Open(port, settings, handShaking, &error);
}

void SendSearchProgram()
{
    // Only read, write, EMG read and search modes may send; any other mode drops to idle without
    // sending.
    if (CommMode != kModeRead && CommMode != kModeWrite && CommMode != kModeEMGRead && CommMode != kModeSearch) {
        CommMode = kModeIdle;
        CommState = kStateIdle;
        return;
    }
    CommState = kStateHandshake;
    g_engine->SendFrame(ProgramFrame(), kProgramReplyLen, Awaiting::Handshake);
}

void RestartSearchProgram()
{
    // Each setting starts with fresh retry counters, so failures on one setting do not use up
    // another's sends.
    ProgramRetry = kSendsPerStep;
    IdentRetry = kSendsPerStep;
    SendSearchProgram();
}

void RestoreCaption()
{
    if (g_engine->progress.SetCaption)
        g_engine->progress.SetCaption(S().SearchOldCaption);
}

void EndCommSettingSearch()
{
    PortSearchState& s = S();
    // The mode is restored first, so the fallback restart or EndCommunication sees the read or
    // write rather than the search.
    CommMode = s.SearchOldCommMode;
    RestoreCaption();
    if (s.HasFallbackSetting) {
        core::ComPort = s.FallbackPort;
        core::HandShaking = s.FallbackHandShaking;
        core::StopBits = s.FallbackStopBits;
        CommState = kStateHandshake;
        SaveCommSetting();
        // If the fallback port will not open, control falls through to ending as failed, with the
        // fallback already saved.
        if (OpenCommPortBySetting(s.FallbackPort, s.FallbackHandShaking, s.FallbackStopBits)) {
            // Again from "PROGRAM": the identification check then reports the other model.
            ProgramRetry = kSendsPerStep;
            IdentRetry = kSendsPerStep;
            g_engine->SendProgramCommand();
            return;
        }
    }
    g_engine->EndCommunication(false);
}

// The next setting in the search's order; false when the ports have run out.
bool AdvanceSetting()
{
    PortSearchState& s = S();
    // Handshaking 0..3 runs inside stop bits 1..2, which runs inside the ports; values that
    // HandshakingDropsBinaryBytes rejects are skipped. If it rejects 1 and 3: from handshaking 0,
    // stop bits 1 the next is handshaking 2; from handshaking 2, stop bits 2 it is the next port
    // with stop bits 1, handshaking 0.
    do {
        if (++s.TryHandShaking > 3) {
            s.TryHandShaking = 0;
            if (++s.TryStopBits > 2) {
                s.TryStopBits = 1;
                if (++s.SearchPortIndex >= s.SearchPortCount)
                    return false;
                s.TryPort = s.SearchPortList[size_t(s.SearchPortIndex)];
            }
        }
    } while (HandshakingDropsBinaryBytes(s.TryHandShaking));
    return true;
}

void TryNextCommSetting(bool advance)
{
    PortSearchState& s = S();
    // advance is false only for the first setting, which SearchCommSetting has already filled in.
    if (advance && !AdvanceSetting()) {
        EndCommSettingSearch();
        return;
    }
    if (s.SearchPortIndex >= s.SearchPortCount) {
        EndCommSettingSearch();
        return;
    }
    // A port that cannot be opened is skipped with the rest of its settings.
    while (!OpenCommPortBySetting(s.TryPort, s.TryHandShaking, s.TryStopBits)) {
        if (s.SearchPortIndex + 1 >= s.SearchPortCount) {
            EndCommSettingSearch();
            return;
        }
        // The new port starts again from its first setting, stop bits 1 with handshaking 0.
        s.TryPort = s.SearchPortList[size_t(++s.SearchPortIndex)];
        s.TryHandShaking = 0;
        s.TryStopBits = 1;
    }
    RestartSearchProgram();
}

bool IsSearchModelMatch()
{
    g_engine->WaitTimer().Stop();
    PortSearchState& s = S();
    // Models are compared with their padding trimmed. Only the first other model seen becomes the
    // fallback; later ones do not replace it.
    if (core::TrimFixStr(core::RadioModel) == core::TrimFixStr(QString::fromLatin1(core::kDefaultRadioModel)))
        return true;
    if (!s.HasFallbackSetting) {
        s.HasFallbackSetting = true;
        s.FallbackPort = s.TryPort;
        s.FallbackHandShaking = s.TryHandShaking;
        s.FallbackStopBits = s.TryStopBits;
    }
    return false;
}

void SearchNextStep(const QByteArray&)
{
    g_engine->WaitTimer().Stop();
    if (CommMode != kModeSearch)
        return;
    PortSearchState& s = S();
    // Each setting takes two replies, and the buffer is not examined here: the answer to "PROGRAM"
    // leads to the identification, and the identification reply decides.
    if (CommState == kStateHandshake) {
        CommState = kStateIdent;
        g_engine->SendIdentCommand();
        return;
    }
    if (CommState != kStateIdent)
        return;
    if (!IsSearchModelMatch()) {
        TryNextCommSetting(true);
        return;
    }
    // This setting reaches the radio: keep it, and go on as if nothing had happened.
    CommMode = s.SearchOldCommMode;
    CommState = kStateHandshake;
    core::ComPort = s.TryPort;
    core::HandShaking = s.TryHandShaking;
    core::StopBits = s.TryStopBits;
    SaveCommSetting();
    RestoreCaption();
    g_engine->CommNextStep(-1);
}

void SearchCommSetting()
{
    PortSearchState& s = S();
    if (g_searchedConversation == g_engine->ConversationCount()) {
        g_engine->EndCommunication(false);  // searched once already: no second round
        return;
    }
    g_searchedConversation = g_engine->ConversationCount();
    s.SearchOldCommMode = CommMode;
    CommMode = kModeSearch;
    s.HasFallbackSetting = false;
    // Saved so that RestoreCaption puts it back at either end of the search; without a Caption
    // callback an empty text is restored.
    s.SearchOldCaption = g_engine->progress.Caption ? g_engine->progress.Caption() : QString();
    if (g_engine->progress.SetCaption)
        g_engine->progress.SetCaption(SearchCaptionText(core::LangIndex));
    if (g_engine->MSComm1().IsOpen())
        g_engine->MSComm1().Close();

    if (core::IsVista != 0) {
        for (int16_t n = 0; n < kVistaSearchPorts; ++n)
            s.SearchPortList[size_t(n)] = int16_t(n + 1);
        s.SearchPortCount = kVistaSearchPorts;
    } else {
        s.SearchPortCount = GetComPortList(s.SearchPortList);
    }
    s.SearchPortIndex = 0;
    s.TryHandShaking = 0;
    s.TryStopBits = 1;
    if (s.SearchPortCount == 0) {
        EndCommSettingSearch();  // no port to try: the conversation fails
        return;
    }
    s.TryPort = s.SearchPortList[0];
    TryNextCommSetting(false);
}

}  // namespace

QString SearchCaptionText(int langIndex)
{
    if (langIndex == core::kChinese)
        return QString::fromUtf8("正在匹配串口配置，可能需要几分钟，请等待。。。");
    return QStringLiteral("Search for communication setting,please wait for a few minutes...");
}

void SaveCommSetting()
{
    core::WriteMySetupKey(QStringLiteral("comPort"), QString::number(core::ComPort));
    core::WriteMySetupKey(QStringLiteral("Handshaking"), QString::number(core::HandShaking));
    core::WriteMySetupKey(QStringLiteral("StopBit"), QString::number(core::StopBits));
}

void InstallPortSearch(CommEngine& engine)
{
    g_engine = &engine;
    g_searchedConversation = -1;
    engine.search.SearchCommSetting = [] { SearchCommSetting(); };
    engine.search.SearchNextStep = [](const QByteArray& buffer) { SearchNextStep(buffer); };
    engine.search.SendSearchProgram = [] { SendSearchProgram(); };
    engine.search.TryNextCommSetting = [](bool advance) { TryNextCommSetting(advance); };
}

void ResetPortSearch()
{
    SearchState = PortSearchState{};
    g_searchedConversation = -1;
}

}  // namespace zv::link
