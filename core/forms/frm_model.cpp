/*
 * Builds the model and band dialog: a disabled list holding the product title, and a list of the
 * band table's texts selected at the current band code. OK turns the chosen row into a band code.
 * When that code differs and the user confirms the warning, it sets the band text, code and limits
 * and starts new data; a cancelled warning or the same band changes nothing. Either way OK closes
 * the dialog as accepted.
 */
#include "core/forms/frm_model.h"

#include "core/band.h"
#include "core/data_file.h"
#include "core/forms/dialog_captions.h"
#include "core/lang_tables.h"
#include "core/language.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::core {

FrmModel::FrmModel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmModel"));
    // Removes the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        // Sizes are given in twips and converted to screen pixels.
        Combo1[i]->setMinimumWidth(platform::TwipsToPixels(4800));
    }
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    // Each label ends 50 twips left of its list.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(platform::TwipsToPixels(50));
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(Label1[i], i, 0);
        grid->addWidget(Combo1[i], i, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(platform::TwipsToPixels(120));
    layout->addLayout(buttons);

    setWindowTitle(GetLangText(2300));
    Label1[0]->setText(GetLangText(2301));
    Label1[1]->setText(GetLangText(2302));
    SetOKCancelCaption(this);

    platform::FillCombo(Combo1[0], {QString::fromLatin1(platform::kAppTitle)});
    platform::SelectComboIndex(Combo1[0], 0);
    // The product list holds one entry and cannot be changed.
    Combo1[0]->setEnabled(false);
    QStringList bands;
    for (const BandEntry& band : BandTable)
        bands.append(QString::fromLatin1(band.text));
    platform::FillCombo(Combo1[1], bands);
    // A band code outside the table (from a data file) selects nothing.
    platform::SelectComboIndex(Combo1[1], BandCodeToListIndex(BandCode));
    platform::InstallDialogKeys(this);

    connect(CommandOK, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmModel::CommandOK_Click()
{
    const int index = Combo1[1]->currentIndex();
    const int code = BandListIndexToCode(index);
    // Only a code of 0 or more that differs from BandCode goes further; any other row closes the
    // dialog unchanged.
    if (code >= 0 && code != BandCode) {
        // Any LangIndex other than kChinese uses the English entries, so the message tables are
        // never indexed outside these two.
        const int lang = LangIndex == kChinese ? kChinese : kEnglish;
        if (platform::MsgBox(MsgFreClear[lang], platform::vbOKCancel | platform::vbExclamation, MsgWarning[lang]) ==
            platform::vbOK) {
            // The band text is taken from the chosen list row. BandCode and the limits all change
            // before NewDataFile replaces the radio data.
            BandText = Combo1[1]->itemText(index);
            BandCode = int16_t(code);
            SetFreLimitByBand();
            NewDataFile();
        }
    }
    accept();
}

}  // namespace zv::core
