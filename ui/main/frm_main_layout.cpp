// The layout of the main window: docked bars, tree, splitter and grid, in twips.
#include "ui/main/frm_main.h"

#include "platform/twips.h"
#include "ui/main/channel_grid.h"
#include "ui/main/main_window_layout.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace zv::ui {

namespace {

using platform::PixelsToTwips;
using platform::TwipsToPixels;

QRect ToPixels(const QRect& twips)
{
    const int left = TwipsToPixels(twips.left());
    const int top = TwipsToPixels(twips.top());
    return QRect(left, top, TwipsToPixels(twips.left() + twips.width()) - left,
                 TwipsToPixels(twips.top() + twips.height()) - top);
}

}  // namespace

double FrmMain::SplitterPosition() const
{
    return PixelsToTwips(imgSplitter->x());
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The least width is also the window's minimum width; a width forced below it is undone.
    const int least = TwipsToPixels(layout::kLeastWindowWidth);
    if (width() < least)
        resize(least, height());
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        DockBars();
        SizeControls(SplitterPosition());
    } else if (watched == imgSplitter) {
        OnSplitterMouse(event);
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::DockBars()
{
    const int width = m_client->width();
    if (!tbToolBar->isHidden())
        tbToolBar->setGeometry(0, 0, width, tbToolBar->sizeHint().height());
    if (!sbStatusBar->isHidden()) {
        const int height = sbStatusBar->sizeHint().height();
        sbStatusBar->setGeometry(0, m_client->height() - height, width, height);
    }
}

void FrmMain::SizeControls(double x)
{
    LayoutInput in;
    in.x = x;
    in.windowWidth = PixelsToTwips(frameGeometry().width());
    in.clientWidth = PixelsToTwips(m_client->width());
    in.clientHeight = PixelsToTwips(m_client->height());
    in.toolBarVisible = !tbToolBar->isHidden();
    in.toolBarTop = PixelsToTwips(tbToolBar->y());
    in.toolBarHeight = PixelsToTwips(tbToolBar->height());
    in.statusBarVisible = !sbStatusBar->isHidden();
    in.statusBarHeight = PixelsToTwips(sbStatusBar->height());
    const LayoutResult out = ComputeLayout(in, PixelsToTwips(imgSplitter->width()));

    Image1->setGeometry(ToPixels(out.image));
    tvTreeView->setGeometry(ToPixels(out.tree));
    imgSplitter->setGeometry(ToPixels(out.splitterStrip));
    MSFlexGrid1->setGeometry(ToPixels(out.grid));
    // A grid whose header stretches its last column gives that column whatever its other columns
    // leave of the view, scroll bar and label column counted; a width set here on top of that
    // would push the columns past the view's right edge and bring up a horizontal scroll bar.
    const QAbstractItemModel* model = MSFlexGrid1->model();
    if (out.lastColumnWidth >= 0 && model && model->columnCount() > 0 &&
        !MSFlexGrid1->horizontalHeader()->stretchLastSection())
        MSFlexGrid1->setColumnWidth(model->columnCount() - 1, TwipsToPixels(out.lastColumnWidth));
}

void FrmMain::OnSplitterMouse(QEvent* event)
{
    const int strip = PixelsToTwips(imgSplitter->x());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QRect bar(strip, PixelsToTwips(imgSplitter->y()), PixelsToTwips(imgSplitter->width()) / 2,
                        PixelsToTwips(imgSplitter->height()) - layout::kDragBarShorter);
        picSplitter->setGeometry(ToPixels(bar));
        picSplitter->show();
        SplitterMoving = true;
        picSplitter->raise();
        break;
    }
    case QEvent::MouseMove:
        if (SplitterMoving) {
            const int p = strip + PixelsToTwips(int(static_cast<QMouseEvent*>(event)->position().x()));
            const int left = DragBarLeft(p, PixelsToTwips(frameGeometry().width()));
            picSplitter->move(TwipsToPixels(left), picSplitter->y());
        }
        break;
    case QEvent::MouseButtonRelease:
        SizeControls(PixelsToTwips(picSplitter->x()));
        picSplitter->hide();
        SplitterMoving = false;
        break;
    default:
        break;
    }
}

}  // namespace zv::ui
