// The batch editor as it opens: the records untouched, the lists, the captions in both languages,
// the inputs that the item flags show, the start state of the enable rules, the panel button, and
// select all and none with the item file.
#include "platform/forms/form_controls.h"
#include "platform/forms/list_controls.h"
#include "platform/twips.h"
#include "support/record_guard.h"
#include "tests/ui/channels/batch_fixture.h"
#include "ui/channels/frm_ch_batch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace zv;

namespace {

// Every control of the input panel that an item shows or hides (all but the dividing line).
QList<QWidget*> InputControls(const ui::FrmCHBatch& form)
{
    // Only the direct children of Frame1 are taken; the range row outside it is left out.
    QList<QWidget*> controls;
    for (QWidget* w : form.Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName() != QLatin1String("Line1"))
            controls << w;
    return controls;
}

QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    // Sorted, so that comparisons ignore the order in which widgets were found.
    names.sort();
    return names;
}

QStringList Texts(std::initializer_list<int> ids)
{
    // Each ID is read through GetLangText in the language the state selected.
    QStringList texts;
    for (int id : ids)
        texts << core::GetLangText(id);
    return texts;
}

}  // namespace

class TstFrmCHBatchLoad : public QObject {
    Q_OBJECT

private slots:
    // Loaded hidden with every item ticked: the records stay as they were, and the item file,
    // rewritten by the ticks, holds the same bytes.
    void hiddenLoadChangesNoRecord()
    {
        test::BatchState state;
        // The item file is read, and per the comment above every item is ticked.
        ui::LoadBatchFun();
        core::AddCHData(1, QStringLiteral("145.5"));
        // The guard is taken after the channel is added, so Changed reports only what the form
        // itself changes.
        test::RecordGuard guard;
        {
            ui::FrmCHBatch form;
            QVERIFY(!form.isVisible());
        }
        QCOMPARE(guard.Changed(), QString());
        // The file is 19 bytes, each 1: one byte per item.
        QCOMPARE(state.itemFile(), QByteArray(19, '\1'));
        QCOMPARE(state.redraws, 0);
    }

    void toneLists()
    {
        test::BatchState state;
        ui::FrmCHBatch form;
        for (QComboBox* tones : {form.Combo1[0], form.Combo1[1]}) {
            // 1076 = "None" + 51 tones at indexes 1..51 + 512 "N" codes at 52..563 + 512 "I" codes
            // at 564..1075. Both tone lists have the same items.
            QCOMPARE(tones->count(), 1076);
            const std::pair<int, const char*> items[] = {{0, "None"},    {1, "62.5"},    {51, "254.1"},  {52, "D000N"},
                                                          {563, "D777N"}, {564, "D000I"}, {1075, "D777I"}};
            for (const auto& [index, text] : items)
                QCOMPARE(tones->itemText(index), QString::fromLatin1(text));
        }
    }

    void fixedLists()
    {
        test::BatchState state;
        ui::FrmCHBatch form;
        const auto items = [&form](int list) { return platform::ComboItems(form.Combo1[size_t(list)]); };
        QCOMPARE(items(3), QStringList({"25KHz", "20KHz", "12.5KHz"}));
        QCOMPARE(items(4), Texts({4072, 4073, 4074}));
        // The code-kind list begins with a translated "none" text, followed by three fixed names.
        QCOMPARE(items(5), QStringList({core::GetLangText(4070), "DTMF", "2Tone", "5Tone"}));
        QCOMPARE(items(6), Texts({4075, 4076, 4077, 4078, 4079}));
        QCOMPARE(items(7), Texts({4071, 4080, 4081, 4082}));
        QCOMPARE(items(8), Texts({4071, 4080, 4081, 4082}));
        QCOMPARE(items(9), Texts({4071, 4083}));
        QCOMPARE(items(10), Texts({4071, 4084, 4085}));
    }

