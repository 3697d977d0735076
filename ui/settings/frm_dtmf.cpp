#include "ui/settings/frm_dtmf.h"

#include "core/code_helpers.h"
#include "core/forms/context_help_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/msgbox.h"
#include "platform/one_shot_timer.h"
#include "platform/twips.h"
#include "ui/settings/dtmf_special_codes.h"
#include "ui/settings/form_building.h"
#include "ui/settings/frm_dtmf_special.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::ui {

namespace {

constexpr int kHelpID = 3300;
constexpr int kSaveDelayMs = 50;
constexpr int kLastComposedBox = kPTTIDEndBox;  // special calls and rewrites reach boxes 0..17
constexpr int kLabelGapTwips = 100;      // each label ends this far left of its control
constexpr int kCodeColumns = 2;          // code memories side by side: M1..M8 and M9..M16

bool IsList(int i)
{
    return i >= 1 && i < kDTMFListCount && i != kOwnIDRow;
}

// Sets a box's text only when it changes, so that a box left alone keeps its cursor and undo.
void Rewrite(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

}  // namespace

FrmDTMF::FrmDTMF(QWidget* parent, platform::OneShotTimer* okTimer)
    : QDialog(parent), OKTimer(okTimer ? okTimer : new platform::QtOneShotTimer)
{
    setObjectName(QStringLiteral("FrmDTMF"));
    OKTimer->setParent(this);
    BuildControls();

    Label3[kPTTIDModeList]->hide();
    Combo1[kPTTIDModeList]->hide();
    ShowByLanguage();
    ShowDTMFData();

    platform::InstallDialogKeys(this);
    core::InstallLanguageHelp(this, kHelpID);
    connect(Combo1[kSeparatorList], &QComboBox::activated, this, &FrmDTMF::SeparatorClick);
    platform::OnLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(OKTimer, &platform::OneShotTimer::Timeout, this, &FrmDTMF::OKTimer_Timer);
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &FrmDTMF::reject);
}

