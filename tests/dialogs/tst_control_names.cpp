// The names that a screen reader says for the input controls of every dialog, in both languages.
#include "core/forms/frm_init.h"
#include "core/forms/frm_language.h"
#include "core/forms/frm_model.h"
#include "core/records/emg_data.h"
#include "link/forms/frm_com_set.h"
#include "link/forms/frm_pass_word.h"
#include "link/forms/frm_test_data.h"
#include "link/forms/load_frm_link.h"
#include "print/frm_print_list.h"
#include "print/print_texts.h"
#include "support/new_data.h"
#include "support/test_home.h"
#include "ui/channels/frm_ch_batch.h"
#include "ui/channels/frm_ch_edit.h"
#include "ui/channels/frm_commu_book.h"
#include "ui/fivetone/frm_five_tone.h"
#include "ui/fivetone/frm_five_tone_def_ts.h"
#include "ui/fivetone/frm_special.h"
#include "ui/settings/frm_alert.h"
#include "ui/settings/frm_dtmf.h"
#include "ui/settings/frm_dtmf_special.h"
#include "ui/settings/frm_emg.h"
#include "ui/settings/frm_option.h"
#include "ui/settings/frm_scan.h"
#include "ui/settings/frm_two_tone.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

using namespace zv;

namespace {

// The 5-tone composer's opener, without the 5-tone dialog.
class Opener : public fivetone::SpecialCallOpener {
public:
    QString OwnIDText() const override { return QStringLiteral("12345"); }
    int CurrentGridRow() const override { return 1; }
    void SetPTTIDText(int, const QString&) override {}
    void SetGridCell(int, int, const QString&) override {}
};

// A loaded dialog with what it needs kept alive beside it.
struct Loaded {
    std::shared_ptr<void> keep;
    QDialog* dialog = nullptr;
};

template <typename T, typename... Args>
Loaded Load(Args&&... args)
{
    auto dialog = std::make_shared<T>(std::forward<Args>(args)...);
    return {dialog, dialog.get()};
}

// Every dialog that takes input (the progress dialog and the About box take none).
const std::vector<std::pair<const char*, std::function<Loaded()>>>& Dialogs()
{
    static const std::vector<std::pair<const char*, std::function<Loaded()>>> dialogs = {
        {"FrmLanguage", [] { return Load<core::FrmLanguage>(); }},
        {"FrmModel", [] { return Load<core::FrmModel>(); }},
        {"FrmInit", [] { return Load<core::FrmInit>(); }},
        {"FrmComSet", [] { return Load<link::FrmComSet>(); }},
        {"LoadFrmLink", [] { return Load<link::LoadFrmLink>(); }},
        {"FrmPassWord", [] { return Load<link::FrmPassWord>(); }},
        {"FrmTestData", [] { return Load<link::FrmTestData>(); }},
        {"FrmPrintList", [] { return Load<print::FrmPrintList>(); }},
        {"FrmCHEdit", [] { return Load<ui::FrmCHEdit>(); }},
        {"FrmCHBatch", [] { return Load<ui::FrmCHBatch>(); }},
        {"FrmCommuBook", [] { return Load<ui::FrmCommuBook>(); }},
        {"FrmOption", [] { return Load<ui::FrmOption>(); }},
        {"FrmScan", [] { return Load<ui::FrmScan>(); }},
        {"FrmAlert", [] { return Load<ui::FrmAlert>(); }},
        {"FrmEMG", [] { return Load<ui::FrmEMG>(); }},
        {"FrmDTMF", [] { return Load<ui::FrmDTMF>(); }},
        {"FrmDTMFSpecial",
         [] {
             auto dtmf = std::make_shared<ui::FrmDTMF>();
             auto special = std::make_shared<ui::FrmDTMFSpecial>(dtmf.get());
             return Loaded{std::make_shared<std::pair<decltype(dtmf), decltype(special)>>(dtmf, special), special.get()};
         }},
        {"Frm2Tone", [] { return Load<ui::Frm2Tone>(); }},
        {"Frm5Tone", [] { return Load<fivetone::Frm5Tone>(); }},
        {"Frm5ToneDefTS", [] { return Load<fivetone::Frm5ToneDefTS>(); }},
        {"FrmSpecial",
         [] {
             auto opener = std::make_shared<Opener>();
             auto special = std::make_shared<fivetone::FrmSpecial>(*opener);
             return Loaded{std::make_shared<std::pair<decltype(opener), decltype(special)>>(opener, special),
                           special.get()};
         }},
    };
    return dialogs;
}

// The controls a user gives input to. A text area that only shows (a help or description text) is
// read as text, like a label.
bool IsInputControl(const QWidget* w, const QWidget* form)
{
    if (w->window() != form || w->objectName().startsWith(QLatin1String("qt_")))
        return false;  // the lists' pop-ups, the parts of a spin box or grid
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(w))
        return !area->isReadOnly();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w)
        || (qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QHeaderView*>(w));
}

