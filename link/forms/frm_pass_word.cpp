/*
 * Asks for the programming password in a masked box of at most kPassWordLen ASCII characters. The
 * results are kept in two shared values and not in the dialog. The constructor clears PassWordOK
 * and shows the last PassWordInput. OK sets PassWordOK to -1 and replaces PassWordInput with the
 * typed text. Cancel, Esc and closing the window leave PassWordInput unchanged and PassWordOK at
 * 0. ShowPassWordDialog reads PassWordOK once the modal loop ends.
 */
#include "link/forms/frm_pass_word.h"

#include "core/code_helpers.h"
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "link/password.h"
#include "platform/forms/dialog_behaviour.h"
#include "platform/forms/modal.h"
#include "platform/forms/text_filter.h"
#include "platform/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::link {

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPassWord"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    Text1->setMaxLength(kPassWordLen);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    // The label ends 50 twips left of the box.
    auto* row = new QHBoxLayout;
    // TwipsToPixels turns the 50-twip gap into pixels for the current screen.
    row->setSpacing(platform::TwipsToPixels(50));
    row->addWidget(Label1);
    row->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    // Cleared on each showing, so an OK from an earlier showing does not count for this one.
    PassWordOK = 0;
    ShowByLanguage();
    // Shows the password given before in this run, so OK alone gives it again.
    ShowPassWordInput();
    // Clipboard keys and non-ASCII characters are kept out of the box.
    platform::InstallTextFilter(Text1, platform::kDropClipboardKeys | platform::kAsciiOnly);
    platform::InstallDialogKeys(this);

    connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPassWord::ShowByLanguage()
{
    setWindowTitle(core::GetLangText(3100));
    Label1->setText(core::GetLangText(3101));
    core::SetOKCancelCaption(this);
}

void FrmPassWord::ShowPassWordInput()
{
    Text1->setText(PassWordInput);
}

void FrmPassWord::CommandOK_Click()
{
    PassWordOK = -1;
    // The stored password is the box text after TrimFixStr, not the raw text.
    PassWordInput = core::TrimFixStr(Text1->text());
    accept();
}

bool ShowPassWordDialog(QWidget* parent)
{
    FrmPassWord dialog(parent);
    platform::ShowModal(dialog);
    // Only CommandOK_Click sets PassWordOK to a nonzero value, so any other way of closing returns
    // false.
    return PassWordOK != 0;
}

}  // namespace zv::link
