// zv614-radio-sim: a simulated ZV-614 radio with its programming cable on a pseudo-terminal.
// Prints the device path on the first line of its output and runs until interrupted or until the
// simulated radio vanishes.

#include "platform/port_names.h"
#include "platform/serial_settings.h"
#include "tools/radio-sim/pty_radio.h"
#include "tools/radio-sim/radio_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <unistd.h>

using namespace zv::sim;

namespace {

// Holds the results of parsing that main still needs. A port of 0 means no COM override, and an
// empty file name means no loading or no saving.
struct Settings {
    int port = 0;
    QString loadFile, saveFile;
    bool pace = false;
    zv::platform::LineSettings line;
    bool verbose = false;
};

QTextStream& Err()
{
    // A single stream on stderr, created on first use and shared by every message.
    static QTextStream stream(stderr);
    return stream;
}

// Accepts decimal or 0x-hex text in 0..255. "0xF0" gives 240, while "256" and "-1" give no value.
std::optional<int> ByteValue(const QString& text)
{
    bool ok = false;
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                : text.toInt(&ok, 10);
    return ok && value >= 0 && value <= 255 ? std::optional<int>(value) : std::nullopt;
}

QString FrameText(const Frame& frame)
{
    // The names are indexed by int(frame.kind), so this list follows the order of FrameKind's
    // values.
    static const char* const names[] = {"PROGRAM", "factory word", "identification", "R", "W", "END"};
    QString text = QLatin1String(names[int(frame.kind)]);
    // Only addressed frames carry an address of 0 or more. A read of 0x120 prints as "R 0x0120".
    if (frame.address >= 0)
        text += QStringLiteral(" 0x%1").arg(frame.address, 4, 16, QLatin1Char('0'));
    return text;
}

// Parses the command line into the radio and the settings; false (after saying why) on a bad option.
bool ParseCommandLine(const QCoreApplication& app, RadioSimulator* radio, Settings* settings)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated ZV-614 radio on a pseudo-terminal. It echoes every byte like the programming cable\n"
        "and answers the programming software from a 16 KB memory. The first line of output is the\n"
        "device to open.\n\n"
        "RULE (for the fault options): KIND[:ADDRESS][@FIRST][*COUNT|*all]; KIND is program, factory,\n"
        "ident, read, write or end; ADDRESS (read and write only) is decimal or 0x-hex; the fault hits\n"
        "the answers to such frames from the FIRST-th (default 1) on, COUNT of them (default 1).\n"
        "Example: --drop read:0x0120 --nak write:0x0100*3 --vanish read:0x2000"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Also make the device the numbered port COM<n> (written into %1).")
                                      .arg(zv::platform::PortOverridesFile()),
                                  QStringLiteral("n"));
    const QCommandLineOption load(QStringLiteral("load"), QStringLiteral("Load the memory (16384 bytes) from file."),
                                  QStringLiteral("file"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Save the memory to file after every session that wrote to it, "
                                                 "and at exit."),
                                  QStringLiteral("file"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model to report (default ZV-614)."),
                                   QStringLiteral("text"));
    const QCommandLineOption band(QStringLiteral("band"), QStringLiteral("Band code byte to report (default 7)."),
                                  QStringLiteral("code"));
    const QCommandLineOption version(QStringLiteral("radio-version"),
                                     QStringLiteral("Version to report (default V200)."), QStringLiteral("text"));
    const QCommandLineOption features(QStringLiteral("features"),
                                      QStringLiteral("Feature bits to report (default 0xF0: 5-tone, 2-tone, DTMF, "
                                                     "fourth feature)."),
                                      QStringLiteral("byte"));
    const QCommandLineOption killed(QStringLiteral("killed"), QStringLiteral("Report the radio killed."));
    const QCommandLineOption stunned(QStringLiteral("stunned"), QStringLiteral("Report the radio stunned."));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Programming password (up to 4 characters) in memory."),
                                      QStringLiteral("text"));
    const QCommandLineOption factoryWord(QStringLiteral("factory-word"),
                                         QStringLiteral("The 7 capital letters that open factory mode "
                                                        "(default %1).")
                                             .arg(QLatin1String(kDefaultFactoryWord)),
                                         QStringLiteral("word"));
    const QCommandLineOption pace(QStringLiteral("pace"), QStringLiteral("Send at the line rate of --line."));
    const QCommandLineOption line(QStringLiteral("line"),
                                  QStringLiteral("Line settings for pacing (default 9600,N,8,1)."),
                                  QStringLiteral("settings"));
    const QCommandLineOption drop(QStringLiteral("drop"), QStringLiteral("Lose the answer on the line."),
                                  QStringLiteral("rule"));
    const QCommandLineOption corrupt(QStringLiteral("corrupt"),
                                     QStringLiteral("Damage the answer (checksum, or first byte)."),
                                     QStringLiteral("rule"));
    const QCommandLineOption nak(QStringLiteral("nak"), QStringLiteral("Refuse the frame with 0x0A."),
                                 QStringLiteral("rule"));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Answer late, by --delay-ms."),
                                   QStringLiteral("rule"));
    const QCommandLineOption delayMs(QStringLiteral("delay-ms"),
                                     QStringLiteral("Delay of --delay in milliseconds (default 500)."),
                                     QStringLiteral("ms"));
    const QCommandLineOption vanish(QStringLiteral("vanish"),
                                    QStringLiteral("Go away (hang up the device) on that frame."),
                                    QStringLiteral("rule"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every frame received."));
    parser.addOptions({port, load, save, model, band, version, features, killed, stunned, password, factoryWord,
                       pace, line, drop, corrupt, nak, delay, delayMs, vanish, verbose});
    // QCommandLineParser::process itself handles --help and unknown options, and it ends the
    // program in those cases.
    parser.process(app);

    // Prints the reason with the program name and returns false, so that each check can end with
    // return fail(...).
    auto fail = [](const QString& text) {
        Err() << "zv614-radio-sim: " << text << Qt::endl;
        return false;
    };
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
    if (parser.isSet(port)) {
        bool ok = false;
        settings->port = parser.value(port).toInt(&ok);
        if (!ok || settings->port < 1 || settings->port > zv::platform::kMaxPortNumber)
            return fail(QStringLiteral("--port takes a number 1..%1").arg(zv::platform::kMaxPortNumber));
    }
    settings->loadFile = parser.value(load);
    settings->saveFile = parser.value(save);
    // The file is loaded before the identity and password options are applied, so a --password
    // given with --load is applied after the file's contents.
    if (!settings->loadFile.isEmpty()) {
        QString error;
        if (!LoadMemory(settings->loadFile, &radio->memory(), &error))
            return fail(error);
    }
    RadioIdentity& identity = radio->identity();
    if (parser.isSet(model))
        identity.model = parser.value(model).toLatin1();
    if (parser.isSet(band)) {
        const std::optional<int> value = ByteValue(parser.value(band));
        if (!value)
            return fail(QStringLiteral("--band takes a byte value"));
        identity.bandCode = uint8_t(*value);
    }
    if (parser.isSet(version))
        identity.version = parser.value(version).toLatin1();
    if (parser.isSet(features)) {
        const std::optional<int> value = ByteValue(parser.value(features));
        if (!value)
            return fail(QStringLiteral("--features takes a byte value"));
        identity.features = uint8_t(*value);
    }
    // Both flags are always assigned, so a radio is reported as neither killed nor stunned unless
    // an option says so.
    identity.killed = parser.isSet(killed);
    identity.stunned = parser.isSet(stunned);
    if (parser.isSet(password)) {
        // The limit of 4 applies to the Latin-1 bytes that SetPassword receives.
        if (parser.value(password).toLatin1().size() > 4)
            return fail(QStringLiteral("--password takes at most 4 characters"));
        radio->SetPassword(parser.value(password).toLatin1());
    }
    if (parser.isSet(factoryWord)) {
        const QByteArray word = parser.value(factoryWord).toLatin1();
        if (!IsValidFactoryWord(word))
            return fail(QStringLiteral("--factory-word takes 7 capital letters, not PROGRAM, not starting "
                                       "with R or W"));
        radio->SetFactoryWord(word);
    }
    settings->pace = parser.isSet(pace);
    if (parser.isSet(line)) {
        const auto parsed = zv::platform::ParseLineSettings(parser.value(line));
        if (!parsed)
            return fail(QStringLiteral("--line takes settings such as 9600,N,8,1"));
        settings->line = *parsed;
    }
    // Rules are added option by option in this order, and within an option in command-line order.
    // Because Take returns the first rule that hits, a --drop rule wins over a --nak rule for the
    // same answer.
    const std::pair<const QCommandLineOption*, Fault> faults[] = {
        {&drop, Fault::Drop}, {&corrupt, Fault::Corrupt}, {&nak, Fault::Nak},
        {&delay, Fault::Delay}, {&vanish, Fault::Vanish}};
    for (const auto& [option, fault] : faults) {
        for (const QString& text : parser.values(*option)) {
            const std::optional<FaultRule> rule = ParseFaultRule(fault, text);
            if (!rule)
                return fail(QStringLiteral("--%1: bad rule \"%2\"").arg(option->names().first(), text));
            radio->AddFault(*rule);
        }
    }
    // The parser has already collected every option, so --delay-ms applies no matter where it
    // appears relative to the --delay rules.
    if (parser.isSet(delayMs)) {
        bool ok = false;
        const int ms = parser.value(delayMs).toInt(&ok);
        if (!ok || ms < 0)
            return fail(QStringLiteral("--delay-ms takes a number of milliseconds"));
        radio->SetDelayMs(ms);
    }
    settings->verbose = parser.isSet(verbose);
    return true;
}

// SIGINT and SIGTERM end the event loop through a pipe, so that the memory is saved and the port
// override removed on the way out.
int g_signalPipe[2] = {-1, -1};

// The handler only writes one byte to the pipe, since write may be called from a signal handler.
// Quitting happens later, in the event loop. The byte's value does not matter.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

void QuitOnSignals(QCoreApplication* app)
{
    // If the pipe cannot be made, no handlers are installed, and SIGINT and SIGTERM keep their
    // default action of ending the process without saving.
    if (::pipe(g_signalPipe) != 0)
        return;
    // The notifier belongs to app and watches the pipe's read end. Its first activation quits the
    // loop, so the byte is never read back.
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, &QCoreApplication::quit);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void SaveIfWritten(RadioSimulator* radio, const QString& file)
{
    // Nothing is saved without --save, or when no write has happened since the last save.
    if (file.isEmpty() || !radio->MemoryWritten())
        return;
    QString error;
    // The written flag is cleared only after a successful save, so a failed save is tried again at
    // the next End frame or at exit.
    if (SaveMemory(file, radio->memory(), &error))
        radio->ClearMemoryWritten();
    else
        Err() << "zv614-radio-sim: " << error << Qt::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zv614-radio-sim"));
    RadioSimulator radio;
    Settings settings;
    // A bad command line exits with 2. Failures to start the device or to write the port override
    // exit with 1.
    if (!ParseCommandLine(app, &radio, &settings))
        return 2;

    PtyRadio pty(&radio);
    QString error;
    if (!pty.Start(&error)) {
        Err() << "zv614-radio-sim: " << error << Qt::endl;
        return 1;
    }
    // Without --pace the line queue stays unpaced. With it, the byte time comes from the --line
    // rate and its bits per byte.
    if (settings.pace)
        pty.SetPacing(settings.line.baudRate, zv::platform::BitsPerByte(settings.line));
    // The override is written only after Start, so that DevicePath names a device that already
    // exists.
    if (settings.port > 0 && !zv::platform::SetPortOverride(settings.port, pty.DevicePath())) {
        Err() << "zv614-radio-sim: cannot write " << zv::platform::PortOverridesFile() << Qt::endl;
        return 1;
    }

    QObject::connect(&pty, &PtyRadio::FrameReceived, &app, [&](const Frame& frame) {
        if (settings.verbose)
            Err() << FrameText(frame) << Qt::endl;
        // An End frame closes a programming session. Saving here gives the "after every session
        // that wrote to it" promised by --save.
        if (frame.kind == FrameKind::End)
            SaveIfWritten(&radio, settings.saveFile);
    });
    // After the loop ends, the code after app.exec still saves the memory and removes the
    // override.
    QObject::connect(&pty, &PtyRadio::Vanished, &app, [&] {
        Err() << "zv614-radio-sim: the radio vanished" << Qt::endl;
        app.quit();
    });
    QuitOnSignals(&app);

    QTextStream out(stdout);
    // Qt::endl flushes, so a script reading stdout gets the device path on the first line at once.
    out << pty.DevicePath() << Qt::endl;
    if (settings.port > 0)
        Err() << "zv614-radio-sim: COM" << settings.port << " is " << pty.DevicePath() << Qt::endl;

    const int status = app.exec();
    // Saves memory written after the last End frame, for example when a session was interrupted by
    // a signal or by the radio vanishing.
    SaveIfWritten(&radio, settings.saveFile);
    // The override would point at a device that no longer exists: take it back if it is still ours.
    if (settings.port > 0 && zv::platform::PortOverrides().value(settings.port) == pty.DevicePath())
        zv::platform::SetPortOverride(settings.port, QString());
    return status;
}
