// A dealer's long session in one process: the program started as main() starts it, offscreen,
// driven as a user drives it (menu commands, keys, its own message boxes, file and print dialogs),
// against two simulated radios in processes of their own (build/zv614-radio-sim, unpaced): one that
// answers, and one whose cable echoes but whose radio never answers. Each journey is repeated:
//   page keys       10 Page Down, then 10 Page Up in the channel grid
//   read + write    Program > Read from Radio, then Program > Write to Radio
//   open + save as  File > Open of a data file pair, then File > Save As over another pair
//   dialogs         every dialog the main window opens, shown and closed with Esc (or its Cancel)
//   report          File > Print, every section, to a PDF file
//   no radio        Program > Read from Radio with no radio answering, through the port search
// After each cycle it gives the allocator's free memory back to the system and samples the process's
// resident memory. Per journey it prints the slope of the least-squares line through the samples
// after a warm-up of the first quarter (goal: under 10 KB a cycle), and the open files and threads
// after the first and the last cycle (goal: the same; Qt's pooled worker threads, which come and go
// with the clock, are shown apart).
//
//     bench_long_session [cycles] [journey...]     journeys by the names above, all when none
//
// With ZV_BENCH_VERBOSE set, it names every window it answers on standard error.
#include "app/application_setup.h"
#include "app/hook_wiring.h"
#include "bench/bench_support.h"
#include "core/startup.h"
#include "link/forms/frm_progress.h"
#include "link/link_state.h"
#include "platform/port_names.h"
#include "print/frm_print_list.h"
#include "tests/support/process_usage.h"
#include "ui/main/channel_grid.h"
#include "ui/main/frm_main.h"
#include "ui/main/grid_columns.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <functional>
#include <memory>
#include <vector>

using namespace zv;

namespace {

constexpr int kDefaultCycles = 40;
constexpr int kWarmUpShare = 4;  // the first quarter of the cycles fills the caches: left out of the slope
constexpr int kGoodPort = 7;
constexpr double kSlopeGoalKB = 10;
constexpr int kPageKeys = 10;

// Runs the event loop until nothing is left to do: paints, deferred deletes, queued calls.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// A simulated radio in a process of its own, on a pseudo-terminal.
class RadioProcess {
public:
    // Starts build/zv614-radio-sim with the arguments; the device it runs on, "" when it did not start.
    QString Start(const QStringList& arguments)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/../zv614-radio-sim"));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return {};
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine() && waited.elapsed() < 5000)
            m_process.waitForReadyRead(100);
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~RadioProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

// The user at the keyboard: whatever modal window comes up, it answers as the journey needs.
//   message box       Cancel where it offers Retry; No where it offers Yes, No and Cancel (the
//                     question whether to save first); Yes where it offers Yes and No (replace a
//                     file); else OK
//   file dialog       the journey's file to open or to save as
//   section chooser   Select all, then OK; or its Cancel in the dialogs journey
//   print dialog      "Print to File (PDF)" into the journey's PDF file
//   any other dialog  Esc
// The progress dialog of a read or write is left alone. A window that stays up is answered again
// after half a second.
class User : public QObject {
public:
    QString openPath, savePath, pdfPath;
    bool printSections = false;
    int answered = 0;

    User()
    {
        m_look.setInterval(2);
        connect(&m_look, &QTimer::timeout, this, &User::Look);
        m_look.start();
        qApp->installEventFilter(this);
    }

protected:
    // A window shown is a new window to answer, also when the program shows the same one again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            m_last = nullptr;
        return false;
    }

private:
    void Look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<link::FrmProgress*>(modal))
            return;
        if (modal == m_last && m_since.elapsed() < 500)
            return;
        m_last = modal;
        m_since.restart();
        // Answered from the event loop, not from this timer: an answer may open a window of its
        // own, whose loop must find this timer free to answer that one too.
        QMetaObject::invokeMethod(this, [this, target = QPointer<QWidget>(modal)] {
            if (target)
                Answer(target);
        }, Qt::QueuedConnection);
    }

    void Answer(QWidget* window)
    {
        ++answered;
        if (m_verbose) {
            const auto* box = qobject_cast<QMessageBox*>(window);
            std::fprintf(stderr, "  answers %s: %s\n", window->metaObject()->className(),
                         qPrintable(box ? box->text() : window->windowTitle()));
        }
        if (auto* box = qobject_cast<QMessageBox*>(window))
            return AnswerBox(box);
        if (auto* files = qobject_cast<QFileDialog*>(window)) {
            // The path typed into the file name box, then the dialog's own Open or Save button.
            const QString path = files->acceptMode() == QFileDialog::AcceptOpen ? openPath : savePath;
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog*>(files)->accept();
            return;
        }
        if (auto* chooser = qobject_cast<print::FrmPrintList*>(window)) {
            if (!printSections)
                return chooser->Command2->click();
            chooser->CommandSelAll->click();
            return chooser->Command1->click();
        }
        if (auto* printDialog = qobject_cast<QPrintDialog*>(window)) {
            if (auto* name = printDialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                name->setText(pdfPath);
            printDialog->printer()->setOutputFileName(pdfPath);
            printDialog->accept();
            return;
        }
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        PressKey(focus, Qt::Key_Escape);
    }

    static void AnswerBox(QMessageBox* box)
    {
        const QMessageBox::StandardButtons offered = box->standardButtons();
        QMessageBox::StandardButton answer = QMessageBox::Ok;
        if (offered & QMessageBox::Retry)
            answer = QMessageBox::Cancel;
        else if ((offered & QMessageBox::Yes) && (offered & QMessageBox::Cancel))
            answer = QMessageBox::No;
        else if (offered & QMessageBox::Yes)
            answer = QMessageBox::Yes;
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->reject();
    }

    QTimer m_look;
    const bool m_verbose = qEnvironmentVariableIsSet("ZV_BENCH_VERBOSE");
    QPointer<QWidget> m_last;
    QElapsedTimer m_since;
};

