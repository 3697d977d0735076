#include "ui/channels/frm_ch_edit.h"

#include "core/forms/context_help_file.h"
#include "core/records/channel_record.h"
#include "core/value_lists.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/form_controls.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::ui {

namespace {

using platform::TwipsToPixels;

// Sizes in twips; the places are the form's own, the sizes ours.
constexpr int kRowHeight = 315;
constexpr int kFreBoxWidth = 1215;
constexpr int kNameBoxStep = 240;    // the name boxes stand one every 240 twips
constexpr int kNameBoxWidth = 225;
constexpr int kListWidth = 1335;     // the field lists end before the tone and code lists at 3600
constexpr int kWideListWidth = 2535; // rows with nothing to their right reach as far as those lists
constexpr int kSideListWidth = 1095; // the tone and code lists end before the invert boxes at 4800
constexpr int kCheckWidth = 2160;
constexpr int kCheckHeight = 240;  // the check boxes right of the fields stand one every 360 twips and end
                                    // where the reverse/talkaround frame begins
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kFormWidth = 7335;
constexpr int kFormHeight = 5760;

constexpr int kHelpID = 3100;  // the dialog's topic in the help file

void Place(QWidget* control, int left, int top, int width, int height = kRowHeight)
{
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

using platform::IndexedName;
using platform::Named;

QComboBox* MakeList(QWidget* parent, const QString& name)
{
    auto* list = Named(new QComboBox(parent), name);
    list->setEditable(false);
    list->setMaxVisibleItems(16);
    return list;
}

QCheckBox* MakeCheck(QWidget* parent, const QString& name)
{
    return Named(platform::MakeFormCheckBox(parent), name);
}

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCHEdit"));
    CreateControls();
    PlaceControls();
    SetTabOrder();
    ConnectHandlers();
    Form_Load();
    // Enter steps to the next control everywhere, on OK and Cancel too; F1 opens the dialog's topic.
    platform::InstallDialogKeys(this, platform::EnterOnButton::MovesFocus);
    core::InstallLanguageHelp(this, kHelpID);
}

FrmCHEdit::~FrmCHEdit()
{
    Form_Unload();  // a dialog that is destroyed without being closed (the report's load) unloads too
}

void FrmCHEdit::CreateControls()
{
    for (int i = 0; i < int(Text1.size()); ++i) {
        Text1[size_t(i)] = Named(new QLineEdit(this), IndexedName("Text1", i));
        Text1[size_t(i)]->setMaxLength(i >= 2 && i <= 9 ? 1 : 9);
    }
    Text2 = Named(new QLineEdit(this), QStringLiteral("Text2"));
    Text2->setMaxLength(core::kPttIDCodeWidth);
    for (int i = 0; i < int(Combo1.size()); ++i)
        Combo1[size_t(i)] = MakeList(this, IndexedName("Combo1", i));
    Combo2 = MakeList(this, QStringLiteral("Combo2"));
    for (int i = 0; i < int(Combo3.size()); ++i)
        Combo3[size_t(i)] = MakeList(this, IndexedName("Combo3", i));
    for (int i = 0; i < int(Combo4.size()); ++i)
        Combo4[size_t(i)] = MakeList(this, IndexedName("Combo4", i));

    Check1 = MakeCheck(this, QStringLiteral("Check1"));
    for (int i = 0; i < 2; ++i)
        Check2[size_t(i)] = MakeCheck(this, IndexedName("Check2", i));
    Check3 = MakeCheck(this, QStringLiteral("Check3"));
    Check3->setText(QStringLiteral("PTT ID"));
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    for (int i = 0; i < 2; ++i)
        Check4[size_t(i)] = MakeCheck(Frame1, IndexedName("Check4", i));
    Check5 = MakeCheck(this, QStringLiteral("Check5"));
    Check6 = MakeCheck(this, QStringLiteral("Check6"));
    Check7 = MakeCheck(this, QStringLiteral("Check7"));
    Check7->setText(QStringLiteral("PTTID Decode"));

    for (int i = 0; i < int(Label1.size()); ++i)
        Label1[size_t(i)] = Named(new QLabel(this), IndexedName("Label1", i));
    for (int i = 0; i < int(Label2.size()); ++i)
        Label2[size_t(i)] = Named(new QLabel(this), IndexedName("Label2", i));
    Label3 = Named(new QLabel(QStringLiteral("PTTID Code"), this), QStringLiteral("Label3"));
    NameUnlabelledControls();

    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));

    // The tone lists hold the 51 CTCSS tones from the start; the DCS lists are filled at load.
    platform::FillCombo(Combo3[0], core::CTCSSToneTexts());
    platform::FillCombo(Combo3[1], core::CTCSSToneTexts());

    // Controls that no code ever shows; they carry their values between load and OK all the same.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Text1[1], Text1[9], Combo2, Combo1[12], Combo1[14], Check3,
                                                            Check7, Text2, Label1[1], Label2[12], Label2[14], Label3})
        hidden->hide();
}

