#include "ui/main/channel_grid.h"

namespace zv::ui {

ChannelGrid::ChannelGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("MSFlexGrid1_0"));
}

ChannelGrid::~ChannelGrid() = default;

void ChannelGrid::LoadShowList() {}

void ChannelGrid::ReShowListByData() {}

void ChannelGrid::ReShowGrid(int, int, int) {}

void ChannelGrid::CommitOpenEditor() {}

}  // namespace zv::ui
