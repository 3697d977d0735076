// The controls of the 5-tone dialog and where they stand (twips, as the form was designed).
#include "ui/fivetone/frm_five_tone.h"

#include "platform/forms/control_names.h"
#include "platform/forms/form_controls.h"
#include "platform/forms/header_colours.h"
#include "platform/forms/list_controls.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace zv::fivetone {

namespace {

using platform::TwipsToPixels;

// The fixed client area in twips; every Place call converts its twips to pixels.
constexpr int kClientWidth = 13725, kClientHeight = 9570;
constexpr int kSettingsLeft = 2760, kSettingsWidth = 1695, kResponseWidth = 2295;
constexpr int kBoxHeight = 285, kListHeight = 330, kButtonHeight = 375;
constexpr int kLabelGap = 100;

void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

using platform::Named;

QComboBox* NewList(QWidget* parent, const QString& name)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setMaxVisibleItems(12);
    return combo;
}

QLabel* NewLabel(QWidget* parent, const QString& name, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* label = Named(new QLabel(parent), name);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

void Frm5Tone::BuildControls()
{
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    // The settings column, top to bottom; the pause code stands above its time.
    Text2 = Named(new QLineEdit(this), QStringLiteral("Text2"));
    Place(Text2, kSettingsLeft, 120, kSettingsWidth, kBoxHeight);
    // Combo1 is filled from index 1 to 12 only, while Label1 also has index 0.
    Label1[0] = NewLabel(this, QStringLiteral("Label1_0"));
    for (int i = 1; i <= 12; ++i) {
        Combo1[size_t(i)] = NewList(this, QStringLiteral("Combo1_%1").arg(i));
        Label1[size_t(i)] = NewLabel(this, QStringLiteral("Label1_%1").arg(i));
    }
    for (int i = 1; i <= 8; ++i)
        Place(Combo1[size_t(i)], kSettingsLeft, 480 + (i - 1) * 360, i == 2 ? kResponseWidth : kSettingsWidth, kListHeight);
    // Combo1[10] stands above Combo1[9], and the tab order below follows that placement rather
    // than the index.
    Place(Combo1[10], kSettingsLeft, 3360, kSettingsWidth, kListHeight);
    Place(Combo1[9], kSettingsLeft, 3720, kSettingsWidth, kListHeight);
    // Combo1[11] and [12] form a second column at 7200 twips, level with Combo1[8] and Combo1[10].
    Place(Combo1[11], 7200, 3000, kSettingsWidth, kListHeight);
    Place(Combo1[12], 7200, 3360, kSettingsWidth, kListHeight);
    Check1 = Named(platform::MakeFormCheckBox(this), QStringLiteral("Check1"));
    Place(Check1, 5400, 3720, 3500, kListHeight);

    // The information codes: the selector, and the frame of the code on show.
    Frame2 = Named(new QGroupBox(this), QStringLiteral("Frame2"));
    Place(Frame2, 5400, 0, 5175, 2895);
    Label3 = NewLabel(Frame2, QStringLiteral("Label3"));
    Combo6 = NewList(Frame2, QStringLiteral("Combo6"));
    Frame3 = Named(new QGroupBox(Frame2), QStringLiteral("Frame3"));
    for (int i = 0; i < 4; ++i)
        Label4[size_t(i)] = NewLabel(Frame3, QStringLiteral("Label4_%1").arg(i));
    Combo7[0] = NewList(Frame3, QStringLiteral("Combo7_0"));
    Combo7[1] = NewList(Frame3, QStringLiteral("Combo7_1"));
    Text5 = Named(new QLineEdit(Frame3), QStringLiteral("Text5"));
    Text7 = Named(new QLineEdit(Frame3), QStringLiteral("Text7"));
    // Frame2's grid puts the selector in the first row and Frame3 across three columns below it;
    // the stretch of column 2 keeps the selector at the left.
    auto* selector = new QGridLayout(Frame2);
    selector->setHorizontalSpacing(TwipsToPixels(kLabelGap));
    selector->addWidget(Label3, 0, 0);
    selector->addWidget(Combo6, 0, 1, Qt::AlignLeft);
    selector->addWidget(Frame3, 1, 0, 1, 3);
    selector->setColumnStretch(2, 1);
    Combo6->setMinimumWidth(TwipsToPixels(900));
    auto* code = new QGridLayout(Frame3);
    code->setHorizontalSpacing(TwipsToPixels(kLabelGap));
    const std::array<QWidget*, 4> fields = {Combo7[0], Combo7[1], Text5, Text7};
    // Frame3 holds four rows of label and field, each field at least 2295 twips wide.
    for (int i = 0; i < 4; ++i) {
        code->addWidget(Label4[size_t(i)], i, 0);
        code->addWidget(fields[size_t(i)], i, 1);
        fields[size_t(i)]->setMinimumWidth(TwipsToPixels(2295));
    }
    code->setColumnStretch(2, 1);

    // The description of the standard, along the right edge.
    Text1 = Named(new QPlainTextEdit(this), QStringLiteral("Text1"));
    // The description reaches 11040 + 2655 = 13695 twips, just inside the 13725-twip client width.
    Place(Text1, 11040, 120, 2655, 9015);
    Text1->setReadOnly(true);
    // It takes no focus and so stays out of the tab chain.
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);

    // The code list and its editors, which float over the cells and stay out of the tab order.
    MSHFlexGrid1 = Named(new QTableWidget(this), QStringLiteral("MSHFlexGrid1"));
    platform::UseColouredHeaders(MSHFlexGrid1);
    platform::SetHeaderTextColour(MSHFlexGrid1->horizontalHeader(), QColor(0, 0, 155));
    Place(MSHFlexGrid1, 120, 4080, 10695, 3540);
    // Six columns: column 0 and the kind, code, standard, tone-time and name columns used by the
    // grid code.
    MSHFlexGrid1->setColumnCount(6);
    // The editors are children of the viewport, so cell rectangles from the table place them
    // without conversion.
    Text3 = Named(new QLineEdit(MSHFlexGrid1->viewport()), QStringLiteral("Text3"));
    Combo2 = NewList(MSHFlexGrid1->viewport(), QStringLiteral("Combo2"));
    Combo3 = NewList(MSHFlexGrid1->viewport(), QStringLiteral("Combo3"));
    Text6 = Named(new QLineEdit(MSHFlexGrid1->viewport()), QStringLiteral("Text6"));
    Text3->setAlignment(Qt::AlignCenter);  // as the cells show their texts
    Text6->setAlignment(Qt::AlignCenter);
    for (QWidget* editor : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6}) {
        // Click focus keeps them out of the Tab key's path; each stays hidden until a cell opens
        // it.
        editor->setFocusPolicy(Qt::ClickFocus);
        editor->hide();
    }

    // The row of buttons under the list.
    Command1 = Named(new QPushButton(this), QStringLiteral("Command1"));
    Place(Command1, 360, 7680, 2100, kButtonHeight);
    Command4 = Named(new QPushButton(this), QStringLiteral("Command4"));
    Place(Command4, 2640, 7680, 2100, kButtonHeight);
    CommandOK = Named(new QPushButton(this), QStringLiteral("CommandOK"));
    Place(CommandOK, 4920, 7680, 1000, kButtonHeight);
    CommandCancel = Named(new QPushButton(this), QStringLiteral("CommandCancel"));
    Place(CommandCancel, 6000, 7680, 1000, kButtonHeight);

    // The two PTT-ID codes at the bottom: code, special-call button, standard and tone time.
    Command2 = Named(new QPushButton, QStringLiteral("Command2"));
    Command3 = Named(new QPushButton, QStringLiteral("Command3"));
    // Frame 0 spans 360 to 5760 twips and frame 1 starts at 5880, leaving 120 twips between them.
    const int frameLeft[2] = {360, 5880}, frameWidth[2] = {5400, 5040}, codeLeft[2] = {1800, 1680};
    for (int k = 0; k < 2; ++k) {
        QGroupBox* frame = Named(new QGroupBox(this), QStringLiteral("Frame1_%1").arg(k));
        Place(frame, frameLeft[k], 8160, frameWidth[k], 1335);
        Frame1[size_t(k)] = frame;
        Label2[size_t(k)] = NewLabel(frame, QStringLiteral("Label2_%1").arg(k), Qt::AlignLeft | Qt::AlignVCenter);
        // The label runs from 240 to codeLeft - 100, ending kLabelGap before the code box: at 1700
        // in frame 0.
        Place(Label2[size_t(k)], 240, 450, codeLeft[k] - 340, kBoxHeight);
        Text4[size_t(k)] = Named(new QLineEdit(frame), QStringLiteral("Text4_%1").arg(k));
        // The code box ends 240 twips inside the frame's right edge: frame 0 gives 1800 + 3360 =
        // 5160 of 5400.
        Place(Text4[size_t(k)], codeLeft[k], 450, frameWidth[k] - codeLeft[k] - 240, kBoxHeight);
        Combo4[size_t(k)] = NewList(frame, QStringLiteral("Combo4_%1").arg(k));
        Place(Combo4[size_t(k)], 240, 870, kSettingsWidth, kListHeight);
        Combo5[size_t(k)] = NewList(frame, QStringLiteral("Combo5_%1").arg(k));
        Place(Combo5[size_t(k)], 2040, 870, 900, kListHeight);
        QPushButton* special = k == 0 ? Command2 : Command3;
        special->setParent(frame);
        // The button also ends 240 twips inside the frame: 3060 + (5400 - 3300) = 5160 in frame 0.
        Place(special, 3060, 840, frameWidth[k] - 3300, kButtonHeight);
    }

    // Tab order: the settings column, the information codes, the lists and box beside them, the
    // code list, the button row, then the two PTT-ID frames.
    const QList<QWidget*> order = {Text2,     Combo1[1], Combo1[2], Combo1[3],  Combo1[4],  Combo1[5], Combo1[6],
                                   Combo1[7], Combo1[8], Combo1[10], Combo1[9], Combo6,     Combo7[0], Combo7[1],
                                   Text5,     Text7,     Combo1[11], Combo1[12], Check1,    MSHFlexGrid1, Command1,
                                   Command4,  CommandOK, CommandCancel, Text4[0], Combo4[0], Combo5[0], Command2,
                                   Text4[1],  Combo4[1], Combo5[1], Command3};
    // Each control is chained after the one before it, so the list's order is the Tab order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    NameUnlabelledControls();
}

