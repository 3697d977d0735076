/*
 * Builds a display-only viewer of core::EMGData. It has twelve disabled boxes (Text1(4) spans
 * several lines) and two disabled lists in a label grid, with the dealer rows inside Frame1. The
 * constructor builds the controls and fills the band list from core::BandTable. It then sets the
 * captions in English or Chinese from the table here and shows the data; the band byte becomes a
 * list position through EMGBandListIndex. Disabled boxes get a palette whose disabled text colours
 * copy the active ones, and the lists get the same look through ShownList's style option.
 */
#include "ui/settings/frm_emg.h"

#include "core/band.h"
#include "core/code_helpers.h"
#include "core/forms/combo_lookup_widgets.h"
#include "core/forms/context_help_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "platform/forms/stable_palette.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "ui/settings/form_building.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

// The boxes only show: their text reads as plainly as a caption, though nothing can be typed.
void ShowDisabledAsActive(QPalette& palette, QRgb)
{
    // Only the Disabled group changes: its text and button-text colours become the Active ones, so
    // a disabled control draws its text in the same colour as an enabled one.
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, palette.color(QPalette::Active, QPalette::ButtonText));
}

// A list that only shows its item, drawn in the shown look. The style keeps a drawing of each list
// by its palette, so the look comes from one palette of the whole program rather than a palette of
// the list's own, which would be made anew at every opening of the viewer.
class ShownList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override
    {
        QComboBox::initStyleOption(option);
        // The look is applied each time the style option is built, so every paint of the disabled
        // list uses the shown colours.
        option->palette = platform::StablePalette(option->palette, ShowDisabledAsActive);
    }
};

struct Caption {
    const char* english;
    const char* chinese;
};

// Label1(0..13), by index.
constexpr Caption kLabelCaptions[kEMGLabelCount] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},       {"Frequency", "频段"},
    {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},       {"Description", ""},           {"Version", "固件版本"},
    {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"}, {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},        {"Seller", "经手人"},
};

QString ByLanguage(const Caption& caption)
{
    // Any language other than English gets the Chinese text. The "Description" entry has an empty
    // Chinese text, so Label1(7) is blank when the language is Chinese.
    return QString::fromUtf8(core::LangIndex == core::kEnglish ? caption.english : caption.chinese);
}

constexpr int kLabelGap = 50;        // twips between a label's right edge and its column of boxes
constexpr int kControlWidth = 5400;  // twips: the longest band text fits

}  // namespace

