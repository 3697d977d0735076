// The 2-tone dialog's settings and decode tab: its load, the tone boxes, OK and Cancel.
#include "core/channel_table.h"
#include "core/data_file.h"
#include "core/records/dtmf_record.h"
#include "platform/forms/context_help.h"
#include "support/record_guard.h"
#include "support/scripted_msgbox.h"
#include "two_tone_fixture.h"
#include "ui/settings/two_tone_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace zv;
using test::StoredTwoTone;
using ui::Frm2Tone;

namespace {

// Reads the enabled state of Text2, the four tone boxes A to D, in order.
QList<bool> EnabledBoxes(const Frm2Tone& form)
{
    QList<bool> enabled;
    for (const QLineEdit* box : form.Text2)
        enabled.append(box->isEnabled());
    return enabled;
}

QStringList BoxTexts(const Frm2Tone& form)
{
    QStringList texts;
    for (const QLineEdit* box : form.Text2)
        texts.append(box->text());
    return texts;
}

// QComboBox emits activated only on user action, not on setCurrentIndex, so the signal is emitted
// here by hand to run the dialog's pick handler.
void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The 2-tone record as the data file holds it, after OK: the file is saved and read back.
QByteArray SavedTwoToneBytes(const test::TwoToneState& state)
{
    const QString path = state.home.file(QStringLiteral("two.dat"));
    // A failed save returns an empty array, so every byte comparison then fails.
    if (!core::SaveDataFile(path))
        return {};
    constexpr int kTwoToneOffset = 2 + core::kDTMFDataSize;  // after the band code and the DTMF record
    return state.home.readFile(QStringLiteral("two.dat")).mid(kTwoToneOffset, core::kTwoToneDataSize);
}

QByteArray Bytes(const QByteArray& record, int from, int count)
{
    // Gives the hex text of count bytes from the offset, so checks read as "2710".
    return record.mid(from, count).toHex();
}

}  // namespace

class TestFrm2Tone : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TwoToneState> m_state;

