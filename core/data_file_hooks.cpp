/*
 * Gives the one process-wide hook table, created empty on first use.
 */
#include "core/data_file_hooks.h"

namespace zv::core {

DataFileHooks& DataHooks()
{
    static DataFileHooks hooks;
    return hooks;
}

}  // namespace zv::core