struct Journey {
    const char* name;
    std::function<void()> cycle;
};

struct Result {
    double slopeKB = 0;
    double msPerCycle = 0;
    test::ProcessUsage first, last;
    bool met = false;
};

// The slope of the least-squares line through the samples from warmUp on, in KB a cycle.
double SlopeKB(const std::vector<qint64>& samples, int warmUp)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = size_t(warmUp); i < samples.size(); ++i) {
        const double x = double(i), y = double(samples[i]) / 1024;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double denominator = n * sxx - sx * sx;
    return denominator > 0 ? (n * sxy - sx * sy) / denominator : 0;
}

Result Run(const Journey& journey, int cycles)
{
    Result result;
    std::vector<qint64> samples;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < cycles; ++i) {
        journey.cycle();
        Settle();
        // Freed memory back to the system first, so that what stays resident is what the program
        // still holds, not where the allocator happened to leave its free blocks.
        malloc_trim(0);
        const test::ProcessUsage usage = test::CurrentProcessUsage();
        samples.push_back(usage.residentBytes);
        if (i == 0)
            result.first = usage;
        result.last = usage;
    }
    result.msPerCycle = double(timer.elapsed()) / cycles;
    result.slopeKB = SlopeKB(samples, cycles / kWarmUpShare);
    result.met = result.slopeKB < kSlopeGoalKB && result.first.openFiles == result.last.openFiles &&
                 result.first.threads == result.last.threads;
    return result;
}

bool CopyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

ui::FrmMain* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ui::FrmMain*>(w))
            return window;
    return nullptr;
}

