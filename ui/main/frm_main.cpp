#include "ui/main/frm_main.h"

#include "core/forms/apply_form_language.h"
#include "core/forms/frm_language.h"
#include "core/main_window_calls.h"
#include "core/program_settings.h"
#include "platform/forms/form_controls.h"
#include "platform/forms/modal.h"
#include "platform/msgbox.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace zv::ui {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(640, 480);

    // Menu captions hold their text IDs until the language is applied.
    QMenu* file = menuBar()->addMenu(QStringLiteral("1000"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("1006"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    QMenu* set = menuBar()->addMenu(QStringLiteral("1030"));
    set->setObjectName(QStringLiteral("MnuSet"));
    QAction* language = set->addAction(QStringLiteral("1032"), this, [] {
        core::FrmLanguage dialog;
        platform::ShowModal(dialog);
    });
    language->setObjectName(QStringLiteral("MnuSetLanguage"));

    core::MainWindow().Form_ReLoad = [this] { Form_ReLoad(); };
    core::ApplyFormLanguage(this);
    setWindowTitle(QString::fromLatin1(platform::kAppTitle));
}

FrmMain::~FrmMain()
{
    Form_Unload();
}

void FrmMain::Form_ReLoad()
{
    core::ApplyFormLanguage(this);
    setWindowTitle(QString::fromLatin1(platform::kAppTitle));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void FrmMain::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    core::MainWindow() = core::MainWindowCalls();
    core::WriteFeatureFlags();
}

}  // namespace zv::ui
