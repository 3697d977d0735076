#include "link/forms/link_dialogs.h"

#include "link/comm_engine.h"
#include "link/forms/frm_pass_word.h"

namespace zv::link {

void InstallLinkDialogs(CommEngine& engine)
{
    engine.dialogs.ShowPassWord = [] { ShowPassWordDialog(); };
}

}  // namespace zv::link
