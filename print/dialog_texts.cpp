/*
 * Reads Qt controls without crashing on a missing one: each reader returns the empty text, or -1
 * for a check box, when the control is null, so callers need no checks of their own.
 */
#include "print/dialog_texts.h"

#include "platform/forms/form_controls.h"
#include "platform/forms/list_controls.h"

#include <QCheckBox>
#include <QComboBox>

namespace zv::print {

QString CaptionOf(const QObject* control)
{
    QString caption;
    if (control)
        platform::GetCaption(control, &caption);
    return caption;
}

QString ItemText(const QComboBox* combo, int index)
{
    if (!combo || index < 0 || index >= combo->count())
        return QString();
    return combo->itemText(index);
}

QString ShownText(const QComboBox* combo)
{
    return combo ? combo->currentText() : QString();
}

int ValueOf(const QCheckBox* box)
{
    return box ? platform::CheckValue(box) : -1;
}

}  // namespace zv::print