// Waits until a conversation that runs on its own (the embedded information's read) has ended
// and its viewer has been closed.
void WaitForLinkIdle()
{
    QElapsedTimer waited;
    waited.start();
    while ((link::CommMode != link::kModeIdle || QApplication::activeModalWidget()) && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The offscreen platform notes on every dialog that it cannot pass on size hints; nothing else is
// left out.
QtMessageHandler standardMessages = nullptr;

void QuietSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        standardMessages(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    // The program folder and the user's settings in a folder of the benchmark's own; the language
    // and band files copied from the build.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    bench::UseOffscreenByDefault();
    standardMessages = qInstallMessageHandler(QuietSizeHintNotes);
    QApplication app(argc, argv);
    app::PrepareApplication(app);
    const QString build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    const QString folder = home.path() + QStringLiteral("/program");
    if (!CopyFolder(build + QStringLiteral("/language"), folder + QStringLiteral("/language")) ||
        !CopyFolder(build + QStringLiteral("/Init"), folder + QStringLiteral("/Init"))) {
        std::fprintf(stderr, "cannot copy the program's files from %s\n", qPrintable(build));
        return 2;
    }
    QFile setup(folder + QStringLiteral("/language/mysetup.ini"));
    if (!setup.open(QIODevice::WriteOnly) ||
        setup.write(QStringLiteral("[language]\r\nIsFirstRun=0\r\ncomPort=%1\r\nHandshaking=0\r\nStopBit=1\r\n")
                        .arg(kGoodPort)
                        .toLatin1()) < 0)
        return 2;
    setup.close();
    qputenv("ZV614_HOME", folder.toLocal8Bit());

    QStringList args = QApplication::arguments().mid(1);
    int cycles = kDefaultCycles;
    if (!args.isEmpty() && args.front().toInt() > 0)
        cycles = args.takeFirst().toInt();

    RadioProcess goodRadio, muteRadio;
    const QString goodDevice = goodRadio.Start({QStringLiteral("--load"), build + QStringLiteral("/radio-sim-sample.bin")});
    const QString muteDevice = muteRadio.Start({QStringLiteral("--drop"), QStringLiteral("program*all")});
    if (goodDevice.isEmpty() || muteDevice.isEmpty() || !platform::SetPortOverride(kGoodPort, goodDevice)) {
        std::fprintf(stderr, "the simulated radios did not start\n");
        return 2;
    }

    User user;
    if (!core::Main(app::WireHooks())) {
        std::fprintf(stderr, "the program did not start\n");
        return 2;
    }
    ui::FrmMain* window = MainWindow();
    if (!window)
        return 2;
    Settle();
    window->mnuProRead_Click();  // the radio's data and its signalling features, once
    Settle();

    const QString pairA = home.path() + QStringLiteral("/a.dat");
    const QString pairB = home.path() + QStringLiteral("/b.dat");
    user.openPath = pairA;
    user.savePath = pairA;
    window->mnuFileSaveAs_Click();
    user.savePath = pairB;
    user.pdfPath = home.path() + QStringLiteral("/report.pdf");

    // Every dialog the main window opens from its menus, in menu order; the channel dialog from the
    // ">>" cell of the first row.
    const std::vector<void (ui::FrmMain::*)()> dialogs = {
        &ui::FrmMain::MnuModelInfo_Click,  &ui::FrmMain::mnuEditCH_Click,     &ui::FrmMain::MnuViewSetMode_Click,
        &ui::FrmMain::MnuViewDTMF_Click,   &ui::FrmMain::MnuView2Tone_Click,  &ui::FrmMain::MnuView5Tone_Click,
        &ui::FrmMain::MnuViewScan_Click,   &ui::FrmMain::MnuViewAlert_Click,  &ui::FrmMain::MnuCommBook_Click,
        &ui::FrmMain::MnuEMg_Click,        &ui::FrmMain::MnuCHBatch_Click,    &ui::FrmMain::MnuSetCom_Click,
        &ui::FrmMain::MnuSetLanguage_Click, &ui::FrmMain::MnuProPassWord_Click, &ui::FrmMain::mnuFilePrint_Click,
        &ui::FrmMain::MnuHelpAbout_Click,
    };
    const QModelIndex dialogCell = window->MSFlexGrid1->model()->index(0, ui::kDialogColumn - 1);

    const std::vector<Journey> journeys = {
        {"page keys",
         [&] {
             for (int key : {Qt::Key_PageDown, Qt::Key_PageUp})
                 for (int i = 0; i < kPageKeys; ++i) {
                     PressKey(window->MSFlexGrid1, key);
                     Settle();
                 }
         }},
        {"read + write",
         [&] {
             window->mnuProRead_Click();
             Settle();
             window->MnuProWrite_Click();
         }},
        {"open + save as",
         [&] {
             window->mnuFileOpen_Click();
             Settle();
             window->mnuFileSaveAs_Click();
         }},
        {"dialogs",
         [&] {
             for (auto command : dialogs) {
                 window->MSFlexGrid1->setCurrentIndex(dialogCell);
                 (window->*command)();
                 WaitForLinkIdle();
                 Settle();
             }
         }},
        {"report",
         [&] {
             user.printSections = true;
             window->mnuFilePrint_Click();
             user.printSections = false;
         }},
        {"no radio",
         [&] {
             platform::SetPortOverride(kGoodPort, muteDevice);
             window->mnuProRead_Click();
             platform::SetPortOverride(kGoodPort, goodDevice);
         }},
    };

    std::printf("Memory of a long session, %d cycles a journey: resident memory's slope after the warm-up\n"
                "(goal: under %.0f KB a cycle), open files and threads after the first and the last cycle\n"
                "(goal: the same)\n",
                cycles, kSlopeGoalKB);
    bool allMet = true;
    for (const Journey& journey : journeys) {
        if (!args.isEmpty() && !args.contains(QString::fromLatin1(journey.name)))
            continue;
        const Result r = Run(journey, cycles);
        allMet = allMet && r.met;
        std::printf("  %-15s %7.1f KB/cycle  %6.1f MB -> %6.1f MB  files %d -> %d  threads %d -> %d"
                    " (pooled %d -> %d)  %6.0f ms/cycle  %s\n",
                    journey.name, r.slopeKB, double(r.first.residentBytes) / (1024 * 1024),
                    double(r.last.residentBytes) / (1024 * 1024), r.first.openFiles, r.last.openFiles,
                    r.first.threads, r.last.threads, r.first.pooledThreads, r.last.pooledThreads, r.msPerCycle,
                    r.met ? "goal met" : "goal missed");
        if (r.first.openFiles != r.last.openFiles)
            std::printf("    open files now: %s\n", qPrintable(test::OpenFileNames().join(QStringLiteral(", "))));
        if (r.first.threads != r.last.threads)
            std::printf("    threads now: %s\n", qPrintable(test::ThreadNames().join(QStringLiteral(", "))));
        std::fflush(stdout);
    }
    std::printf("  (%d windows answered)\n", user.answered);
    window->close();
    Settle();
    platform::SetPortOverride(kGoodPort, QString());
    return allMet ? 0 : 1;
}
