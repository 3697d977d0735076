/*
 * Edits a copy of TestData as two hex digits per byte. EditTestData is taken from TestData on
 * construction, and only OK writes it back. Bytes 2..13 are labelled boxes in a grid in Frame1.
 * The remaining bytes get hidden boxes owned by the dialog, so they keep their values. TakeBoxes
 * checks every box into a copy and commits only if all hold a byte, and Save and OK depend on it.
 * Load fills EditTestData from a ".ted" file and shows it again. A focus filter selects a box's
 * text when it gets focus.
 */
#include "link/forms/frm_test_data.h"

#include "core/code_helpers.h"
#include "core/data_file.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "platform/forms/control_names.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace zv::link {

namespace {

// English and Chinese, by byte; the radio's own bytes have no label.
struct ByteLabel {
    // The label text used when LangIndex is not kChinese.
    const char* english;
    const char* chinese;
};
// Indexed by byte, the same index as Text1 and Label1, and ShowByLanguage sets each label from its
// entry.
constexpr ByteLabel kByteLabels[kTestDataLen] = {
    {"", ""},
    {"", ""},
    {"Frequency Adjust", "频率调整"},
    {"Higher Power", "大高功率"},
    {"High Power", "小高功率"},
    {"Middle Power", "中功率"},
    {"Low Power", "低功率"},
    {"Offset frequency of 25K", "25K频偏"},
    {"Offset frequency of 20K", "20K频偏"},
    {"Offset frequency of 12.5K", "12.5K频偏"},
    {"Microphone Sensitivity", "麦克风灵敏度"},
    {"CTCSS of 25K", "25K CTCSS"},
    {"CTCSS of 20K", "20K CTCSS"},
    {"CTCSS of 12.5K", "12.5K CTCSS"},
    {"", ""},
    {"", ""},
};

bool IsShownByte(int i)
{
    // Twelve bytes, which fill a grid of six rows in two label-and-box column pairs.
    return i >= 2 && i <= 13;
}

QString ByLanguage(const char* english, const char* chinese)
{
    // Any language other than Chinese gets English.
    return core::LangIndex == core::kChinese ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}

QString FileFilter()
{
    return ByLanguage("Test Data File", "测试数据文件") + QStringLiteral(" (*.ted)");
}

}  // namespace

