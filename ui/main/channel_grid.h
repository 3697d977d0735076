#pragma once
#include <QTableView>

namespace zv::ui {

// The channel grid of the main window (element 0 of its grid array): one row per channel entry,
// the in-cell editors and the clipboard keys. It never redraws on its own: whoever changes the
// channel table asks for ReShowListByData or ReShowGrid.
class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChannelGrid(QWidget* parent = nullptr);
    ~ChannelGrid() override;

    // Fixed content: header texts, row labels, the ">>" column, colours, editor value lists.
    void LoadShowList();
    // Every row from the channel table, and the window title.
    void ReShowListByData();
    // One channel's row.
    void ReShowGrid(int grid, int entryNo, int column);
    // Stores what an open in-cell editor holds and closes it. Called before every command that
    // reads, saves, sends or replaces the channel table, and when the window closes.
    void CommitOpenEditor();

signals:
    // The ">>" cell or a double click asks for the channel dialog of this entry.
    void ChannelDialogRequested(int entryNo);
};

}  // namespace zv::ui