// The list's editors and the PTT-ID codes' lists take the caption of the list's column that holds
// the same; the list itself is the dialog's.
void Frm5Tone::NameUnlabelledControls()
{
    // Each name is given as a function that reads its column's header text through row 0 of
    // CellText, rather than as a fixed string.
    const auto column = [this](int col) { return [this, col] { return CellText(0, col); }; };
    const std::array<QWidget*, 4> editors = {Text3, Combo2, Combo3, Text6};
    // Text3, Combo2, Combo3 and Text6 take the captions of columns 2 to 5 in turn.
    for (int i = 0; i < 4; ++i)
        platform::NameByCaption(editors[size_t(i)], column(2 + i));
    for (int k = 0; k < 2; ++k) {
        platform::NameByLabel(Label2[size_t(k)], Text4[size_t(k)]);
        // The PTT-ID lists share the captions of the standard and tone-time columns.
        platform::NameByCaption(Combo4[size_t(k)], column(3));
        platform::NameByCaption(Combo5[size_t(k)], column(4));
    }
    platform::NameByCaption(MSHFlexGrid1, this);
}

void Frm5Tone::PlaceLabel(QLabel* label, QWidget* control)
{
    platform::NameByLabel(label, control);
    // The label is sized to its text and placed from the control's current geometry, so the
    // control must already stand in place; its right edge ends kLabelGap twips, converted to
    // pixels, before the control.
    label->adjustSize();
    const int gap = TwipsToPixels(kLabelGap);
    label->setGeometry(control->x() - label->width() - gap, control->y(), label->width(), control->height());
}

}  // namespace zv::fivetone
