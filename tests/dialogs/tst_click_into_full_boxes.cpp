// A box whose whole text is selected when it gets the focus keeps it selected when a click brings
// the focus and the box is full, so that a typed character replaces the text rather than being
// lost; a box with room places the cursor where the click lands, as users expect.
#include "core/records/radio_data.h"
#include "support/new_data.h"
#include "support/test_home.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/fivetone/frm_five_tone_def_ts.h"
#include "ui/settings/frm_dtmf.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_two_tone.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

using namespace zv;

namespace {

std::unique_ptr<QDialog> Load(const QString& dialog)
{
    if (dialog == QLatin1String("FrmOption"))
        return std::make_unique<ui::FrmOption>();
    if (dialog == QLatin1String("Frm5Tone"))
        return std::make_unique<fivetone::Frm5Tone>();
    if (dialog == QLatin1String("Frm5ToneDefTS"))
        return std::make_unique<fivetone::Frm5ToneDefTS>();
    if (dialog == QLatin1String("FrmDTMF"))
        return std::make_unique<ui::FrmDTMF>();
    auto twoTone = std::make_unique<ui::Frm2Tone>();
    twoTone->SSTab1->setCurrentIndex(1);  // the tone boxes' tab
    return twoTone;
}

}  // namespace

class TestClickIntoFullBoxes : public QObject {
    Q_OBJECT
    test::TestHome m_home;

private slots:
    void init() { test::StartWithNewData(core::kEnglish); }

    // The box holds its text; a click brings the focus from Cancel, then one key is typed.
    void clickThenType_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("focus");  // the box the focus is in afterwards
        QTest::newRow("power-on text box, full: replaced, on to the next")
            << "FrmOption" << "Text1_2" << "A" << "B" << "B" << "Text1_3";
        QTest::newRow("power-on text box, empty") << "FrmOption" << "Text1_2" << "" << "B" << "B" << "Text1_3";
        QTest::newRow("5-tone own ID, full") << "Frm5Tone" << "Text2" << "12345" << "6" << "6" << "Text2";
        QTest::newRow("5-tone PTT-ID code with room: the cursor where the click lands")
            << "Frm5Tone" << "Text4_0" << "123" << "4" << "1234" << "Text4_0";
        QTest::newRow("DTMF own ID, full") << "FrmDTMF" << "Text3" << "123" << "4" << "4" << "Text3";
        QTest::newRow("DTMF code box with room") << "FrmDTMF" << "Text2_0" << "12" << "3" << "123" << "Text2_0";
        QTest::newRow("2-tone tone box, full") << "Frm2Tone" << "Text2_0" << "2043.8" << "1" << "1" << "Text2_0";
        QTest::newRow("user standard box, full") << "Frm5ToneDefTS" << "Text1_1" << "1000.0" << "9" << "9" << "Text1_1";
    }
    void clickThenType()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        const std::unique_ptr<QDialog> form = Load(dialog);
        auto* target = form->findChild<QLineEdit*>(box);
        QVERIFY(target && target->isEnabled());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->findChild<QWidget*>(QStringLiteral("CommandCancel"))->setFocus();
        target->setText(text);

        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClicks(target, typed);
        QTEST(target->text(), "after");
        QTEST(QApplication::focusWidget()->objectName(), "focus");
    }
};

QTEST_MAIN(TestClickIntoFullBoxes)
#include "tst_click_into_full_boxes.moc"
