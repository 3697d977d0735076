/*
 * Builds and runs the two-tone dialog, which edits the whole function record through the shared
 * copy core::FunDataEdit and writes it back only on OK. The encode tab holds the tone time lists,
 * the side tone box and a tone grid whose cells are edited by line edits laid over them. The
 * decode tab holds the pair and response lists and the tone boxes A to D. The constructor takes
 * the copy and shows it before connecting the handlers. OK repairs and saves the controls and the
 * open cell into the copy, replaces the record's function data and rechecks the channels'
 * tone-code references.
 */
#include "ui/settings/frm_two_tone.h"

#include "core/channel_refs.h"
#include "core/forms/context_help_file.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "platform/forms/context_help.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/lost_focus.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "ui/settings/form_building.h"
#include "ui/settings/numbered_items.h"
#include "ui/settings/two_tone_codes.h"
#include "ui/settings/two_tone_grid.h"
#include "ui/settings/two_tone_lists.h"
#include "ui/settings/two_tone_tones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace zv::ui {

namespace {

using platform::TwipsToPixels;

constexpr int kLabelGapTwips = 100;  // every label ends this far left of its control
// Example: a stored FirstToneTime of 12 shows item 7, and item 7 is saved as 12.
constexpr int kToneTimeItemOffset = 5;  // the tone time lists start at 0.5 s, stored as 5
// Positions in Combo2: the decode pair list and the response list.
constexpr int kPairList = 0;
constexpr int kResponseList = 1;
// The tone boxes Text2 and their labels Label3, lettered A to D.
constexpr int kToneLetters = 4;

// Help numbers of the controls.
constexpr int kFormHelp = 3400;
// Tab 1 gives 3402; SSTab1_Click keeps the number in step with the tab.
constexpr int kFirstTabHelp = 3401;  // + the tab shown
// Combo1(4), for example, gets 3407.
constexpr int kFirstTimeListHelp = 3403;  // Combo1(i): 3403 + i
constexpr int kSideToneHelp = 3408;
constexpr int kGridHelp = 3409;
// Combo2(1), for example, gets 3415.
constexpr int kPairListHelp = 3414;  // Combo2(i): 3414 + i
// Text2(3), for example, gets 3419.
constexpr int kFirstToneBoxHelp = 3416;  // Text2(i): 3416 + i

QComboBox* NewList(QWidget* parent, const QString& name, int widthTwips, int helpID)
{
    QComboBox* combo = NewFixedList(parent, name, widthTwips);
    platform::SetHelpContextID(combo, helpID);
    return combo;
}

// A tone box or a code editor: centred, at most maxLength characters typed, the text selected
// when it gets the focus.
QLineEdit* NewToneText(QWidget* parent, const QString& name, int maxLength, platform::CharRule rule)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    platform::InstallTextFilter(box, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kSelectAllOnFocus,
                                rule);
    return box;
}

// A list with no selection (-1) reads as item 0, so no negative index reaches the record.
uint8_t ListIndex(const QComboBox* combo)
{
    return uint8_t(qMax(0, combo->currentIndex()));
}

// Text that does not parse, including an empty box, counts as 0.
double BoxNumber(const QLineEdit* box)
{
    return platform::ParseNumber(box->text()).value_or(0.0);
}

