/*
 * Builds the factory-frequencies dialog: one check box showing the FactoryFres setting, plus OK
 * and Cancel. OK copies the box's state into FactoryFres and writes it with WriteMySetupKey under
 * the key "FactoryFres"; Cancel leaves both as they were.
 */
#include "core/forms/frm_init.h"

#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/program_settings.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::core {

FrmInit::FrmInit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmInit"));
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // SetOKCancelCaption finds the buttons by these exact object names, so the names must be set
    // before it runs.
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(buttons);

    setWindowTitle(GetLangText(1411));
    Check1->setText(GetLangText(1412));
    SetOKCancelCaption(this);
    // Any non-zero FactoryFres shows as checked, so a stored 5 comes back as 1 once OK is pressed.
    platform::SetCheckValue(Check1, FactoryFres != 0 ? 1 : 0);
    platform::InstallDialogKeys(this);

    connect(CommandOK, &QPushButton::clicked, this, &FrmInit::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmInit::CommandOK_Click()
{
    // The check value is taken as 0 or 1 and stored in FactoryFres before it is written out, so
    // the setting in memory and the stored key agree.
    FactoryFres = int16_t(platform::CheckValue(Check1));
    WriteMySetupKey(QStringLiteral("FactoryFres"), QString::number(FactoryFres));
    accept();
}

}  // namespace zv::core