private slots:
    // Each test gets a fresh TwoToneState, and with it fresh stored data; cleanup drops it before
    // the next test.
    void init() { m_state = std::make_unique<test::TwoToneState>(); }
    void cleanup() { m_state.reset(); }

    // The report loads the dialog hidden: its repairs stay in the edit copy.
    void hiddenLoadAndCancelChangeNothing()
    {
        core::AddCHData(1, QStringLiteral("145.5"));
        core::CHData[0].OptSignal = 2;
        core::CHData[0].TwoToneCode = 5;  // names an empty code
        // Each value below needs a repair on load: side tone 2, pair 15, tone words 255 and 65280,
        // and an empty flag of 2.
        core::TwoToneDataType& t = StoredTwoTone();
        t.SideTone = 2;
        t.DecPair = 15;
        t.ToneFreq = {0x00FF, 0xFF00, 0, 2850};
        t.Items[3].EmptyFlag = 2;
        test::RecordGuard guard;
        { Frm2Tone form; }
        QCOMPARE(guard.Changed(), QString());
        {
            Frm2Tone form;
            form.Text2[0]->setText(QStringLiteral("1000"));
            form.CommandCancel->click();
        }
        QCOMPARE(guard.Changed(), QString());
        // Cancel after an edit stores nothing and asks for no redraw either.
        QCOMPARE(m_state->redraws, 0);
    }

    void captionsInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");  // title, tabs, Label1(0), Label3(0), Label3(3), headings, OK, Check1
        QTest::newRow("English") << int(core::kEnglish)
                                 << QStringList{"2-Tone", "Encode", "Decode", "First Tone Time (s)", "A Tone (Hz)",
                                                "D Tone (Hz)", "No.", "Tone 1 (Hz)", "Tone 2 (Hz)", "Name", "&OK",
                                                "Side Tone"};
        QTest::newRow("Chinese") << int(core::kChinese)
                                 << QStringList{"两音", "编码", "解码", "第一音时长(s)", "A音频率(Hz)", "D音频率(Hz)",
                                                "序号", "第一音(Hz)", "第二音(Hz)", "名称", "确定(&O)", "侧音"};
    }
    void captionsInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        // The language is chosen before the form is built, because the captions are read from the
        // new form.
        core::SelectLanguage(int16_t(language));
        Frm2Tone form;
        const ui::TwoToneGrid* grid = form.MSHFlexGrid1;
        QCOMPARE((QStringList{form.windowTitle(), form.SSTab1->tabText(0), form.SSTab1->tabText(1),
                              form.Label1[0]->text(), form.Label3[0]->text(), form.Label3[3]->text(),
                              grid->CellText(0, 0), grid->CellText(0, 1), grid->CellText(0, 2), grid->CellText(0, 3),
                              form.CommandOK->text(), form.Check1->text()}),
                 texts);
        // The decode response list has three items; a stored 3 falls back to index 0, as
        // listsShowStoredValues shows.
        QCOMPARE(form.Combo2[1]->count(), 3);
        QVERIFY(!form.CommandCancel->text().isEmpty());
        QCOMPARE(form.SSTab1->currentIndex(), 0);
    }

    // The code list as the report reads it: counts, numbers, colours and the codes of new data.
    void gridOfNewData()
    {
        Frm2Tone form;
        const ui::TwoToneGrid* grid = form.MSHFlexGrid1;
        // There is one heading row plus 32 codes; column 0 numbers them 0 to 31 from row 1.
        QCOMPARE(grid->Rows(), 33);
        QCOMPARE(grid->Cols(), 4);
        QCOMPARE(grid->CellText(1, 0), QStringLiteral("0"));
        QCOMPARE(grid->CellText(32, 0), QStringLiteral("31"));
        // In new data code 0 holds 321.7 and 928.1 Hz, while row 2 (code 1) shows a blank first
        // tone.
        QCOMPARE((QStringList{grid->CellText(1, 1), grid->CellText(1, 2), grid->CellText(2, 1)}),
                 (QStringList{"321.7", "928.1", ""}));
        QCOMPARE(grid->CellForeColor(0, 2), QColor(0, 0, 155));
        QCOMPARE(grid->CellForeColor(7, 0), QColor(0, 0, 255));
        QCOMPARE(grid->ColWidth(0), 33);
        QCOMPARE(grid->RowHeight(0), 33);
        QCOMPARE(grid->ColWidth(1), grid->ColWidth(3));
        QVERIFY(form.Text1->isHidden());
        QVERIFY(form.Text3->isHidden());
        // EditRow starts at 0, the heading row, before any cell is entered.
        QCOMPARE(form.EditRow, int16_t(0));
        QVERIFY(form.IsShown);
    }

    void pairEnablesItsBoxes_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("enabled");  // boxes A..D
        // Pairs 0 to 11 use two boxes and 12 to 14 ("Long") use one. boxes lists the letters each
        // pair enables, in the same order.
        const char* pairs[] = {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
                               "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};
        const char* boxes[] = {"AB", "AC", "AD", "AB", "BC", "BD", "AC", "BC",
                               "CD", "AD", "BD", "CD", "A", "B", "C"};
        for (int pair = 0; pair < 15; ++pair)
            QTest::addRow("%d", pair) << pair << pairs[pair] << boxes[pair];
        // A stored 15 shows the first item, "A-B", yet enables no box.
        QTest::newRow("15 is no pair") << 15 << "A-B" << "";
    }
    void pairEnablesItsBoxes()
    {
        QFETCH(int, pair);
        QFETCH(QString, shown);
        QFETCH(QString, enabled);
        StoredTwoTone().DecPair = uint8_t(pair);
        Frm2Tone form;
        QCOMPARE(form.Combo2[0]->currentText(), shown);
        const QList<bool> expected{enabled.contains(u'A'), enabled.contains(u'B'), enabled.contains(u'C'),
                                   enabled.contains(u'D')};
        QCOMPARE(EnabledBoxes(form), expected);
        // The user's pick enables the boxes of the picked pair.
        Pick(form.Combo2[0], 14);
        QCOMPARE(EnabledBoxes(form), (QList<bool>{false, false, true, false}));
    }

    // A stored value that its list does not hold shows the list's default item.
    void listsShowStoredValues_data()
    {
        QTest::addColumn<QList<int>>("stored");  // first, second, long tone time, gap, reset, response
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("indexes");
        // For the first and second tone, index = stored - 5, with default index 0 (100 gives 95).
        // The long tone works the same way with default 5. The gap shows stored x 100 at index =
        // stored, with default 10. The reset shows stored / 10, and the response index equals
        // stored; both default to 0.
        QTest::newRow("in range") << QList<int>{5, 100, 50, 20, 250, 2}
                                  << QStringList{"0.5", "10.0", "5.0", "2000", "25.0"} << QList<int>{0, 95, 45, 20, 250, 2};
        QTest::newRow("below") << QList<int>{4, 0, 3, 0, 0, 0}
                               << QStringList{"0.5", "0.5", "1.0", "0", "0.0"} << QList<int>{0, 0, 5, 0, 0, 0};
        QTest::newRow("above") << QList<int>{101, 255, 101, 21, 251, 3}
                               << QStringList{"0.5", "0.5", "1.0", "1000", "0.0"} << QList<int>{0, 0, 5, 10, 0, 0};
    }
    void listsShowStoredValues()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, indexes);
        core::TwoToneDataType& t = StoredTwoTone();
        t.FirstToneTime = uint8_t(stored[0]);
        t.SecondToneTime = uint8_t(stored[1]);
        t.LongToneTime = uint8_t(stored[2]);
        t.ToneGapTime = uint8_t(stored[3]);
        t.ResetTime = uint8_t(stored[4]);
        t.DecodeResponse = uint8_t(stored[5]);
        Frm2Tone form;
        QStringList texts;
        QList<int> at;
        for (const QComboBox* combo : form.Combo1) {
            texts.append(combo->currentText());
            at.append(combo->currentIndex());
        }
        // Combo2[1], the decode response list, adds only its index, not its text.
        at.append(form.Combo2[1]->currentIndex());
        QCOMPARE(texts, shown);
        QCOMPARE(at, indexes);
    }

    // Repairs of the side tone and the tone table go into the edit copy, and show.
    void repairsShowInTheCopy()
    {
        core::TwoToneDataType& t = StoredTwoTone();
        t.SideTone = 2;
        // 255 and 65296 become 3217 and 9281, the tones of new data, while 2850 and 256 stay. The
        // boxes show tenths of Hz, so 2850 reads "285.0".
        t.ToneFreq = {0x00FF, 0xFF10, 2850, 0x0100};
        Frm2Tone form;
        QCOMPARE(form.Check1->checkState(), Qt::Unchecked);
        QCOMPARE(core::FunDataEdit.TwoTone.SideTone, uint8_t(0));
        QCOMPARE(BoxTexts(form), (QStringList{"321.7", "928.1", "285.0", "25.6"}));
        QCOMPARE(core::FunDataEdit.TwoTone.ToneFreq, (std::array<uint16_t, 4>{3217, 9281, 2850, 0x0100}));
        // The stored record keeps 255: the repairs change only FunDataEdit.
        QCOMPARE(t.ToneFreq[0], uint16_t(0x00FF));
        // A side tone of 1 needs no repair and shows ticked; the 2 above became 0 and showed
        // unticked.
        t.SideTone = 1;
        Frm2Tone ticked;
        QCOMPARE(ticked.Check1->checkState(), Qt::Checked);
    }

    void leavingAToneBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // A value below 288 Hz is raised to 288 and one above 3116 is lowered to 3116. Text that
        // parses as no number becomes 2000.
        QTest::newRow("empty counts as 0") << "" << "288";
        QTest::newRow("100") << "100" << "288";
        QTest::newRow("5000") << "5000" << "3116";
        QTest::newRow("1000.5") << "1000.5" << "1000.5";
        QTest::newRow("no forced decimal") << "1000.0" << "1000";
        QTest::newRow("285") << "285" << "288";
        QTest::newRow("no number") << "." << "2000";
        QTest::newRow("two points") << "1.2." << "2000";
    }
    void leavingAToneBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Frm2Tone form;
        // The boxes are on the Decode tab, which must be current before one can take the focus.
        form.SSTab1->setCurrentIndex(1);
        QVERIFY(test::ShowActive(form));
        QLineEdit* box = form.Text2[1];
        box->setFocus();
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), QStringLiteral("928.1"));  // the whole text is selected
        // Backspace clears the selected text, so only the typed characters remain.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, typed + QStringLiteral("x-"));  // only digits and "." pass
        QCOMPARE(box->text(), typed);
        QTest::keyClick(box, Qt::Key_Return);  // Enter moves on, and leaving repairs the box
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->text(), left);
    }

    void toneBoxTakesSixCharacters()
    {
        Frm2Tone form;
        QCOMPARE(form.Text2[0]->maxLength(), 6);
        form.Text2[0]->clear();
        // Keys past six characters are dropped, so "1234.567" stops at "1234.5".
        QTest::keyClicks(form.Text2[0], QStringLiteral("1234.567"));
        QCOMPARE(form.Text2[0]->text(), QStringLiteral("1234.5"));
        form.Text2[0]->clear();
        form.Text2[0]->insert(QStringLiteral("9a.5b"));  // text that arrives without keys
        QCOMPARE(form.Text2[0]->text(), QStringLiteral("9.5"));
    }

    // OK stores the decode words computed from the boxes of the pair, and the tone table.
    void okWritesTheDecodeSettings()
    {
        Frm2Tone form;
        // Box A, the first tone of the default pair A-B, gets 1000 Hz, which is stored as 10000
        // tenths.
        form.Text2[0]->setText(QStringLiteral("1000"));
        form.CommandOK->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        const QByteArray t = SavedTwoToneBytes(*m_state);
        QCOMPARE(Bytes(t, 0, 2), QByteArray("2710"));   // DecFreq1 10000, high byte first
        QCOMPARE(Bytes(t, 2, 2), QByteArray("2441"));   // DecFreq2 9281 (tone B)
        QCOMPARE(Bytes(t, 4, 1), QByteArray("00"));     // A-B
        // The dividers fit 48000000 divided by the tenths, rounded down: 48000000 / 10000 = 4800,
        // and 48000000 / 9281 = 5171.8 gives 5171.
        QCOMPARE(Bytes(t, 5, 2), QByteArray("12c0"));   // DecDiv1 4800
        QCOMPARE(Bytes(t, 7, 2), QByteArray("1433"));   // DecDiv2 5171
        QCOMPARE(Bytes(t, 12, 8), QByteArray("1027" "4124" "7918" "d64f"));  // tones A..D, low byte first
        // One accepted OK asks for exactly one redraw.
        QCOMPARE(m_state->redraws, 1);
    }

    void okWithALongPair()
    {
        Frm2Tone form;
        Pick(form.Combo2[0], 13);  // "Long B"
        QCOMPARE(EnabledBoxes(form), (QList<bool>{false, true, false, false}));
        form.Text2[1]->setText(QStringLiteral("2000"));
        form.CommandOK->click();
        const QByteArray t = SavedTwoToneBytes(*m_state);
        // The long pair stores tone B, 20000 tenths (0x4e20), as DecFreq1, 0 as DecFreq2, and pair
        // 13 (0x0d).
        QCOMPARE(Bytes(t, 0, 5), QByteArray("4e20" "0000" "0d"));
        QCOMPARE(Bytes(t, 5, 4), QByteArray("0960" "0000"));  // 2400, no second divider
    }

    // Nothing touched: every setting stays, but the decode words are computed anew, so the
    // default second divider 5172 becomes the 5171 of the formula.
    void okWithoutChanges()
    {
        core::TwoToneDataType before = StoredTwoTone();
        StoredTwoTone().ToneFreq[2] = 2850;  // 285.0 Hz is below the boxes' limit but above OK's
        before.ToneFreq[2] = 2850;
        Frm2Tone form;
        form.CommandOK->click();
        // DecDiv2 is the only field that differs from the snapshot.
        before.DecDiv2 = 5171;
        QCOMPARE(StoredTwoTone(), before);
        // Tone C is stored low byte first: 2850 is 0x0b22, which reads as "220b".
        QCOMPARE(Bytes(SavedTwoToneBytes(*m_state), 16, 2), QByteArray("220b"));
    }

    // OK, by its key or by a click that leaves the focus where it is, repairs a tone box still
    // being typed in before it reads the boxes.
    void okWhileTypingATone_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Alt+O") << true;
        QTest::newRow("clicked") << false;
    }
    void okWhileTypingATone()
    {
        QFETCH(bool, byKey);
        Frm2Tone form;
        form.SSTab1->setCurrentIndex(1);
        QVERIFY(test::ShowActive(form));
        form.Text2[0]->setFocus();
        form.Text2[0]->setText(QStringLiteral("100"));
        // Alt+O reaches OK through its "&OK" mnemonic while the focus stays in box A.
        if (byKey)
            QTest::keyClick(form.Text2[0], Qt::Key_O, Qt::AltModifier);
        else
            form.CommandOK->click();
        // QTRY_COMPARE keeps the event loop running until the dialog is accepted, so an OK reached
        // through a key event can finish.
        QTRY_COMPARE(form.result(), int(QDialog::Accepted));
        // 100 Hz was raised to 288 before the boxes were read. Tone A and DecFreq1 (tone A being
        // the first tone of pair A-B) both hold 2880.
        QCOMPARE(form.Text2[0]->text(), QStringLiteral("288"));
        QCOMPARE(StoredTwoTone().ToneFreq[0], uint16_t(2880));
        QCOMPARE(StoredTwoTone().DecFreq1, uint16_t(2880));
    }

    void okStoresTheLists()
    {
        Frm2Tone form;
        // Index 95 of the first tone list stores 100 (index + 5). Index 1 of the second stores 6
        // and index 0 of the long tone stores 5. The gap, reset and response store their index.
        Pick(form.Combo1[0], 95);
        Pick(form.Combo1[1], 1);
        Pick(form.Combo1[2], 0);
        Pick(form.Combo1[3], 20);
        Pick(form.Combo1[4], 250);
        Pick(form.Combo2[1], 2);
        form.Check1->click();
        form.CommandOK->click();
        const core::TwoToneDataType& t = StoredTwoTone();
        QCOMPARE((QList<int>{t.FirstToneTime, t.SecondToneTime, t.LongToneTime, t.ToneGapTime, t.ResetTime,
                             t.DecodeResponse, t.SideTone}),
                 (QList<int>{100, 6, 5, 20, 250, 2, 1}));
    }

    // OK writes the whole function settings back and re-points the channels' 2-tone codes; 5-tone
    // channels are re-pointed to 5-tone codes in use as well.
    void okRepointsChannels()
    {
        test::SetCodeInUse(3);
        test::SetCodeInUse(4);
        StoredTwoTone().Items[4].EmptyFlag = 2;  // code 5: neither in use nor empty
        core::RadioData.FunData.FiveTone.Items[6].EmptyFlag = 0;
        struct Channel {
            int optSignal, twoTone, fiveTone;
        };
        // Each triple is OptSignal, TwoToneCode and FiveToneCode. The channel with OptSignal 0
        // keeps its 9s, and the one with OptSignal 3 changes only its 5-tone code.
        const Channel channels[] = {{2, 2, 0}, {2, 0, 0}, {2, 4, 0}, {0, 9, 9}, {3, 0, 2}};
        for (int i = 0; i < int(std::size(channels)); ++i) {
            core::AddCHData(int16_t(i + 1), QStringLiteral("145.5"));
            core::CHData[i].OptSignal = int16_t(channels[i].optSignal);
            core::CHData[i].TwoToneCode = int16_t(channels[i].twoTone);
            core::CHData[i].FiveToneCode = int16_t(channels[i].fiveTone);
        }
        Frm2Tone form;
        // Code 5 shows empty in the grid though its flag is 2; OK turns that flag into 1.
        QCOMPARE(form.MSHFlexGrid1->CellText(5, 1), QString());
        form.CommandOK->click();
        QCOMPARE(StoredTwoTone().Items[4].EmptyFlag, int16_t(1));
        // The channel pointing at 4 drops to 0, the ones at 2 and 0 keep theirs, the OptSignal 0
        // channel keeps 9, and the 5-tone code 2 becomes 6.
        QCOMPARE((QList<int>{core::CHData[0].TwoToneCode, core::CHData[1].TwoToneCode, core::CHData[2].TwoToneCode,
                             core::CHData[3].TwoToneCode, core::CHData[4].FiveToneCode}),
                 (QList<int>{2, 0, 0, 9, 6}));
        QCOMPARE(m_state->redraws, 1);
    }

    void okWithNoCodeInUse()
    {
        // With code 0 empty and no SetCodeInUse call in this test, OK sets the channel's code 7 to
        // 0.
        StoredTwoTone().Items[0].EmptyFlag = 1;
        core::AddCHData(1, QStringLiteral("145.5"));
        core::CHData[0].OptSignal = 2;
        core::CHData[0].TwoToneCode = 7;
        Frm2Tone form;
        form.CommandOK->click();
        QCOMPARE(core::CHData[0].TwoToneCode, int16_t(0));
    }

    void helpNumbers()
    {
        Frm2Tone form;
        QCOMPARE(platform::HelpContextID(&form), 3400);
        // The tab control's topic follows its current page: 3401 on Encode, 3402 on Decode.
        QCOMPARE(platform::HelpContextID(form.SSTab1), 3401);
        form.SSTab1->setCurrentIndex(1);
        QCOMPARE(platform::HelpContextID(form.SSTab1), 3402);
        // Combo1[0] to [4] run from 3403 to 3407, Text2 A to D from 3416 to 3419, and Text3, the
        // name editor of the code list, has 3413.
        QCOMPARE((QList<int>{platform::HelpContextID(form.Combo1[0]), platform::HelpContextID(form.Combo1[4]),
                             platform::HelpContextID(form.Check1), platform::HelpContextID(form.MSHFlexGrid1),
                             platform::HelpContextID(form.Combo2[0]), platform::HelpContextID(form.Combo2[1]),
                             platform::HelpContextID(form.Text2[0]), platform::HelpContextID(form.Text2[3]),
                             platform::HelpContextID(form.Text3)}),
                 (QList<int>{3403, 3407, 3408, 3409, 3414, 3415, 3416, 3419, 3413}));
    }
};

QTEST_MAIN(TestFrm2Tone)
#include "tst_frm_two_tone.moc"
