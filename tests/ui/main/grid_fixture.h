#pragma once
// A channel grid on its own, over a clean channel table in English, with scripted message boxes.
#include "core/band.h"
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/frequency_text.h"
#include "core/language.h"
#include "core/records/radio_data.h"
#include "tests/support/scripted_msgbox.h"
#include "tests/support/test_home.h"
#include "ui/main/channel_grid.h"
#include "ui/main/grid_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace zv::test {

inline void ResetGridWorld()
{
    core::ResetRecords();
    core::ResetChannelTable();
    core::ResetBand();
    core::ResetDataFile();
    core::SelectLanguage(core::kEnglish);
    ui::ResetGridState();
}

// A channel in use with the RX frequency of a MHz text and the defaults of a new entry.
inline core::CHDataType& AddChannel(int entryNo, const QString& rx = QStringLiteral("145"))
{
    if (!core::AddCHData(int16_t(entryNo), rx))
        qFatal("channel %d not added", entryNo);
    return core::CHData[core::FindCHIndex(int16_t(entryNo))];
}

inline core::CHDataType* Channel(int entryNo)
{
    const int index = core::FindCHIndex(int16_t(entryNo));
    return index >= 0 ? &core::CHData[index] : nullptr;
}

inline QString RxOf(int entryNo)
{
    const core::CHDataType* ch = Channel(entryNo);
    return ch ? core::FreDataToText(ch->RxFre) : QString();
}

struct GridFixture {
    GridFixture()
    {
        ResetGridWorld();
    }
    // Builds and shows the grid over the table as the test has set it up.
    ui::ChannelGrid& Show()
    {
        grid = std::make_unique<ui::ChannelGrid>();
        grid->resize(1000, 600);
        grid->show();
        grid->activateWindow();
        if (!QTest::qWaitForWindowActive(grid.get()))
            qWarning("grid window not active");
        return *grid;
    }
    template <typename T>
    T* Editor(const char* name) const
    {
        return grid->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* Text(const char* name) const { return Editor<QLineEdit>(name); }
    QComboBox* List(const char* name) const { return Editor<QComboBox>(name); }

    // Opens the editor of a cell as Enter on the grid does.
    void Open(int row, int col)
    {
        grid->SetCurrentCell(row, col);
        grid->setFocus();
        QTest::keyClick(grid.get(), Qt::Key_Return);
    }
    // A pick in a list editor, as the user makes it with its drop-down closed.
    static void Pick(QComboBox* combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    TestHome home;
    ScriptedMsgBox boxes;
    std::unique_ptr<ui::ChannelGrid> grid;
};

}  // namespace zv::test
