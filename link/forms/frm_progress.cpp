/*
 * Shows the progress of a read or write. The constructor hands the engine callbacks into this
 * dialog through engine.progress, and the destructor replaces them with an empty ProgressView.
 * Form_Load sets the captions and 0 %, then sends the opening frame. The engine may call Unload
 * from inside that call. Unload sets m_unloaded and closes the dialog, and until then closeEvent
 * and reject refuse to close it. ShowCommProgressDialog shows the dialog only if the load left it
 * running in read or write mode.
 */
#include "link/forms/frm_progress.h"

#include "core/lang_tables.h"
#include "core/language.h"
#include "link/comm_engine.h"
#include "link/link_state.h"
#include "platform/forms/modal.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zv::link {

FrmProgress::FrmProgress(CommEngine& engine, QWidget* parent) : QDialog(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("FrmProgress"));
    // Leaving out Qt::WindowCloseButtonHint removes the close box while keeping a title bar for
    // the caption.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no close box
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(300);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("0%"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    // JustSize: the label ends 10 twips left of the percentage.
    auto* row = new QHBoxLayout;
    row->setSpacing(platform::TwipsToPixels(10));
    row->addStretch();
    row->addWidget(Label1);
    row->addWidget(Label2);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(ProgressBar1);

    // The engine reaches this dialog only through these callbacks, which capture this.
    m_engine.progress.IsVisible = [this] { return isVisible(); };
    m_engine.progress.SetProgressValue = [this](int32_t value) { SetProgressValue(value); };
    m_engine.progress.Unload = [this] { Unload(); };
    m_engine.progress.Caption = [this] { return windowTitle(); };
    m_engine.progress.SetCaption = [this](const QString& caption) { setWindowTitle(caption); };
}

FrmProgress::~FrmProgress()
{
    // Drops the callbacks that capture this, so the engine keeps none that point to a destroyed
    // dialog.
    m_engine.progress = ProgressView{};
}

void FrmProgress::SetProgressValue(int32_t rValue)
{
    ProgressBar1->setValue(rValue);
    // The bar and the label show the same number: 37 gives "37%".
    Label2->setText(QString::number(rValue) + QLatin1Char('%'));
}

void FrmProgress::Form_Load()
{
    ChangShowByLanguage();
    SetProgressValue(0);
    // Must come after the captions and 0 %, because the engine may update progress or call Unload
    // from inside this call.
    m_engine.SendOpeningFrame();
}

void FrmProgress::ChangShowByLanguage()
{
    // Any mode other than write gets the read title, which keeps the index of ProgressTitleText at
    // one of two values.
    const int mode = CommMode == kModeWrite ? kModeWrite : kModeRead;
    setWindowTitle(core::ProgressTitleText[mode][core::LangIndex]);
    Label1->setText(core::ProgressLabelText[core::LangIndex]);
}

void FrmProgress::Unload()
{
    m_unloaded = true;
    // Also works before the dialog is shown: done only records the result, and m_unloaded tells
    // ShowCommProgressDialog not to show it.
    done(QDialog::Rejected);
}

void FrmProgress::closeEvent(QCloseEvent* event)
{
    // The conversation goes on until the engine ends it; only that closes the window.
    if (m_unloaded)
        event->accept();
    else
        event->ignore();
}

void FrmProgress::reject()
{
    if (m_unloaded)
        QDialog::reject();  // Esc does nothing while the conversation runs
}

void ShowCommProgressDialog(CommEngine& engine, QWidget* parent)
{
    // The dialog lives on the stack for the whole conversation, so its destructor clears the
    // engine's callbacks when the call returns.
    FrmProgress dialog(engine, parent);
    dialog.Form_Load();
    // Shown only while its conversation runs: the load may already have ended it.
    if (!dialog.IsUnloaded() && (CommMode == kModeRead || CommMode == kModeWrite))
        platform::ShowModal(dialog);
}

}  // namespace zv::link
