// The OK/Cancel captions of a dialog, found by the controls' names.
#include "core/forms/dialog_captions.h"
#include "core/language.h"
#include "tests/support/test_home.h"

#include <QDialog>
#include <QPushButton>
#include <QtTest>

using namespace zv::core;

class TstDialogCaptions : public QObject {
    Q_OBJECT

private slots:
    void setOKCancelCaption();
};

void TstDialogCaptions::setOKCancelCaption()
{
    zv::test::TestHome home(false);
    // Key 101 sits in both sections; the buttons must take the [OTHER] texts, so "Wrong section"
    // on a button would mean the wrong section was read.
    home.writeFile(QStringLiteral("language/english.ini"),
                   "[MSG]\r\n101=Wrong section\r\n[OTHER]\r\n101=&Accept\r\n102=&Dismiss\r\n");
    ResetLanguage();

    QDialog dialog;
    // The buttons are found by their object names CommandOK and CommandCancel, not by their
    // captions.
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("CommandOK"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("CommandCancel"));

    QVERIFY(SetOKCancelCaption(&dialog));
    QCOMPARE(ok->text(), QStringLiteral("&Accept"));
    QCOMPARE(cancel->text(), QStringLiteral("&Dismiss"));
    // Only the two buttons change; the dialog's title stays empty.
    QCOMPARE(dialog.windowTitle(), QString());

    QDialog without;
    auto* other = new QPushButton(QStringLiteral("Close"), &without);
    other->setObjectName(QStringLiteral("CommandClose"));
    // Without buttons of those names the call returns false and leaves the other button's caption
    // as it was.
    QVERIFY(!SetOKCancelCaption(&without));
    QCOMPARE(other->text(), QStringLiteral("Close"));
}

QTEST_MAIN(TstDialogCaptions)
#include "tst_dialog_captions.moc"
