/*
 * Gives a table view headers that paint all their section texts in one colour kept in the header
 * itself. Each time a section is painted, initStyleOption swaps the option's palette for the one
 * StablePalette returns for that palette and colour, with the colour set as ButtonText by
 * SetButtonText. SetHeaderTextColour only changes the stored colour and repaints; HeaderTextColour
 * reads it back, or the palette's colour for any other header.
 */
#include "platform/forms/header_colours.h"

#include "platform/forms/stable_palette.h"

#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QTableView>

namespace zv::platform {

namespace {

// A header draws its texts in the button-text role, in every colour group: the same brush a
// section's own foreground would put there.
void SetButtonText(QPalette& palette, QRgb colour)
{
    palette.setBrush(QPalette::ButtonText, QColor::fromRgba(colour));
}

class ColouredHeaderView : public QHeaderView {
public:
    ColouredHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    QRgb colour = 0;

protected:
    void initStyleOption(QStyleOptionHeader* option) const override
    {
        QHeaderView::initStyleOption(option);
        // Runs for every section painted, so the colour takes effect at the next repaint with
        // nothing else to reset.
        option->palette = StablePalette(option->palette, SetButtonText, colour);
    }
};

}  // namespace

void UseColouredHeaders(QTableView* view)
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        auto* header = new ColouredHeaderView(orientation, view);
        // Starts from the header's own ButtonText, so the texts keep their usual colour until
        // SetHeaderTextColour changes it.
        header->colour = header->palette().color(QPalette::ButtonText).rgba();
        if (orientation == Qt::Horizontal)
            view->setHorizontalHeader(header);
        else
            view->setVerticalHeader(header);
    }
}

void SetHeaderTextColour(QHeaderView* header, const QColor& colour)
{
    // dynamic_cast, since the class declares no Q_OBJECT of its own for qobject_cast to tell it
    // by.
    auto* coloured = dynamic_cast<ColouredHeaderView*>(header);
    Q_ASSERT(coloured);
    // Without asserts, a header of another kind is left as it is.
    if (!coloured)
        return;
    coloured->colour = colour.rgba();
    // Sections are painted on the viewport, so updating the header alone would not repaint them.
    coloured->viewport()->update();
}

QColor HeaderTextColour(const QHeaderView* header)
{
    if (const auto* coloured = dynamic_cast<const ColouredHeaderView*>(header))
        return QColor::fromRgba(coloured->colour);
    return header->palette().color(QPalette::ButtonText);
}

}  // namespace zv::platform
