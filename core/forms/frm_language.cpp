/*
 * Builds the language dialog: a list of the two language names with OK and Cancel. A row is the
 * language index minus one, so row 0 is language 1. OK first checks that the chosen language's
 * file can give its texts, then switches the language and asks for the forms to be reloaded. A
 * file that fails closes the dialog as rejected, and the language stays as it was.
 */
#include "core/forms/frm_language.h"

#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/language_file_check.h"
#include "core/main_window_calls.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::core {

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLanguage"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(160);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Combo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    setWindowTitle(GetLangText(1503));
    Label1->setText(GetLangText(1503));
    SetOKCancelCaption(this);
    platform::FillCombo(Combo1, {GetLangText(1501), GetLangText(1502)});
    // Example: LangIndex 2 selects row 1.
    platform::SelectComboIndex(Combo1, LangIndex - 1);
    platform::InstallDialogKeys(this);

    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLanguage::CommandOK_Click()
{
    // When no row is selected, OK only closes the dialog.
    if (Combo1->currentIndex() >= 0) {
        // Row 1 gives language 2.
        const auto chosen = int16_t(Combo1->currentIndex() + 1);
        // A file that cannot give the texts would blank every window: the language stays.
        if (!LanguageFileServes(chosen, LanguageFileUse::Switch)) {
            reject();
            return;
        }
        // The language is switched before the reload is requested, so the reload finds the new
        // language.
        SelectLanguage(chosen);
        RequestFormReLoad();
    }
    accept();
}

}  // namespace zv::core
