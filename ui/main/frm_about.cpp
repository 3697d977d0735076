/*
 * Builds the About dialog in code. The icon sits beside a column of title, version and
 * description, then comes a sunken rule, then the disclaimer beside the OK and system-information
 * buttons. Spacing and the least width are given in twips and turned into pixels. Form_Load runs
 * once the labels exist and fills them from language texts and the version constants. Only after
 * that are the dialog keys installed and the buttons connected.
 */
#include "ui/main/frm_about.h"

#include "core/forms/apply_form_language.h"
#include "core/language.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/form_controls.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "ui/main/app_icon.h"
#include "ui/main/sys_info.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

// The horizontal sunken rule between the upper and lower halves of the dialog.
QFrame* Line(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Word wrap lets the long description and disclaimer texts break into lines within the width
    // the layout gives them.
    label->setWordWrap(true);
    return label;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    platform::SetTag(this, QStringLiteral("5052"));
    // Drops the title bar's help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(AppIcon().pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = Label(this, "lblTitle");
    lblVersion = Label(this, "lblVersion");
    lblDescription = Label(this, "lblDescription");
    lblDisclaimer = Label(this, "lblDisclaimer");
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    platform::SetTag(cmdOK, QStringLiteral("101"));
    cmdSysInfo = new QPushButton(this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    platform::SetTag(cmdSysInfo, QStringLiteral("1036"));

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(platform::TwipsToPixels(120));
    text->addWidget(lblDescription);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon);
    top->addSpacing(platform::TwipsToPixels(240));
    top->addLayout(text, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Line(this));
    layout->addLayout(bottom);
    setMinimumWidth(platform::TwipsToPixels(6500));

    Form_Load();
    platform::InstallDialogKeys(this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The click starts the system-information tool and leaves this dialog open.
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });
}

void FrmAbout::Form_Load()
{
    core::ApplyFormLanguage(this);
    // With the constants 2, 0 and 0, the label reads the language text followed by " 2.0.0".
    lblVersion->setText(core::GetLangText(2200) + QStringLiteral(" %1.%2.%3")
                                                      .arg(kVersionMajor)
                                                      .arg(kVersionMinor)
                                                      .arg(kVersionRevision));
    // The title is the program's fixed title, not a language text, so it reads the same in every
    // language.
    lblTitle->setText(QString::fromLatin1(platform::kAppTitle));
    QFont title = lblTitle->font();
    title.setBold(true);
    // For example, a 9-point font becomes 12.6 points.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    lblTitle->setFont(title);
    lblDisclaimer->setText(core::GetLangText(2100));
    lblDescription->setText(core::GetLangText(2101));
}

}  // namespace zv::ui
