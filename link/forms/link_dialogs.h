#pragma once

namespace zv::link {

class CommEngine;

// Gives the engine what it opens and hands over to: the password dialog, the automatic port
// search and the factory test-data steps.
void InstallLinkDialogs(CommEngine& engine);

}  // namespace zv::link
