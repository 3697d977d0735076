#pragma once

namespace zv::link {

class CommEngine;

// Gives the engine the dialogs of the link that it opens itself: the password dialog.
void InstallLinkDialogs(CommEngine& engine);

}  // namespace zv::link