// A name of the control's own: set for it, given by a label whose buddy it is, or its caption. (The
// accessibility layer would otherwise name a box after the frame it sits in, and a list after the
// item it shows.)
QString OwnName(const QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().remove(QLatin1Char('&'));
    for (const QLabel* label : w->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->buddy() == w)
            return label->text().remove(QLatin1Char('&')).trimmed();
    return QString();
}

// What the accessibility layer says for a box.
QString SaidName(QWidget* box)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class TestControlNames : public QObject {
    Q_OBJECT
    test::TestHome m_home;

    void Start(int language)
    {
        test::StartWithNewData(int16_t(language));
        core::InitEMGData();
        print::InitPrintText();
    }

private slots:
    // Every dialog, shown as the user meets it: no input control without a name of its own.
    void everyInputControlHasAName_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("dialog");
        for (int language : {int(core::kEnglish), int(core::kChinese)})
            for (int i = 0; i < int(Dialogs().size()); ++i)
                QTest::addRow("%s, %s", language == core::kEnglish ? "English" : "Chinese", Dialogs()[size_t(i)].first)
                    << language << i;
    }
    void everyInputControlHasAName()
    {
        QFETCH(int, language);
        QFETCH(int, dialog);
        Start(language);
        const Loaded loaded = Dialogs()[size_t(dialog)].second();
        loaded.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(loaded.dialog));
        QStringList unnamed;
        int inputs = 0;
        for (QWidget* w : loaded.dialog->findChildren<QWidget*>()) {
            if (!IsInputControl(w, loaded.dialog))
                continue;
            ++inputs;
            if (OwnName(w).isEmpty())
                unnamed << w->objectName();
        }
        loaded.dialog->hide();
        QVERIFY(inputs > 0);
        QCOMPARE(unnamed, QStringList());
    }

    // Boxes side by side in one frame are told apart by their names: the DTMF codes, the 2-tone
    // tones, the 5-tone own ID and PTT-ID codes.
    void boxesOfOneFrameHaveNamesOfTheirOwn_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(core::kEnglish);
        QTest::newRow("Chinese") << int(core::kChinese);
    }
    void boxesOfOneFrameHaveNamesOfTheirOwn()
    {
        QFETCH(int, language);
        Start(language);
        {
            ui::FrmDTMF form;
            QStringList names;
            for (int i = 0; i < int(form.Text2.size()); ++i) {
                const QString name = SaidName(form.Text2[size_t(i)]);
                QCOMPARE(name, form.Label1[size_t(i)]->text());
                names << name;
            }
            QCOMPARE(names.mid(0, 3), (QStringList{"M1", "M2", "M3"}));
            QCOMPARE(names[15], QStringLiteral("M16"));
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        }
        {
            ui::Frm2Tone form;
            QStringList names;
            for (int i = 0; i < int(form.Text2.size()); ++i) {
                names << SaidName(form.Text2[size_t(i)]);
                QCOMPARE(names.last(), form.Label3[size_t(i)]->text());
            }
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 4);
        }
        {
            fivetone::Frm5Tone form;
            QCOMPARE(SaidName(form.Text2), form.Label1[0]->text());
            QVERIFY(!SaidName(form.Text2).isEmpty());
            for (int k = 0; k < 2; ++k)
                QCOMPARE(SaidName(form.Text4[size_t(k)]), form.Label2[size_t(k)]->text());
        }
        {
            ui::FrmOption form;
            QCOMPARE(SaidName(form.Text1[3]), form.Label2->text() + QStringLiteral(" 4"));
        }
    }
};

QTEST_MAIN(TestControlNames)
#include "tst_control_names.moc"