// Left the settings, each label 100 twips left of the column of lists; right the code boxes in a
// frame; the buttons below. Controls are made in tab order.
void FrmDTMF::BuildControls()
{
    auto* settings = NewLabelGrid(kLabelGapTwips);
    for (int i = 1; i < kDTMFListCount; ++i) {
        Label3[size_t(i)] = NewRightLabel(this, IndexedName("Label3", i));
        settings->addWidget(Label3[size_t(i)], i, 0);
        if (i == kOwnIDRow) {
            Text3 = new QLineEdit(this);
            Text3->setObjectName(QStringLiteral("Text3"));
            Text3->setMaxLength(core::kDTMFIDWidth);
            platform::InstallTextFilter(Text3, platform::kDropClipboardKeys | platform::kAsciiOnly
                                                   | platform::kSelectAllOnFocus, platform::CharRule::Digits);
            settings->addWidget(Text3, i, 1);
        } else {
            Combo1[size_t(i)] = new QComboBox(this);
            Combo1[size_t(i)]->setObjectName(IndexedName("Combo1", i));
            settings->addWidget(Combo1[size_t(i)], i, 1);
        }
    }
    Check1 = platform::MakeFormCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    settings->addWidget(Check1, kDTMFListCount, 1);
    settings->setRowStretch(kDTMFListCount + 1, 1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* codes = NewLabelGrid(kLabelGapTwips);
    Frame1->setLayout(codes);
    const int boxWidth = fontMetrics().horizontalAdvance(QString(core::kDTMFCodeWidth, QLatin1Char('8'))) + 12;
    const int rowsPerColumn = core::kDTMFCodeCount / kCodeColumns;
    for (int i = 0; i < kDTMFCodeBoxCount; ++i) {
        Label1[size_t(i)] = NewRightLabel(Frame1, IndexedName("Label1", i));
        QLineEdit* box = new QLineEdit(Frame1);
        Text2[size_t(i)] = box;
        box->setObjectName(IndexedName("Text2", i));
        box->setMaxLength(DTMFCodeBoxWidth(i));
        box->setMinimumWidth(boxWidth);
        platform::InstallTextFilter(box, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kUpperCase
                                             | platform::kSelectAllOnFocus, platform::CharRule::DTMFDigits);
        box->installEventFilter(this);
        // M1..M8 left, M9..M16 right; under them the PTT-ID codes left, kill and stun right.
        const int k = i < core::kDTMFCodeCount ? i : i - core::kDTMFCodeCount;
        const int perColumn = i < core::kDTMFCodeCount ? rowsPerColumn : 2;
        const int row = (i < core::kDTMFCodeCount ? 0 : rowsPerColumn) + k % perColumn;
        const int column = 3 * (k / perColumn);  // label, box, gap
        codes->addWidget(Label1[size_t(i)], row, column);
        codes->addWidget(box, row, column + 1);
    }
    codes->setColumnMinimumWidth(2, platform::TwipsToPixels(300));
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    codes->addWidget(Label2, rowsPerColumn + 2, 0, 1, 5);

    CommandSpecial = new QPushButton(this);
    CommandSpecial->setObjectName(QStringLiteral("CommandSpecial"));
    QHBoxLayout* buttons = NewOKCancelRow(this, &CommandOK, &CommandCancel);
    buttons->insertWidget(0, CommandSpecial);

    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    top->addWidget(Frame1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void FrmDTMF::ShowByLanguage()
{
    setWindowTitle(QStringLiteral("DTMF"));
    Frame1->setTitle(core::GetLangText(1602));
    Label2->setText(core::GetLangText(1603));
    Check1->setText(core::GetLangText(1612));
    CommandSpecial->setText(core::GetLangText(3003));

    const QString labels[kDTMFListCount] = {
        QString(),
        core::GetLangText(1740),  // ANI
        core::GetLangText(1741),  // digit send time
        core::GetLangText(1743),  // PTT-ID mode
        core::GetLangText(3002),  // own ID
        core::GetLangText(1604),  // separator
        core::GetLangText(1605),  // group code
        core::GetLangText(1606),  // decode response
        core::GetLangText(1607),  // first digit delay
        core::GetLangText(1608),  // pre-send delay
        core::GetLangText(1609),  // reset time
        core::GetLangText(1610),  // post-send delay
        core::GetLangText(1611),  // pause time
    };
    for (int i = 1; i < kDTMFListCount; ++i)
        Label3[size_t(i)]->setText(labels[i]);

    for (int i = 0; i < core::kDTMFCodeCount; ++i)
        Label1[size_t(i)]->setText(QStringLiteral("M%1").arg(i + 1));
    Label1[kKillCodeBox]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60069")));
    Label1[kStunCodeBox]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60093")));
    Label1[kPTTIDBeginBox]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60302")));
    Label1[kPTTIDEndBox]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60303")));

    for (int i = 1; i < kDTMFListCount; ++i)
        if (IsList(i))
            platform::FillCombo(Combo1[size_t(i)], DTMFListItems(i));
    core::SetOKCancelCaption(this);
}

// The working record as the controls show it; the record itself stays as it is. The separator is
// selected as a click would, before the code boxes are filled, so its rewrite finds them empty.
void FrmDTMF::ShowDTMFData()
{
    const DTMFFormValues v = ShowDTMFValues(core::RadioData.FunData.DTMF);
    const auto select = [&](int list) { platform::SelectComboIndex(Combo1[size_t(list)], v.listIndex[size_t(list)]); };
    select(1);
    select(2);
    select(3);
    Text3->setText(v.ownID);
    platform::SelectComboIndex(Combo1[kSeparatorList], v.listIndex[kSeparatorList], [this] { SeparatorClick(); });
    select(6);
    for (int box : {16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        Text2[size_t(box)]->setText(v.codes[size_t(box)]);
    for (int list = 7; list <= 12; ++list)
        select(list);
    platform::SetCheckValue(Check1, v.sideTone);
}

DTMFFormValues FrmDTMF::Values() const
{
    DTMFFormValues v;
    for (int i = 1; i < kDTMFListCount; ++i)
        if (IsList(i))
            v.listIndex[size_t(i)] = Combo1[size_t(i)]->currentIndex();
    v.ownID = Text3->text();
    v.sideTone = platform::CheckValue(Check1);
    for (int i = 0; i < kDTMFCodeBoxCount; ++i)
        v.codes[size_t(i)] = Text2[size_t(i)]->text();
    return v;
}

// A new separator goes into every special-call code of boxes 0..17 that ends in the own ID.
void FrmDTMF::SeparatorClick()
{
    const QString separator = Combo1[kSeparatorList]->currentText();
    for (int i = 0; i <= kLastComposedBox; ++i)
        Rewrite(Text2[size_t(i)], FollowSeparator(Text2[size_t(i)]->text(), Text3->text(), separator));
}

// On every leave: the own ID is completed, and every special-call code of boxes 0..17 with the
// current separator takes it.
void FrmDTMF::Text3_LostFocus()
{
    Rewrite(Text3, core::NormalisedDTMFID(Text3->text()));
    const QString separator = Combo1[kSeparatorList]->currentText();
    for (int i = 0; i <= kLastComposedBox; ++i)
        Rewrite(Text2[size_t(i)], FollowOwnID(Text2[size_t(i)]->text(), Text3->text(), separator));
}

// A button pressed by its access key leaves the focus where it was: the box's leave step runs
// first, as it does when the click takes the focus.
void FrmDTMF::LeaveFocusedBox()
{
    if (QApplication::focusWidget() == Text3)
        Text3_LostFocus();
}

void FrmDTMF::CommandOK_Click()
{
    LeaveFocusedBox();
    const QString kill = core::TrimFixStr(Text2[kKillCodeBox]->text());
    if (!kill.isEmpty() && kill == core::TrimFixStr(Text2[kStunCodeBox]->text())) {
        CurDTMFEditID = kKillCodeBox;
        Text2[kKillCodeBox]->setFocus();
        platform::MsgBox(core::GetLangText(3001), platform::vbOKOnly);
        return;
    }
    // Accepted: nothing changes any more until the tick stores what the controls hold.
    m_savePending = true;
    const auto controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls)
        control->setEnabled(false);
    OKTimer->Start(kSaveDelayMs);
}

void FrmDTMF::OKTimer_Timer()
{
    OKTimer->Stop();
    StoreDTMFValues(Values(), core::RadioData.FunData.DTMF);
    m_savePending = false;
    accept();
}

void FrmDTMF::reject()
{
    if (!m_savePending)
        QDialog::reject();
}

void FrmDTMF::CommandSpecial_Click()
{
    LeaveFocusedBox();
    if (CurDTMFEditID < 0 || CurDTMFEditID > kLastComposedBox)
        return;  // never into the kill and stun codes
    FrmDTMFSpecial special(this, this);
    platform::ShowModal(special);
}

bool FrmDTMF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < kDTMFCodeBoxCount; ++i)
            if (watched == Text2[size_t(i)])
                CurDTMFEditID = int16_t(i);
    }
    return QDialog::eventFilter(watched, event);
}

void ShowDTMFDialog(QWidget* parent)
{
    FrmDTMF dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
