#pragma once

class QColor;
class QHeaderView;
class QTableView;

namespace zv::platform {

// Text colours of a grid's fixed row and column, one colour for every section of a header.
//
// A colour per section (a model's or an item's foreground) hands the style a palette made anew for
// each section painted, and a colour on the header's palette one made anew for every dialog
// opening; the style keeps a drawing of the section for each such palette. A coloured header draws
// with one palette for its colour, shared by every header of the program
// (platform/forms/stable_palette.h).
//
// UseColouredHeaders gives the view coloured headers, drawing in the palette's colour until told
// otherwise. Call it first, before the view or its headers are set up: it replaces the view's own
// headers, the vertical one first, in the order the view made them, so that they take the view's
// font and settings as its own would have (sections clickable and highlighted).
void UseColouredHeaders(QTableView* view);
// On a header that UseColouredHeaders gave; other headers are left as they are.
void SetHeaderTextColour(QHeaderView* header, const QColor& colour);
// The colour a header draws its texts in.
QColor HeaderTextColour(const QHeaderView* header);

}  // namespace zv::platform
