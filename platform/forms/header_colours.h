#pragma once

class QColor;
class QHeaderView;

namespace zv::platform {

// The text colour of every section of a grid's fixed row or column, kept on the header's palette.
// A header given a colour per section (a model's or an item's foreground) hands the style a palette
// made anew for each section it paints, and the style keeps a drawing of the section for each such
// palette: memory that grows with every repaint. One colour on the header itself draws the same and
// is made once.
void SetHeaderTextColour(QHeaderView* header, const QColor& colour);
QColor HeaderTextColour(const QHeaderView* header);

}  // namespace zv::platform