int EMGBandListIndex(int16_t band)
{
    // Each group of 16 band codes maps to a group of 8 list positions. Band 18 gives 8 * 1 + 2 =
    // 10, and 0x2F gives 31. A negative byte gives -1, which ShowByData replaces with the first
    // band.
    return band >= 0 ? 8 * (band / 16) + band % 16 : -1;
}

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEMG"));
    // Removes the title-bar help button; context help is installed separately at the end of the
    // constructor.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    QStringList bands;
    for (const core::BandEntry& band : core::BandTable)
        bands.append(QString::fromLatin1(band.text));
    platform::FillCombo(Combo1[1], bands);
    ShowByLanguage();
    ShowByData();

    core::InstallLanguageHelp(this, 3800);
    platform::InstallDialogKeys(this);
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmEMG::BuildControls()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < kEMGBoxCount; ++i) {
        // Text1(8..11) belong to Frame1 because the dealer grid lays them out beside
        // Label1(10..13). Moving a box between owners here requires the same change in that grid.
        QWidget* owner = i >= 8 ? static_cast<QWidget*>(Frame1) : this;  // the dealer rows
        QWidget* box;
        if (i == kEMGReasonBox) {
            auto* reason = new QPlainTextEdit(owner);
            // Fixed at 900 twips high so the multi-line reason shows several lines.
            reason->setFixedHeight(platform::TwipsToPixels(900));
            box = reason;
        } else {
            box = new QLineEdit(owner);
        }
        box->setObjectName(IndexedName("Text1", i));
        box->setFixedWidth(platform::TwipsToPixels(kControlWidth));
        box->setEnabled(false);
        Text1[size_t(i)] = box;
    }
    for (int i = 0; i < 2; ++i) {
        // ShownList replaces a plain QComboBox so that the disabled lists draw their item in the
        // active text colour.
        Combo1[size_t(i)] = new ShownList(this);
        Combo1[size_t(i)]->setObjectName(IndexedName("Combo1", i));
        Combo1[size_t(i)]->setFixedWidth(platform::TwipsToPixels(kControlWidth));
        Combo1[size_t(i)]->setEnabled(false);
    }
    QPalette shown = palette();
    ShowDisabledAsActive(shown, 0);
    // The boxes take the palette directly; the lists do not, because they get their look from
    // ShownList.
    for (QWidget* box : Text1)
        box->setPalette(shown);
    // The version box lies on the form like a caption.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        shown.setColor(group, QPalette::Base, palette().color(group, QPalette::Window));
    // The palette keeps the text colours set above and adds the window background as the base in
    // every group, so Text1(5) has both the readable text and the form's background.
    Text1[5]->setPalette(shown);
    Label2 = NewRightLabel(this, QStringLiteral("Label2"));
    for (int i = 0; i < kEMGLabelCount; ++i)
        Label1[size_t(i)] = NewRightLabel(i >= 10 ? static_cast<QWidget*>(Frame1) : this, IndexedName("Label1", i));
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    CommandHelp->hide();

    QGridLayout* grid = NewLabelGrid(kLabelGap);
    // Labels and boxes do not pair by equal index. Label1(0) "Manufacture Code" sits beside
    // Text1(6), which ShowByData fills from ManufactureCode, and Label1(9) "User Code" sits beside
    // Text1(7), filled from UserCode. The field table in ShowByData must follow the same pairing.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {Label2, Text1[0]},    {Label1[0], Text1[6]}, {Label1[9], Text1[7]}, {Label1[1], Combo1[0]},
        {Label1[2], Combo1[1]}, {Label1[3], Text1[1]}, {Label1[4], Text1[2]}, {Label1[5], Text1[3]},
        {Label1[8], Text1[5]},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    }
    // The maintenance reason: two labels, one above the other, beside its taller box.
    auto* reasonLabels = new QVBoxLayout;
    reasonLabels->addWidget(Label1[6]);
    reasonLabels->addWidget(Label1[7]);
    reasonLabels->addStretch();
    grid->addLayout(reasonLabels, row, 0);
    grid->addWidget(Text1[kEMGReasonBox], row, 1);
    // The reason box has two labels, so it is named by Label1(6) alone.
    platform::NameByLabel(Label1[6], Text1[kEMGReasonBox]);

    QGridLayout* dealer = NewLabelGrid(kLabelGap);
    Frame1->setLayout(dealer);
    for (int i = 0; i < 4; ++i) {
        dealer->addWidget(Label1[size_t(10 + i)], i, 0);
        dealer->addWidget(Text1[size_t(8 + i)], i, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    buttons->addWidget(CommandHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // The dialog's size follows the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmEMG::ShowByLanguage()
{
    setWindowTitle(ByLanguage({"Embedded Message", "嵌入信息"}));
    Label2->setText(ByLanguage({"Area Code", "销售区号"}));
    for (int i = 0; i < kEMGLabelCount; ++i)
        Label1[size_t(i)]->setText(ByLanguage(kLabelCaptions[i]));
    Frame1->setTitle(ByLanguage({"Dealer Information", "经销商信息"}));
    core::SetCloseHelpCaption(this);
}

void FrmEMG::ShowByData()
{
    const core::EMGDataType& emg = core::EMGData;
    // The radio-type list holds one item, the application title, which is then selected.
    platform::FillCombo(Combo1[0], {QString::fromLatin1(platform::kAppTitle)});
    platform::SelectComboIndex(Combo1[0], 0);
    QComboBox* bands = Combo1[1];
    const int band = EMGBandListIndex(emg.EMGBand);
    // A position that is negative or not below the list's count selects the first band instead of
    // leaving no selection.
    platform::SelectComboIndex(bands, band >= 0 && band < bands->count() ? band : 0);

    // Entries are in Text1 index order. Index 4 (MaintainedReason) lands in the multi-line box,
    // and index 5 (FirmwareVersion) in the caption-like box.
    const QString* fields[kEMGBoxCount] = {&emg.AreaCode,         &emg.SerialNumber, &emg.ProductionDate,
                                           &emg.MaintainedDate,   &emg.MaintainedReason, &emg.FirmwareVersion,
                                           &emg.ManufactureCode,  &emg.UserCode,     &emg.DealerCode,
                                           &emg.StockDate,        &emg.SellDate,     &emg.Seller};
    for (int i = 0; i < kEMGBoxCount; ++i) {
        // The version is shown exactly as it is held; every other field as a fixed-length text.
        const QString text = i == 5 ? *fields[i] : core::TrimFixStr(*fields[i]);
        // Text1(4) is the only QPlainTextEdit, so it takes the second branch; every other box
        // takes the first.
        if (auto* line = qobject_cast<QLineEdit*>(Text1[size_t(i)]))
            line->setText(text);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(Text1[size_t(i)]))
            lines->setPlainText(text);
    }
}

QString FrmEMG::BoxText(int index) const
{
    // An index outside 0..11 yields a null pointer, both casts fail, and an empty string is
    // returned.
    const QWidget* box = index >= 0 && index < kEMGBoxCount ? Text1[size_t(index)] : nullptr;
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(box))
        return lines->toPlainText();
    return {};
}

void ShowEMGDialog(QWidget* parent)
{
    // The dialog lives on the stack, so it is destroyed when ShowModal returns.
    FrmEMG dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