    void stepList_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("band 7") << 7 << 10 << "2.5K";
        QTest::newRow("band 2") << 2 << 10 << "2.5K";
        QTest::newRow("band 1") << 1 << 9 << "5K";
        QTest::newRow("band 16") << 16 << 9 << "5K";
    }
    void stepList()
    {
        QFETCH(int, band);
        QFETCH(int, count);
        QFETCH(QString, first);
        test::BatchState state;
        // The band is selected before the form is built, because the step list is filled when the
        // form loads.
        test::SelectBand(int16_t(band));
        ui::FrmCHBatch form;
        // Bands 7 and 2 give 10 steps starting at 2.5K; bands 1 and 16 give 9 starting at 5K.
        // Every list ends at 50K with the first item selected.
        QCOMPARE(form.Combo1[2]->count(), count);
        QCOMPARE(form.Combo1[2]->itemText(0), first);
        QCOMPARE(form.Combo1[2]->itemText(count - 1), QStringLiteral("50K"));
        QCOMPARE(form.Combo1[2]->currentIndex(), 0);
    }

    // Only the code items that hold a code are listed, so a list index is not an item number; an
    // empty list keeps no selection.
    void codeLists_data()
    {
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QStringList>("dtmf");
        QTest::addColumn<QStringList>("twoTone");
        QTest::addColumn<QStringList>("fiveTone");
        QTest::newRow("none in use") << false << QStringList() << QStringList() << QStringList();
        QTest::newRow("some in use") << true << QStringList({"M3", "M16"}) << QStringList({"0", "3"})
                                     << QStringList({"99"});
    }
    void codeLists()
    {
        QFETCH(bool, inUse);
        QFETCH(QStringList, dtmf);
        QFETCH(QStringList, twoTone);
        QFETCH(QStringList, fiveTone);
        test::BatchState state;
        core::FunDataType& fun = core::RadioData.FunData;
        // Every code is marked unused first, so that only the ones set below are listed.
        for (auto& memory : fun.DTMF.CodeList)
            memory.CodeLen = 0;
        for (auto& item : fun.TwoTone.Items)
            item.EmptyFlag = 1;
        for (auto& item : fun.FiveTone.Items)
            item.EmptyFlag = 1;
        if (inUse) {
            // A nonzero code length marks a DTMF memory as in use: index 2 is listed as "M3" and
            // index 15 as "M16". Two-tone and five-tone items are listed by their index.
            fun.DTMF.CodeList[2].CodeLen = 3;
            fun.DTMF.CodeList[15].CodeLen = 24;
            fun.TwoTone.Items[0].EmptyFlag = 0;  // item 1
            fun.TwoTone.Items[3].EmptyFlag = 0;  // item 4
            fun.FiveTone.Items[99].EmptyFlag = 0;
        }
        ui::FrmCHBatch form;
        const QStringList expected[] = {dtmf, twoTone, fiveTone};
        for (int i = 0; i < 3; ++i) {
            QComboBox* list = form.Combo1[size_t(11 + i)];
            QCOMPARE(platform::ComboItems(list), expected[i]);
            // An empty list has index -1; a filled list starts at its first entry.
            QCOMPARE(list->currentIndex(), expected[i].isEmpty() ? -1 : 0);
        }
    }

    // No caption and no list item is empty in either language, whatever ID the code computes.
    void everyCaptionAndItemReads_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    void everyCaptionAndItemReads()
    {
        QFETCH(int, language);
        // The state is built in the row's language.
        test::BatchState state{int16_t(language)};
        ui::FrmCHBatch form;
        QVERIFY(!form.windowTitle().isEmpty());
        for (QWidget* w : form.findChildren<QWidget*>()) {
            QString caption;
            // Unnamed widgets and Qt's own "qt_" children are skipped.
            const bool ours = !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
            // Line edits and widgets without a caption are skipped.
            if (!ours || qobject_cast<QLineEdit*>(w) || !platform::GetCaption(w, &caption))
                continue;
            QVERIFY2(!caption.isEmpty(), qPrintable(w->objectName()));
        }
        for (QComboBox* list : form.Combo1)
            for (const QString& item : platform::ComboItems(list))
                QVERIFY2(!item.isEmpty(), qPrintable(list->objectName()));
    }

    // Item k's caption label is Label3(k) up to item 4 and Label3(k + 1) from item 5; the item box,
    // the label and the on/off box of an item read the same text.
    void itemCaptions()
    {
        test::BatchState state;
        ui::FrmCHBatch form;
        // Slot 5 of Label3 is left empty, which makes labels from item 5 onward shift by one.
        QVERIFY(form.Label3[5] == nullptr);
        for (int item = 0; item < 19; ++item) {
            // Text IDs skip one value at the same place: item 4 uses 4014 and item 5 uses 4016.
            const QString text = core::GetLangText(item <= 4 ? 4010 + item : 4011 + item);
            QCOMPARE(form.Check2[size_t(item)]->text(), text);
            // Items 0..13 have a Label3 caption; items 14..18 have on/off boxes that carry their
            // own text.
            if (item <= 13)
                QCOMPARE(form.Label3[size_t(item <= 4 ? item : item + 1)]->text(), text);
            else
                QCOMPARE(form.Check1[size_t(item - 14)]->text(), text);
        }
        // The radio button and the tone box that both mean "same as" share one text.
        QCOMPARE(form.Option3[0]->text(), core::GetLangText(4052));
        QCOMPARE(form.Check3[2]->text(), core::GetLangText(4052));
        QCOMPARE(form.Label4[0]->text(), core::GetLangText(4050));
        QCOMPARE(form.Label4[7]->text(), core::GetLangText(4059));
    }

    // The flags decide which inputs show: exactly the inputs of the ticked items.
    void inputsFollowTheFlags_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("items 0 and 5")
            << QList<int>{0, 5}
            << QStringList({"Label3_0", "Label4_0", "Text2_0", "Label4_1", "Text2_1", "Option2_0", "Option2_1",
                            "Label3_6", "Combo1_2"});
        // Ticking item 8 shows all three code lists, whichever kind is chosen.
        QTest::newRow("item 8: kind and all three code lists")
            << QList<int>{8} << QStringList({"Label3_9", "Combo1_5", "Combo1_11", "Combo1_12", "Combo1_13"});
        QTest::newRow("items 14..18: the on/off boxes")
            << QList<int>{14, 15, 16, 17, 18}
            << QStringList({"Check1_0", "Check1_1", "Check1_2", "Check1_3", "Check1_4"});
        // Item 13's label is Label3_14 because of the shift after item 4.
        QTest::newRow("item 13: the last label") << QList<int>{13} << QStringList({"Label3_14", "Combo1_10"});
        QTest::newRow("none") << QList<int>{} << QStringList();
    }
    void inputsFollowTheFlags()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, shown);
        test::BatchState state;
        // The flags are cleared and set in memory, without an item file.
        ui::ResetBatchFun();
        for (int item : ticked)
            ui::BatchFunFlag[size_t(item)] = 1;
        ui::FrmCHBatch form;
        QList<QWidget*> visible;
        for (QWidget* w : InputControls(form))
            if (platform::IsControlVisible(w))
                visible << w;
        shown.sort();
        QCOMPARE(Names(visible), shown);
        for (int item = 0; item < 19; ++item)
            QCOMPARE(platform::CheckValue(form.Check2[size_t(item)]), ticked.contains(item) ? 1 : 0);
    }

    // Unticking an item hides its inputs and nothing else, keeps what they hold, and writes the file.
    void untickingAndTickingAnItemKeepsItsInputs()
    {
        test::BatchState state;
        ui::LoadBatchFun();
        ui::FrmCHBatch form;
        // The decode inputs get values that differ from the load values, so keeping them across
        // the untick is visible.
        test::Pick(form.Combo1[0], 60);
        form.Text2[ui::kDecodeInterval]->setText(QStringLiteral("7"));
        form.Option9[1]->click();
        const QList<QWidget*> decode = {form.Label3[2],  form.Label4[3], form.Combo1[0],   form.Check3[0],
                                        form.Label4[4],  form.Text2[5],  form.Option9[0],  form.Option9[1]};

        form.Check2[2]->click();
        for (QWidget* w : decode)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // The neighbouring encode and item labels stay shown.
        QVERIFY(!form.Label3[3]->isHidden() && !form.Combo1[1]->isHidden() && !form.Label3[1]->isHidden());
        QCOMPARE(ui::BatchFunFlag[2], uint8_t(0));
        // The file is rewritten at once, with byte 2 turned to 0.
        QCOMPARE(state.itemFile(), QByteArray(19, '\1').replace(2, 1, QByteArray(1, '\0')));

        form.Check2[2]->click();
        for (QWidget* w : decode)
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(form.Combo1[0]->currentIndex(), 60);
        QCOMPARE(form.Text2[ui::kDecodeInterval]->text(), QStringLiteral("7"));
        QVERIFY(form.Option9[1]->isChecked());
        QCOMPARE(state.itemFile(), QByteArray(19, '\1'));
    }

    // The start values and which inputs the load leaves enabled.
    void startState()
    {
        test::BatchState state;
        ui::LoadBatchFun();
        ui::FrmCHBatch form;
        const QList<QWidget*> disabled = {
            form.Text1[0],   form.Text1[1],   form.Text2[2],    form.Option4[0],  form.Option4[1],  form.Text2[3],
            form.Text2[4],   form.Option5[0], form.Option5[1],  form.Check3[1],   form.Combo1[1],   form.Text2[6],
            form.Option10[0], form.Option10[1], form.Text2[8], form.Text2[9],   form.Option7[0],  form.Option7[1],
            form.Combo1[11], form.Combo1[12], form.Combo1[13]};
        QList<QWidget*> allInputs = InputControls(form);
        // The range row and the clear box lie outside Frame1, so they are added by hand.
        allInputs << form.Option1[0] << form.Option1[1] << form.Text1[0] << form.Text1[1] << form.Check4;
        for (QWidget* w : allInputs) {
            // Labels are skipped, since only inputs take part in the enable rules.
            if (qobject_cast<QLabel*>(w))
                continue;
            QVERIFY2(w->isEnabled() == !disabled.contains(w), qPrintable(w->objectName()));
        }

        const QStringList texts = {"136.00000", "0", "0.00000", "136.00000", "0", "0", "0", "", "0", "0"};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form.Text2[size_t(i)]->text(), texts.at(i));
        QCOMPARE(form.Text1[0]->text(), QStringLiteral("0"));
        QCOMPARE(form.Text1[1]->text(), QStringLiteral("199"));
        for (QRadioButton* first : {form.Option1[0], form.Option2[0], form.Option3[0], form.Option4[0],
                                    form.Option5[0], form.Option6[0], form.Option7[0], form.Option9[0],
                                    form.Option10[0]})
            QVERIFY2(first->isChecked(), qPrintable(first->objectName()));
        QCOMPARE(platform::CheckValue(form.Check3[2]), 1);
        QCOMPARE(platform::CheckValue(form.Check3[0]) + platform::CheckValue(form.Check3[1])
                     + platform::CheckValue(form.Check4), 0);
        // Lists 11..13 are left out, because an empty code list has index -1.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(form.Combo1[size_t(i)]->currentIndex(), 0);
        // One set's buttons exclude each other and no other set's.
        form.Option2[1]->click();
        // A click in one option set leaves the other sets' choices alone.
        QVERIFY(form.Option9[0]->isChecked() && form.Option1[0]->isChecked() && !form.Option2[0]->isChecked());
    }

    void panelButtonSwitchesPanels()
    {
        test::BatchState state;
        ui::FrmCHBatch form;
        QCOMPARE(form.CommandFun->text(), core::GetLangText(4005));
        // The input panel is shown at load; each click swaps the frames, flips the flag and
        // changes the caption.
        QVERIFY(!form.ItemPanelShown && !form.Frame1->isHidden() && form.Frame2->isHidden());
        form.CommandFun->click();
        QCOMPARE(form.CommandFun->text(), core::GetLangText(4006));
        QVERIFY(form.ItemPanelShown && form.Frame1->isHidden() && !form.Frame2->isHidden());
        form.CommandFun->click();
        QCOMPARE(form.CommandFun->text(), core::GetLangText(4005));
        QVERIFY(!form.ItemPanelShown && !form.Frame1->isHidden() && form.Frame2->isHidden());
    }

    // Select all and none set every box, show or hide every input, and leave the file with 19
    // bytes of 1 or 0; the next opening ticks the boxes from the flags.
    void selectAllAndNone()
    {
        test::BatchState state;
        // The file starts with only items 0 and 5 ticked.
        state.home.writeFile(QStringLiteral("BatchFun.ini"), test::FlagBytes({0, 5}));
        ui::LoadBatchFun();
        {
            ui::FrmCHBatch form;
            // The item panel is opened, which hides Frame1. Its inputs are therefore checked with
            // isHidden, since isVisible would read false for all of them.
            form.CommandFun->click();
            form.CommandSelAll->click();
            QCOMPARE(state.itemFile(), QByteArray(19, '\1'));
            for (QWidget* w : InputControls(form))
                QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
            form.CommandSelNone->click();
            QCOMPARE(state.itemFile(), QByteArray(19, '\0'));
            for (QWidget* w : InputControls(form))
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        }
        // The in-memory flags are cleared, so the next opening ticks its boxes from the file
        // alone.
        ui::ResetBatchFun();
        ui::LoadBatchFun();
        ui::FrmCHBatch next;
        for (QCheckBox* box : next.Check2)
            QCOMPARE(platform::CheckValue(box), 0);
    }

    // Each Label4 label ends the label gap left of its input, in both languages.
    void labelsEndBeforeTheirInputs_data()
    {
        // The same two language rows as the caption test.
        everyCaptionAndItemReads_data();
    }
    void labelsEndBeforeTheirInputs()
    {
        QFETCH(int, language);
        test::BatchState state{int16_t(language)};
        ui::LoadBatchFun();
        ui::FrmCHBatch form;
        // The form is shown so that the labels and inputs get their laid-out geometry.
        form.show();
        // Each input is paired with the Label4 label of the same index.
        const QWidget* inputs[8] = {form.Text2[0], form.Text2[1], form.Text2[4], form.Combo1[0],
                                    form.Text2[5], form.Combo1[1], form.Text2[6], form.Text2[9]};
        for (int i = 0; i < 8; ++i) {
            const QLabel* label = form.Label4[size_t(i)];
            // The label's right edge plus one is where the label ends; a gap of 100 twips in
            // pixels must lead exactly to the input's left edge.
            QCOMPARE(label->geometry().right() + 1 + platform::TwipsToPixels(100), inputs[i]->x());
            // Each label is at least as wide as its text needs, so no caption is cut off in either
            // language.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
    }
};

QTEST_MAIN(TstFrmCHBatchLoad)
#include "tst_frm_ch_batch_load.moc"
