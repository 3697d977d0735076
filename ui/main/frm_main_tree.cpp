// The navigation tree of the main window.
#include "ui/main/frm_main.h"

#include "ui/main/channel_grid.h"
#include "ui/main/tree_nodes.h"

#include <QTreeWidget>

namespace zv::ui {

// The file dialogs' filter follows the language by itself: the file commands take it from
// DataFileFilter() each time they show a dialog.
void FrmMain::LoadShowTree()
{
    tvTreeView->clear();
    QTreeWidgetItem* root = nullptr;
    for (const TreeNode& node : TreeNodes()) {
        auto* item = root ? new QTreeWidgetItem(root) : new QTreeWidgetItem(tvTreeView);
        item->setText(0, node.caption);
        item->setData(0, Qt::UserRole, node.key);
        if (!root)
            root = item;
    }
    if (root)
        root->setExpanded(true);
}

void FrmMain::tvTreeView_NodeClick(const QString& key)
{
    if (key == QLatin1String("N1"))
        MSFlexGrid1->show();
    else if (key == QLatin1String("N4"))
        MnuViewSetMode_Click();
    else if (key == QLatin1String("N5"))
        MnuViewDTMF_Click();
    else if (key == QLatin1String("N6"))
        MnuView2Tone_Click();
    else if (key == QLatin1String("N7"))
        MnuView5Tone_Click();
    else if (key == QLatin1String("N10"))
        MnuViewScan_Click();
    else if (key == QLatin1String("N11"))
        MnuViewAlert_Click();
    else if (key == QLatin1String("N8"))
        MnuCommBook_Click();
    else if (key == QLatin1String("N9"))
        MnuEMg_Click();
    else if (key == QLatin1String("N14"))
        mnuTestData_Click();
}

}  // namespace zv::ui