// True only for Return or keypad Enter with no modifier other than the keypad flag, so Shift+Enter
// and Ctrl+Enter are left to normal handling.
bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm2Tone"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();

    // The load, in its order; the list's handlers wait for IsShown.
    IsShown = false;
    // OK saves the cell at EditRow and EditCol, so they start at a defined place before any cell
    // is entered.
    EditRow = 0;
    EditCol = 0;
    Text1->hide();
    Text3->hide();
    ShowByLanguage();
    InitComboList();
    // The whole function record is copied, not only its two-tone part, and OK copies all of it
    // back.
    core::FunDataEdit = core::RadioData.FunData;
    ShowTwoToneData();
    MSHFlexGrid1->SetCurrentCell(1, 1);  // where the grid starts; entering a cell opens its editor
    IsShown = true;

    core::InstallLanguageHelp(this, kFormHelp);
    platform::InstallDialogKeys(this);
    // Installed after the dialog's keys, so that the editors' Enter walks the list rather than
    // moving the focus on.
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);

    // Connected after the load, so filling and selecting the controls runs none of these; the load
    // calls the pair list's handler itself.
    connect(SSTab1, &QTabWidget::currentChanged, this, &Frm2Tone::SSTab1_Click);
    for (int i = 0; i < int(Combo2.size()); ++i)
        connect(Combo2[size_t(i)], &QComboBox::activated, this, [this, i] { Combo2_Click(i); });
    for (int i = 0; i < kToneLetters; ++i)
        platform::OnLostFocus(Text2[size_t(i)], [this, i] { Text2_LostFocus(i); });
    connect(MSHFlexGrid1, &TwoToneGrid::CellEntered, this, &Frm2Tone::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &QAbstractItemView::clicked, this, &Frm2Tone::MSHFlexGrid1_Click);
    connect(MSHFlexGrid1, &TwoToneGrid::Scrolled, this, &Frm2Tone::MSHFlexGrid1_Scroll);
    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- building ----

void Frm2Tone::BuildControls()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(BuildEncodeTab(), QString());
    SSTab1->addTab(BuildDecodeTab(), QString());
    SSTab1->setCurrentIndex(0);
    platform::SetHelpContextID(SSTab1, kFirstTabHelp);

    QHBoxLayout* buttons = NewOKCancelRow(this, &CommandOK, &CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs after both tabs are built, because the order spans both pages and the buttons.
    SetTabOrder();
}

QWidget* Frm2Tone::BuildEncodeTab()
{
    auto* page = new QWidget;
    QGridLayout* lists = NewLabelGrid(kLabelGapTwips);
    for (int i = 0; i < int(Combo1.size()); ++i) {
        Label1[size_t(i)] = NewRightLabel(page, IndexedName("Label1", i));
        Combo1[size_t(i)] = NewList(page, IndexedName("Combo1", i), 1200, kFirstTimeListHelp + i);
        lists->addWidget(Label1[size_t(i)], i, 0);
        lists->addWidget(Combo1[size_t(i)], i, 1);
    }
    Check1 = new QCheckBox(page);
    Check1->setObjectName(QStringLiteral("Check1"));
    platform::SetHelpContextID(Check1, kSideToneHelp);
    // The side tone box sits under the last list in the list column; the stretched row below it
    // keeps the rows at the top.
    lists->addWidget(Check1, int(Combo1.size()), 1);
    lists->setRowStretch(int(Combo1.size()) + 1, 1);

    MSHFlexGrid1 = new TwoToneGrid(page);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    platform::SetHelpContextID(MSHFlexGrid1, kGridHelp);
    // The editors lie over the cells, inside the grid's viewport, and are not in the tab order.
    Text1 = NewToneText(MSHFlexGrid1->viewport(), QStringLiteral("Text1"), 6, platform::CharRule::DigitsAndDot);
    Text3 = NewToneText(MSHFlexGrid1->viewport(), QStringLiteral("Text3"), core::kTwoToneNameWidth,
                        platform::CharRule::NameChars);
    // Click focus only, so Tab never lands on a hidden editor; a cell editor is reached by
    // entering its cell.
    for (QLineEdit* editor : {Text1, Text3})
        editor->setFocusPolicy(Qt::ClickFocus);
    platform::SetHelpContextID(Text1, 3411);
    platform::SetHelpContextID(Text3, 3413);
    // The list is the tab's; an editor takes the heading of its column, the tone editor that of the
    // tone column it opens on.
    platform::NameByCaption(MSHFlexGrid1, [this] { return SSTab1->tabText(0); });
    platform::NameByCaption(Text1, [this] {
        // While the second tone column is being edited, the editor is named by that column's
        // heading; any other column uses the first tone column's heading.
        return MSHFlexGrid1->CellText(0, EditCol == kTwoToneToneCol2 ? kTwoToneToneCol2 : kTwoToneToneCol1);
    });
    platform::NameByCaption(Text3, [this] { return MSHFlexGrid1->CellText(0, kTwoToneNameCol); });

    auto* row = new QHBoxLayout(page);
    row->addLayout(lists);
    row->addSpacing(TwipsToPixels(240));
    row->addWidget(MSHFlexGrid1);
    return page;
}

