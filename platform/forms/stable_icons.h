#pragma once

namespace zv::platform {

// Makes the application's style hand out each of its standard icons once for the run. Qt's message
// boxes, dialog buttons and file and print dialogs ask the style for their icons every time one of
// them is made, and the style makes each icon anew. Every new icon is a new identity under which
// its drawings at the sizes shown go into the pixmap cache, so each box or dialog shown would leave
// drawings behind that are never looked up again. The style is otherwise the same: the one Qt
// chose (or QT_STYLE_OVERRIDE named), drawing as before.
//
// Call it once, before the first window is made.
void InstallStableStandardIcons();

}  // namespace zv::platform
