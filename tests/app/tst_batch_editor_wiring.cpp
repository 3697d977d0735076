// The main window's batch command opens the batch editor through its hook, as the program wires it
// at start; what an apply does shows in the grid at once, and the window waits until Close.
#include "ui/channels/frm_ch_batch.h"

#include "core/channel_fields.h"
#include "core/channel_table.h"
#include "core/data_compare.h"
#include "ui/main/channel_grid.h"

#include "support/scripted_msgbox.h"
#include "ui/main/main_window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zv;

class TstBatchEditorWiring : public QObject {
    Q_OBJECT

private slots:
    void applyFillsTheGrid()
    {
        test::MainFixture f;
        // Scripted with no expected boxes, for a batch edit that should raise no message.
        test::ScriptedMsgBox noMessages;
        ui::InitBatchFun();
        // The hook is wired as at start, so the menu command below reaches the real dialog.
        ui::MainHooks().ShowCHBatch = [] { ui::ShowCHBatchDialog(); };
        int applies = 0;
        bool ownerless = false;
        // The hook acts as the user while the dialog is modal: two applies, then Close. It returns
        // the dialog's result, so MnuCHBatch_Click returns only after Close.
        platform::SetModalHook([&applies, &ownerless](QDialog& dialog) {
            auto& form = dynamic_cast<ui::FrmCHBatch&>(dialog);
            ownerless = form.parentWidget() == nullptr;
            // The first apply sets the receive start to 145 with a 12.5 kHz step, so row 4 is 145
            // + 3 × 0.0125 = 145.03750 and row 200 is 145 + 199 × 0.0125 = 147.48750.
            form.Text2[ui::kRxStart]->setText(QStringLiteral("145"));
            form.Text2[ui::kRxStep]->setText(QStringLiteral("12.5"));
            form.CommandApply->click();
            ++applies;
            // The second apply uses the other options and rewrites rows from 11, stepping down:
            // 145.00000, then 144.98750.
            form.Option2[1]->click();
            form.Option1[1]->click();
            form.Text1[0]->setText(QStringLiteral("10"));
            form.Text1[1]->setText(QStringLiteral("11"));
            form.CommandApply->click();
            ++applies;
            form.CommandClose->click();
            return form.result();
        });
        ui::FrmMain& window = f.Build();
        window.MnuCHBatch_Click();
        QCOMPARE(applies, 2);
        QVERIFY(ownerless);
        // 200 channels plus the VFO; row 200 still holds the first apply's value.
        QCOMPARE(core::UsedCHCount(), 201);  // and the "VFO" of new data
        QCOMPARE(window.MSFlexGrid1->CellText(1, core::kFieldRxFre), QStringLiteral("145.00000"));
        QCOMPARE(window.MSFlexGrid1->CellText(4, core::kFieldRxFre), QStringLiteral("145.03750"));
        QCOMPARE(window.MSFlexGrid1->CellText(11, core::kFieldRxFre), QStringLiteral("145.00000"));
        QCOMPARE(window.MSFlexGrid1->CellText(12, core::kFieldRxFre), QStringLiteral("144.98750"));
        QCOMPARE(window.MSFlexGrid1->CellText(200, core::kFieldRxFre), QStringLiteral("147.48750"));
        QVERIFY(core::IsDataModified());
    }
};

QTEST_MAIN(TstBatchEditorWiring)
#include "tst_batch_editor_wiring.moc"
