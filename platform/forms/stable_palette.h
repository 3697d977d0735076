#pragma once
#include <QPalette>
#include <QRgb>

namespace zv::platform {

// One palette for every control of one look. The style keeps drawings of headers, lists and other
// controls in a cache whose keys hold the identity of the palette drawn with. A palette set on a
// control (setPalette) is that control's alone, made anew for every control and every dialog
// opening, so each opening leaves drawings behind that are never looked up again. A control that
// draws with StablePalette instead hands the style the same palette every time for the same look.
//
// The palette is `natural` changed by `change` (given `colour`); it is made once for each natural
// palette, change and colour, and kept while the program runs.
using PaletteChange = void (*)(QPalette& palette, QRgb colour);
QPalette StablePalette(const QPalette& natural, PaletteChange change, QRgb colour = 0);

}  // namespace zv::platform
