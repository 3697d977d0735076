// A dealer opens the same dialogs all day: an opening must leave nothing behind once the dialog is
// closed. The dialogs whose grids have colours of their own and the file dialog are each opened,
// painted and closed a hundred times after a warm-up, and the memory the program holds compared.
#include "platform/forms/file_dialog.h"
#include "support/new_data.h"
#include "support/process_usage.h"
#include "support/test_home.h"
#include "ui/channels/frm_commu_book.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/settings/frm_two_tone.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace zv;

namespace {

constexpr int kWarmUpOpenings = 20;
constexpr int kOpenings = 100;
constexpr qint64 kMostGrowth = 256 * 1024;

// Shows a dialog, paints it whole as the screen shows it, and closes it.
template <typename T>
void OpenAndClose()
{
    T dialog;
    dialog.show();
    dialog.grab();
    dialog.close();
}

// A modal window the program shows itself: painted whole, then cancelled, as a user does with Esc.
void CloseModalOnceShown()
{
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->grab();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
}

const std::vector<std::pair<const char*, std::function<void()>>>& Openings()
{
    static const std::vector<std::pair<const char*, std::function<void()>>> openings = {
        {"5-tone dialog", OpenAndClose<fivetone::Frm5Tone>},
        {"2-tone dialog", OpenAndClose<ui::Frm2Tone>},
        {"communication book", OpenAndClose<ui::FrmCommuBook>},
        {"file dialog",
         [] {
             CloseModalOnceShown();
             platform::RunFileDialog(nullptr, {true, QString(), QStringLiteral("Data (*.dat)"), QString(), QString()});
         }},
    };
    return openings;
}

}  // namespace

class TestDialogOpeningsMemory : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void openingsHoldNoMemory_data()
    {
        QTest::addColumn<int>("opening");
        for (int i = 0; i < int(Openings().size()); ++i)
            QTest::newRow(Openings()[size_t(i)].first) << i;
    }
    void openingsHoldNoMemory()
    {
        QFETCH(int, opening);
        test::StartWithNewData(core::kEnglish);
        const std::function<void()> open = [&] {
            Openings()[size_t(opening)].second();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        for (int i = 0; i < kWarmUpOpenings; ++i)
            open();
        const qint64 before = test::LiveHeapBytes();
        for (int i = 0; i < kOpenings; ++i)
            open();
        const qint64 growth = test::LiveHeapBytes() - before;
        QVERIFY2(growth <= kMostGrowth, qPrintable(QStringLiteral("%1 openings held %2 KB more")
                                                         .arg(kOpenings)
                                                         .arg(growth / 1024)));
    }
};

QTEST_MAIN(TestDialogOpeningsMemory)
#include "tst_dialog_openings_memory.moc"
