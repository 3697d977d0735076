#pragma once
#include <QList>
#include <QString>

namespace zv::ui {

// One node of the navigation tree: its key and caption. Every node but the root "N0" is a child
// of the root.
struct TreeNode {
    QString key;
    QString caption;
};

// The nodes in order, with the captions of the current language: the signalling nodes while
// their feature flags are on, the test-data node in factory test mode.
QList<TreeNode> TreeNodes();

}  // namespace zv::ui