QWidget* Frm2Tone::BuildDecodeTab()
{
    auto* page = new QWidget;
    QGridLayout* grid = NewLabelGrid(kLabelGapTwips);
    for (int i = 0; i < int(Combo2.size()); ++i) {
        Label2[size_t(i)] = NewRightLabel(page, IndexedName("Label2", i));
        Combo2[size_t(i)] = NewList(page, IndexedName("Combo2", i), 1500, kPairListHelp + i);
        grid->addWidget(Label2[size_t(i)], i, 0);
        grid->addWidget(Combo2[size_t(i)], i, 1);
    }
    // One grid row is left between the lists and the tone boxes as a spacer at least 120 twips
    // high.
    const int firstToneRow = int(Combo2.size()) + 1;
    grid->setRowMinimumHeight(firstToneRow - 1, TwipsToPixels(120));
    // The design texts of the boxes; the load replaces them.
    const char* designTexts[kToneLetters] = {"321.7", "928.1", "626.5", "2043.8"};
    for (int i = 0; i < kToneLetters; ++i) {
        Label3[size_t(i)] = NewRightLabel(page, IndexedName("Label3", i));
        QLineEdit* box = NewToneText(page, IndexedName("Text2", i), 6, platform::CharRule::DigitsAndDot);
        box->setFixedWidth(TwipsToPixels(1500));
        box->setText(QLatin1String(designTexts[i]));
        platform::SetHelpContextID(box, kFirstToneBoxHelp + i);
        Text2[size_t(i)] = box;
        grid->addWidget(Label3[size_t(i)], firstToneRow + i, 0);
        grid->addWidget(box, firstToneRow + i, 1, Qt::AlignLeft);
    }
    // Stretch below the last box and to the right keeps the controls packed at the top left.
    grid->setRowStretch(firstToneRow + kToneLetters, 1);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    return page;
}

