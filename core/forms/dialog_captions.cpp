/*
 * Sets the captions of a dialog's standard buttons, found by their object names, from language
 * texts or from the per-language caption tables.
 */
#include "core/forms/dialog_captions.h"

#include "core/lang_tables.h"
#include "core/language.h"
#include "platform/forms/form_controls.h"

#include <QWidget>

namespace zv::core {

namespace {
bool SetNamedCaption(QWidget* form, const char* name, const QString& caption)
{
    QObject* control = platform::FindControl(form, QLatin1String(name));
    return control && platform::SetCaption(control, caption);
}
}  // namespace

bool SetOKCancelCaption(QWidget* form)
{
    // Both captions are set before the results are combined, so a missing OK button still lets
    // Cancel get its caption.
    const bool ok = SetNamedCaption(form, "CommandOK", GetLangText(101));
    return SetNamedCaption(form, "CommandCancel", GetLangText(102)) && ok;
}

bool SetCloseCaption(QWidget* form)
{
    return SetNamedCaption(form, "CommandClose", CloseCaptionText[LangIndex]);
}

bool SetHelpCaption(QWidget* form)
{
    return SetNamedCaption(form, "CommandHelp", HelpCaptionText[LangIndex]);
}

bool SetCloseHelpCaption(QWidget* form)
{
    // Because && stops early, a missing Close button means the Help caption is not set either.
    return SetCloseCaption(form) && SetHelpCaption(form);
}

}  // namespace zv::core
