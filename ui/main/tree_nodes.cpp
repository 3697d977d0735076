/*
 * Lists the navigation tree's nodes in display order, with captions taken from the language texts.
 * The signalling nodes and the test node appear only while their flags are set, so a node's
 * position can change while its key stays the same.
 */
#include "ui/main/tree_nodes.h"

#include "core/language.h"
#include "core/program_settings.h"
#include "link/link_state.h"
#include "platform/msgbox.h"

namespace zv::ui {

QList<TreeNode> TreeNodes()
{
    QList<TreeNode> nodes;
    auto add = [&nodes](const char* key, const QString& caption) {
        nodes.append({QLatin1String(key), caption});
    };
    add("N0", QString::fromLatin1(platform::kAppTitle));
    add("N1", QStringLiteral("CH"));
    add("N4", core::GetLangText(5021));
    // When a flag is off, the following nodes move up one place; only the key identifies a node.
    if (core::DTMFEnabled)
        add("N5", core::GetLangText(5023));
    if (core::TwoToneEnabled)
        add("N6", core::GetLangText(5024));
    if (core::FiveToneEnabled)
        add("N7", core::GetLangText(5025));
    add("N10", core::GetLangText(2400));
    add("N11", core::GetLangText(2600));
    // Nodes are shown in append order, not key order, so N8 and N9 come after N10 and N11.
    add("N8", core::GetLangText(5804));
    add("N9", core::GetLangText(5028));
    if (link::TestMode)
        add("N14", core::GetLangText(8000));
    return nodes;
}

}  // namespace zv::ui
