/*
 * Shows the start picture for the current language in a frameless splash window. When the 2000 ms
 * timer fires or the picture is clicked, it closes and calls the callback given to the
 * constructor. Form_Load must run first to load the picture and start the timer.
 */
#include "ui/main/frm_splash.h"

#include "core/language.h"
#include "platform/program_folder.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace zv::ui {

FrmSplash::FrmSplash(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_showMainWindow(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    // The filter sends the label's mouse release to eventFilter, which ends the splash.
    picLogo->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picLogo);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &FrmSplash::Finish);
}

void FrmSplash::Form_Load()
{
    const QString picture = core::LangIndex == core::kChinese ? QStringLiteral("StartC.jpg") : QStringLiteral("StartE.jpg");
    picLogo->setPixmap(QPixmap(platform::ProgramPath(picture)));
    Timer1->start();
}

void FrmSplash::Finish()
{
    // m_finished makes a click and a tick together open the main window only once.
    if (m_finished)
        return;
    m_finished = true;
    Timer1->stop();
    close();
    if (m_showMainWindow)
        m_showMainWindow();
}

bool FrmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picLogo && event->type() == QEvent::MouseButtonRelease) {
        Finish();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zv::ui
