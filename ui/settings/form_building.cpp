/*
 * Creates the labels, fixed-width lists, grids and button rows that the settings dialogs share.
 * Sizes are given in twips and turned into pixels. The caller places the returned pieces, fills
 * them and connects them.
 */
#include "ui/settings/form_building.h"

#include "core/forms/combo_lookup_widgets.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zv::ui {

QLabel* NewRightLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* NewFixedList(QWidget* parent, const QString& name, int widthTwips)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setFixedWidth(platform::TwipsToPixels(widthTwips));
    return combo;
}

QGridLayout* NewLabelGrid(int labelGapTwips)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(platform::TwipsToPixels(labelGapTwips));
    // Row spacing is fixed at 60 twips, whatever the label gap.
    grid->setVerticalSpacing(platform::TwipsToPixels(60));
    return grid;
}

QHBoxLayout* NewOKCancelRow(QDialog* dialog, QPushButton** ok, QPushButton** cancel)
{
    *ok = new QPushButton(dialog);
    (*ok)->setObjectName(QStringLiteral("CommandOK"));
    *cancel = new QPushButton(dialog);
    (*cancel)->setObjectName(QStringLiteral("CommandCancel"));
    auto* row = new QHBoxLayout;
    // The stretch takes the free width, which pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}

int FindItemIndex(const QComboBox* combo, const QString& text)
{
    // findText gives -1 when the text FindComboText yields is not one of the items.
    return combo->findText(core::FindComboText(combo, text));
}

}  // namespace zv::ui
