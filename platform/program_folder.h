#pragma once
#include <QString>

namespace zv::platform {

// The folder the program runs from: the executable's folder, or $ZV614_HOME when set.
QString ProgramFolder();

// A path inside the program folder. Accepts the program's own "\language\x" spelling
// as well as "language/x"; the result always uses "/".
QString ProgramPath(const QString& relative);

}  // namespace zv::platform
