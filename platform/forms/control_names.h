#pragma once
#include <QString>
#include <functional>

class QLabel;
class QObject;
class QWidget;

namespace zv::platform {

// The names that assistive technology (a screen reader) says for a form's input controls.

// A control that a label names takes the label's caption, without its "&", as its name: the label
// becomes its buddy, so that the name follows every change of the caption (a language switch too)
// and the label's access key brings the focus to the control. The two must share their parent.
void NameByLabel(QLabel* label, QWidget* control);

// A control without a label of its own is named from the nearest caption that says what it holds
// (a label, a frame, a button, the window), followed by its number where there are several:
// (the power-on text's label, 3) names the third box "Power-on Text 3". A caption that is no
// control's (a list's header cell) is given as a function. The name is taken at once, when
// NameControls runs and each time the control shows: an editor that serves several columns of a
// list takes the caption of the column it opens on.
void NameByCaption(QWidget* control, const QObject* caption, int number);
// The same with a word after the caption that tells the control from the others it names
// (a list's kind: "DTMF", "2Tone"), or with the caption alone.
void NameByCaption(QWidget* control, const QObject* caption, const QString& after = QString());
void NameByCaption(QWidget* control, std::function<QString()> caption);

// Names a form's input controls. A caption that stands directly before a control in the form's
// layouts (the next item of its row or column, the next cell of its grid row) names it, unless it
// has a name already: a label as NameByLabel does, an option button or check box that leads the
// control as NameByCaption does. Controls named by a caption take it anew, here and each time the
// form shows, so that the names follow the captions that the form's load sets.
void NameControls(QWidget* form);

// A caption as a name or a tip: without its access key, whether marked in the word ("&New") or
// after it in brackets ("新建(&N)").
QString CaptionWithoutAccessKey(QString caption);

}  // namespace zv::platform
