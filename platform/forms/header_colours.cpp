#include "platform/forms/header_colours.h"

#include <QHeaderView>
#include <QPalette>

namespace zv::platform {

// A header draws its texts in the button-text role, in every colour group: the same brush a
// section's own foreground would put there.
void SetHeaderTextColour(QHeaderView* header, const QColor& colour)
{
    QPalette palette = header->palette();
    palette.setBrush(QPalette::ButtonText, colour);
    header->setPalette(palette);
}

QColor HeaderTextColour(const QHeaderView* header)
{
    return header->palette().color(QPalette::ButtonText);
}

}  // namespace zv::platform