FrmTestData::FrmTestData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTestData"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    grid->setHorizontalSpacing(platform::TwipsToPixels(50));  // each label ends 50 twips left of its box
    // One validator, owned by the dialog, serves every box. It allows zero digits, so an emptied
    // box can exist and TakeBoxes rejects it.
    const auto* hexByte = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), this);
    for (int i = 0; i < kTestDataLen; ++i) {
        // Hidden bytes are children of the dialog rather than Frame1, so they stay out of the
        // grid.
        QWidget* owner = IsShownByte(i) ? static_cast<QWidget*>(Frame1) : this;
        Label1[size_t(i)] = new QLabel(owner);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* box = new QLineEdit(owner);
        Text1[size_t(i)] = box;
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(2);
        box->setValidator(hexByte);
        box->setFixedWidth(48);
        platform::InstallTextFilter(box, platform::kDropClipboardKeys | platform::kAsciiOnly | platform::kUpperCase);
        // Routes each box's focus events to eventFilter below.
        box->installEventFilter(this);
        if (IsShownByte(i)) {
            // For example, i = 2 goes to row 0, column 0, and i = 7 to row 5, column 0. i = 8 goes
            // to row 0, column 2, and its box to column 3. i = 13 goes to row 5, column 2.
            const int row = (i - 2) % 6, column = (i - 2) / 6 * 2;
            grid->addWidget(Label1[size_t(i)], row, column);
            grid->addWidget(box, row, column + 1);
        } else {
            Label1[size_t(i)]->hide();
            box->hide();
            platform::NameByCaption(box, this, i + 1);  // a byte of the data without a label
        }
    }
    Command1[0] = new QPushButton(this);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[1] = new QPushButton(this);
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    ShowByLanguage();
    // A copy, so Cancel leaves TestData untouched.
    EditTestData = TestData;
    ShowEditData();
    platform::InstallDialogKeys(this);

    connect(Command1[0], &QPushButton::clicked, this, &FrmTestData::CommandLoad_Click);
    connect(Command1[1], &QPushButton::clicked, this, &FrmTestData::CommandSave_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmTestData::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmTestData::ShowByLanguage()
{
    setWindowTitle(ByLanguage("Test Data", "测试数据"));
    Command1[0]->setText(ByLanguage("&Load", "加载(&L)"));
    Command1[1]->setText(ByLanguage("&Save", "保存(&S)"));
    for (int i = 0; i < kTestDataLen; ++i)
        Label1[size_t(i)]->setText(ByLanguage(kByteLabels[i].english, kByteLabels[i].chinese));
    core::SetOKCancelCaption(this);
}

void FrmTestData::ShowEditData()
{
    for (int i = 0; i < kTestDataLen; ++i)
        Text1[size_t(i)]->setText(core::ByteToHex(EditTestData[size_t(i)]));
}

bool FrmTestData::TakeBoxes()
{
    // Works on a copy, so a bad box leaves EditTestData as it was.
    TestBlock taken = EditTestData;
    for (int i = 0; i < kTestDataLen; ++i) {
        QLineEdit* box = Text1[size_t(i)];
        bool ok = false;
        // Base 16 after trimming, so "7F" gives 127. An empty box fails to parse and sets ok to
        // false.
        const uint value = box->text().trimmed().toUInt(&ok, 16);
        if (!ok || value > 0xFF) {
            // An empty box or one without a byte is not taken as some value by surprise.
            platform::MsgBox(core::GetLangText(8002), platform::vbExclamation);
            // A hidden box cannot take the focus, so for the radio's bytes only the message shows.
            if (!box->isHidden())
                box->setFocus();
            return false;
        }
        taken[size_t(i)] = uint8_t(value);
    }
    EditTestData = taken;
    return true;
}

bool FrmTestData::LoadFrom(const QString& path)
{
    // When reading fails, the boxes are not redrawn.
    if (!LoadTestDataFile(path, EditTestData))
        return false;
    ShowEditData();
    return true;
}

bool FrmTestData::SaveTo(const QString& path)
{
    // An invalid box stops the save before the file is touched.
    if (!TakeBoxes())
        return false;
    // A file that cannot be written is left as it was; the operator must know the block is not saved.
    if (!SaveTestDataFile(path, EditTestData)) {
        core::ShowFileError();
        return false;
    }
    return true;
}

void FrmTestData::CommandLoad_Click()
{
    const std::optional<QString> path = platform::RunFileDialog(this, {false, QString(), FileFilter(), QString(), QString()});
    if (path && !path->isEmpty())  // a cancelled file dialog loads nothing
        LoadFrom(*path);
}

void FrmTestData::CommandSave_Click()
{
    // Checked before the file dialog, so the user is not asked for a name that cannot be used.
    // SaveTo checks again and finds the same values.
    if (!TakeBoxes())
        return;
    // A name typed without an extension gets ".ted", so that Load finds the file again.
    const std::optional<QString> path =
        platform::RunFileDialog(this, {true, QString(), FileFilter(), QStringLiteral("ted"), TestDataPath});
    // An empty optional means the dialog was cancelled, and nothing is saved.
    if (path)
        SaveTo(*path);
}

void FrmTestData::CommandOK_Click()
{
    if (!TakeBoxes())
        return;
    // Only OK updates the shared block. Load and Save change only the dialog's copy.
    TestData = EditTestData;
    accept();
}

bool FrmTestData::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // An empty box has nothing to select.
        if (box && !box->text().isEmpty())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);  // after the click has placed the cursor
    }
    // The filter never consumes an event, so the focus change goes through as usual.
    return QDialog::eventFilter(watched, event);
}

void ShowTestDataDialog(QWidget* parent)
{
    FrmTestData dialog(parent);
    platform::ShowModal(dialog);
}

}  // namespace zv::link