// Controls without a label of their own are named from the caption that says what they hold: the
// name's boxes from its label, the tone and code lists from the list of their kind.
void FrmCHEdit::NameUnlabelledControls()
{
    for (int i = 2; i <= 9; ++i)
        platform::NameByCaption(Text1[size_t(i)], Label1[2], i - 1);
    platform::NameByCaption(Text1[1], Label1[1]);
    platform::NameByLabel(Label3, Text2);
    platform::NameByCaption(Combo1[11], Label2[9]);
    const QStringList toneKinds = core::ToneTypeTexts(QString());
    for (int k = 0; k < 2; ++k) {
        // Combo3(0), (2) under the decode tone type, Combo3(1), (3) under the encode tone type.
        const QLabel* label = Label2[k == 0 ? 5 : 10];
        platform::NameByCaption(Combo3[size_t(k)], label, toneKinds[1]);
        platform::NameByCaption(Combo3[size_t(k + 2)], label, toneKinds[2]);
    }
    const QStringList signalKinds = core::OptSignalTexts(QString());
    for (int k = 0; k < 3; ++k)
        platform::NameByCaption(Combo4[size_t(k)], Label2[4], signalKinds[k + 1]);
}

void FrmCHEdit::PlaceControls()
{
    setFixedSize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));

    Place(Text1[0], 2160, 240, kFreBoxWidth);
    Place(Text1[10], 2160, 600, kFreBoxWidth);
    for (int i = 2; i <= 8; ++i) {
        Place(Text1[size_t(i)], 2160 + (i - 2) * kNameBoxStep, 1080, kNameBoxWidth);
        Text1[size_t(i)]->setAlignment(Qt::AlignCenter);
    }

    // Field lists: index and top; each list's label is placed left of it when the captions are set.
    constexpr struct {
        int index, top, width;
    } kFieldLists[] = {{0, 1440, kListWidth},  {1, 1800, kListWidth},     {2, 2160, kListWidth},
                       {5, 2520, kListWidth},  {10, 2880, kListWidth},    {4, 3240, kListWidth},
                       {9, 3600, kWideListWidth}, {7, 3960, kWideListWidth}, {8, 4320, kWideListWidth},
                       {6, 4680, kListWidth},  {13, 5040, kListWidth}};
    for (const auto& list : kFieldLists)
        Place(Combo1[size_t(list.index)], 2160, list.top, list.width);

    Place(Combo3[0], 3600, 2520, kSideListWidth);
    Place(Combo3[1], 3600, 2880, kSideListWidth);
    Place(Combo4[0], 3600, 3240, kSideListWidth);
    Place(Check2[0], 4800, 2580, kCheckWidth - 300);
    Place(Check2[1], 4800, 2940, kCheckWidth - 300);

    Place(Check1, 5040, 600, kCheckWidth, kCheckHeight);
    Place(Check5, 5040, 960, kCheckWidth, kCheckHeight);
    Place(Check6, 5040, 1320, kCheckWidth, kCheckHeight);
    Place(Frame1, 4920, 1560, kCheckWidth + 120, 840);
    Place(Check4[0], 120, 150, kCheckWidth - 240);
    Place(Check4[1], 120, 480, kCheckWidth - 240);

    Place(CommandOK, 4560, 4680, kButtonWidth, kButtonHeight);
    Place(CommandCancel, 6000, 4680, kButtonWidth, kButtonHeight);

    for (QLabel* label : Label1)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : Label2)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FrmCHEdit::SetTabOrder()
{
    // The order Enter and the name boxes follow; hidden and disabled controls are passed over.
    const QList<QWidget*> order = {
        Text1[0],   Text1[1],   Text1[2],   Text1[3],  Text1[4],  Text1[5],     Text1[6],         Text1[7],
        Text1[8],   Text1[9],   Combo1[0],  Combo1[1], Combo1[2], Combo1[5],    Combo3[0],        Combo3[2],
        Check2[0],  Combo1[10], Combo3[1],  Combo3[3], Check2[1], Combo1[4],    Combo4[0],        Combo4[1],
        Combo4[2],  Check3,     Combo1[9],  Combo1[7], Combo1[8], Combo1[12],   Combo1[6],        Check7,
        Check1,     Check5,     Check6,     Check4[0], Check4[1], Text2,        CommandOK,        CommandCancel,
        Combo1[3],  Combo1[11], Combo1[13], Text1[10]};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmCHEdit::ConnectHandlers()
{
    for (int i = 0; i < int(Combo1.size()); ++i)
        connect(Combo1[size_t(i)], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Check4[size_t(i)], &QCheckBox::clicked, this, [this, i] { Check4_Click(i); });
    connect(Text1[0], &QLineEdit::textChanged, this, [this] { Text1_Change(0); });
    connect(CommandOK, &QPushButton::clicked, this, &FrmCHEdit::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmCHEdit::CommandCancel_Click);
    InstallKeyRules();
}

void FrmCHEdit::Form_Load()
{
    // No right-button menu on the RX box, the offset box and the first name box while the form is open.
    for (int i : {0, 1, 2})
        platform::HookTextMenu(Text1[size_t(i)]);
    ShowCHEditText();
    InitCHEditList();
    LoadCHEditData();
}

void FrmCHEdit::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (int i : {0, 1, 2})
        platform::UnhookTextMenu(Text1[size_t(i)]);
}

void FrmCHEdit::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void FrmCHEdit::CommandCancel_Click()
{
    reject();  // nothing written, nothing redrawn
}

void ShowCHEditDialog(QWidget* parent)
{
    FrmCHEdit dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