void Frm2Tone::SetTabOrder()
{
    // One chain through the encode tab, then the decode tab, then the buttons; the cell editors
    // are left out.
    QList<QWidget*> order;
    for (QComboBox* combo : Combo1)
        order.append(combo);
    order << Check1 << MSHFlexGrid1;
    for (QComboBox* combo : Combo2)
        order.append(combo);
    for (QLineEdit* box : Text2)
        order.append(box);
    order << CommandOK << CommandCancel;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---- load ----

void Frm2Tone::ShowByLanguage()
{
    SSTab1->setTabText(0, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60043")));
    SSTab1->setTabText(1, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60044")));
    Label1[0]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60045")));
    Label1[1]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60046")));
    Label1[2]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60047")));
    Label1[3]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60048")));
    Label1[4]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60307")));
    Check1->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60312")));
    Label2[0]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60049")));
    Label2[1]->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60050")));
    setWindowTitle(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60051")));
    MSHFlexGrid1->SetCellText(0, 0, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60053")));
    MSHFlexGrid1->SetCellText(0, 1, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60054")));
    MSHFlexGrid1->SetCellText(0, 2, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60055")));
    MSHFlexGrid1->SetCellText(0, 3, core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60304")));
    CommandOK->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60024")));
    CommandCancel->setText(core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60025")));
    const QString tone = core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60056"));
    // Each label is its letter followed by the shared text, so the four differ only in A, B, C or
    // D.
    for (int i = 0; i < kToneLetters; ++i)
        Label3[size_t(i)]->setText(QChar(u'A' + i) + tone);
    // The response list's three items are language texts, so it is filled here with the captions
    // and not in InitComboList.
    platform::FillCombo(Combo2[kResponseList],
                        {core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60057")),
                         core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60058")),
                         core::GetLangSectionText(QStringLiteral("OPTION"), QStringLiteral("60059"))});
}

void Frm2Tone::InitComboList()
{
    // Lists 0 to 2 hold the first, second and long tone times; they share these items and
    // therefore share the offset of 5.
    for (int i = 0; i < 3; ++i)
        platform::FillCombo(Combo1[size_t(i)], ToneTimeItems());
    platform::FillCombo(Combo1[3], ToneGapItems());
    platform::FillCombo(Combo1[4], ResetTimeItems());
    platform::FillCombo(Combo2[kPairList], DecodePairItems());
}

// The edit copy into the controls. A stored value that a list does not hold shows the list's
// default item; a side tone above 1 and a tone word no radio can use are repaired in the copy.
void Frm2Tone::ShowTwoToneData()
{
    // Row 0 holds the headings, so the data rows start at 1.
    for (int row = 1; row < TwoToneGrid::kRows; ++row)
        ShowTwoToneRow(row);

    core::TwoToneDataType& t = core::FunDataEdit.TwoTone;
    // The default applies when ShownItemIndex rejects the stored value: the long tone time falls
    // back to item 5, the tone gap to item 10, and the rest to item 0.
    const auto select = [](QComboBox* combo, int index, int defaultIndex, const std::function<void()>& click = {}) {
        platform::SelectComboIndex(combo, ShownItemIndex(index, combo->count(), defaultIndex), click);
    };
    // Only the pair list runs its handler, which enables its tone boxes; the other lists are read
    // on OK.
    select(Combo2[kPairList], t.DecPair, 0, [this] { Combo2_Click(kPairList); });
    select(Combo2[kResponseList], t.DecodeResponse, 0);
    select(Combo1[0], t.FirstToneTime - kToneTimeItemOffset, 0);
    select(Combo1[1], t.SecondToneTime - kToneTimeItemOffset, 0);
    select(Combo1[2], t.LongToneTime - kToneTimeItemOffset, 5);
    select(Combo1[3], t.ToneGapTime, 10);
    select(Combo1[4], t.ResetTime, 0);

    if (t.SideTone > 1)
        t.SideTone = 0;
    platform::SetCheckValue(Check1, t.SideTone);

    EnablePairBoxes(t.DecPair);
    for (int i = 0; i < kToneLetters; ++i) {
        // Each tone word is repaired in the copy before its text fills the box, so the box shows
        // the repaired word.
        t.ToneFreq[size_t(i)] = ShownToneWord(t.ToneFreq[size_t(i)], i);
        Text2[size_t(i)]->setText(ToneWordText(t.ToneFreq[size_t(i)]));
    }
}

// ---- decode settings ----

// Only the boxes of the pair take a tone; a number that is no pair enables none.
void Frm2Tone::EnablePairBoxes(int pair)
{
    // All four boxes start grey; a pair whose second tone is below 0 uses a single box.
    for (QLineEdit* box : Text2)
        box->setEnabled(false);
    if (pair < 0 || pair >= kDecodePairCount)
        return;
    const DecodePair& tones = kDecodePairs[size_t(pair)];
    Text2[size_t(tones.first)]->setEnabled(true);
    if (tones.second >= 0)
        Text2[size_t(tones.second)]->setEnabled(true);
}

void Frm2Tone::Combo2_Click(int index)
{
    // Only the pair list has an effect here; the response list is read on OK.
    if (index == kPairList)
        EnablePairBoxes(Combo2[kPairList]->currentIndex());
}

void Frm2Tone::SSTab1_Click(int tab)
{
    // The help number follows the shown tab: 3401 for encode, 3402 for decode.
    platform::SetHelpContextID(SSTab1, kFirstTabHelp + tab);
}

void Frm2Tone::Text2_LostFocus(int index)
{
    QLineEdit* box = Text2[size_t(index)];
    // LeftToneBoxText rewrites the box each time the focus leaves it, whether or not the text
    // changed.
    box->setText(LeftToneBoxText(box->text()));
}

// The controls into the edit copy, in the order the radio's decoder settings depend on: the boxes
// are repaired first, and the pair's decode words come from the repaired boxes.
void Frm2Tone::SaveTwoToneData()
{
    core::TwoToneDataType& t = core::FunDataEdit.TwoTone;
    t.DecodeResponse = ListIndex(Combo2[kResponseList]);
    t.ToneGapTime = ListIndex(Combo1[3]);
    // Adds back the offset taken off at load, so item 0 is stored as 5.
    t.LongToneTime = uint8_t(ListIndex(Combo1[2]) + kToneTimeItemOffset);
    t.FirstToneTime = uint8_t(ListIndex(Combo1[0]) + kToneTimeItemOffset);
    t.SecondToneTime = uint8_t(ListIndex(Combo1[1]) + kToneTimeItemOffset);
    t.ResetTime = ListIndex(Combo1[4]);
    t.SideTone = uint8_t(platform::CheckValue(Check1));

    // Every box is rewritten to its stored form first, so the decode words and the tone words
    // below are computed from the text the box now shows.
    for (QLineEdit* box : Text2)
        box->setText(StoredToneBoxText(box->text()));

    t.DecPair = ListIndex(Combo2[kPairList]);
    // The pair index is clamped to the last pair, so a list holding more items than there are
    // pairs never reads past kDecodePairs.
    const DecodePair& pair = kDecodePairs[qMin<size_t>(t.DecPair, kDecodePairCount - 1)];
    const double f1 = BoxNumber(Text2[size_t(pair.first)]);
    // A single-tone pair gives 0.0 as its second frequency.
    const double f2 = pair.second >= 0 ? BoxNumber(Text2[size_t(pair.second)]) : 0.0;
    const DecodeWords words = DecodeWordsOf(f1, f2);
    t.DecFreq1 = words.freq1;
    t.DecDiv1 = words.div1;
    t.DecFreq2 = words.freq2;
    t.DecDiv2 = words.div2;

    // All four tone words are saved from their boxes, grey boxes included.
    for (int i = 0; i < kToneLetters; ++i)
        t.ToneFreq[size_t(i)] = ToneWord(BoxNumber(Text2[size_t(i)]));
}

// ---- closing ----

void Frm2Tone::CommandOK_Click()
{
    // A tone box still being typed in is repaired as leaving it would: OK pressed by its key
    // leaves the focus where it is.
    for (int i = 0; i < kToneLetters; ++i)
        if (focusWidget() == Text2[size_t(i)])
            Text2_LostFocus(i);
    // The controls are saved first, then the cell at EditRow and EditCol, so a grid cell still
    // being edited reaches the copy.
    SaveTwoToneData();
    SaveTwoToneCell(EditRow, EditCol);
    // Runs after the cell save, so it sees the items as they will be stored.
    SettleEmptyFlags(core::FunDataEdit.TwoTone.Items);
    // Every function setting is replaced by the copy taken when the dialog opened, together with
    // this dialog's edits.
    core::RadioData.FunData = core::FunDataEdit;
    // Follows the assignment above, so the channels' tone-code references are checked against the
    // new record.
    core::CheckCHToneCodeRef();
    accept();
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in an open cell editor runs that editor's handler and is consumed, so the dialog's
    // default button never sees it; every other event is passed on.
    if ((watched == Text1 || watched == Text3) && IsEnterKey(event)) {
        if (watched == Text1)
            Text1_Enter();
        else
            Text3_Enter();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Show2ToneDialog(QWidget* parent)
{
    // Nothing is stored before showing, unlike the scan dialog; this file writes the record only
    // in CommandOK_Click.
    Frm2Tone dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::ui
