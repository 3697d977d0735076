// The main window opens the channel dialog through its hook, as the program wires it at start: the
// grid's ">>" opens the row's entry, and what OK stores shows in the grid at once.
#include "ui/channels/frm_ch_edit.h"

#include "core/channel_table.h"
#include "core/lang_tables.h"
#include "core/channel_fields.h"
#include "ui/main/channel_grid.h"
#include "ui/main/grid_columns.h"

#include "support/scripted_msgbox.h"
#include "ui/main/main_window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace zv;

namespace {

// The program's hook, and a user who acts on the dialog when it opens.
void WireChannelDialog(std::function<void(ui::FrmCHEdit&)> user)
{
    ui::MainHooks().ShowCHEdit = [](int) { ui::ShowCHEditDialog(); };
    platform::SetModalHook([user](QDialog& dialog) {
        auto& form = dynamic_cast<ui::FrmCHEdit&>(dialog);
        user(form);
        return form.result();
    });
}

void OpenRow(ui::FrmMain& window, int row)
{
    window.MSFlexGrid1->SetCurrentCell(row, ui::kDialogColumn);
    window.MSFlexGrid1->MSFlexGrid1_DblClick();
}

}  // namespace

class TstChannelDialogWiring : public QObject {
    Q_OBJECT

private slots:
    void emptyRowBecomesAChannelFromItsRx()
    {
        test::MainFixture f;
        int16_t opened = 0;
        WireChannelDialog([&opened](ui::FrmCHEdit& form) {
            opened = core::CurCHNo;
            QCOMPARE(form.Text1[0]->text(), QString());
            form.Text1[0]->setText(QStringLiteral("145.5"));
            form.CommandOK->click();
        });
        ui::FrmMain& window = f.Build();
        OpenRow(window, 151);
        QCOMPARE(opened, int16_t(151));
        QCOMPARE(window.MSFlexGrid1->CellText(151, core::kFieldRxFre), QStringLiteral("145.50000"));
        QCOMPARE(window.MSFlexGrid1->CellText(151, core::kFieldTxFre), QStringLiteral("145.50000"));
    }

    void deletingTheAlarmChannelEmptiesItsRowAndMovesTheAlarm()
    {
        test::MainFixture f;
        core::AddCHData(20, QStringLiteral("150"));
        core::AddCHData(30, QStringLiteral("151"));
        core::RadioData.FunData.Alert.AlarmCH = 20;
        WireChannelDialog([](ui::FrmCHEdit& form) {
            QCOMPARE(form.Text1[0]->text(), QStringLiteral("150.00000"));
            form.Text1[0]->clear();
            form.CommandOK->click();
        });
        ui::FrmMain& window = f.Build();
        OpenRow(window, 20);
        QVERIFY(!core::IsCHExist(20));
        QCOMPARE(window.MSFlexGrid1->CellText(20, core::kFieldRxFre), QString());
        QCOMPARE(int(core::RadioData.FunData.Alert.AlarmCH), 30);
    }

    void cancelLeavesTheDataUnchanged()
    {
        test::MainFixture f;
        WireChannelDialog([](ui::FrmCHEdit& form) {
            form.Text1[0]->setText(QStringLiteral("146"));
            form.CommandCancel->click();
        });
        ui::FrmMain& window = f.Build();
        OpenRow(window, 7);
        QVERIFY(!core::IsCHExist(7));
        // New asks to save changed data first: here it goes straight to its clearing question.
        test::ScriptedMsgBox boxes;
        boxes.expect(core::MsgClearAll[core::LangIndex], platform::vbCancel);
        window.mnuFileNew_Click();
    }
};

QTEST_MAIN(TstChannelDialogWiring)
#include "tst_channel_dialog_wiring.moc"
