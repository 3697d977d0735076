/*
 * Sets the engine's password-dialog hook to call ShowPassWordDialog, then passes the engine to
 * InstallPortSearch and InstallFactorySteps.
 */
#include "link/forms/link_dialogs.h"

#include "link/comm_engine.h"
#include "link/factory_steps.h"
#include "link/forms/frm_pass_word.h"
#include "link/port_search.h"

namespace zv::link {

void InstallLinkDialogs(CommEngine& engine)
{
    engine.dialogs.ShowPassWord = [] { ShowPassWordDialog(); };
    InstallPortSearch(engine);
    InstallFactorySteps(engine);
}

}  // namespace zv::link
