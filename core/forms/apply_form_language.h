#pragma once

class QWidget;

namespace zv::core {

// Puts the current language's texts and font on a whole form. Text IDs live in the controls'
// "tag" properties (a menu item may carry its ID as its first caption; it moves into the tag) and
// in their tool tips (the ID is kept in "toolTipId" once the tip shows its text), so that every
// later application, after a language switch, finds them again. A step that does not apply to a
// control is skipped. The controls' names follow the new captions (platform::NameControls).
void ApplyFormLanguage(QWidget* form);

}  // namespace zv::core
