// Qt's message boxes, dialog buttons and file dialogs ask the style for their icons every time one
// of them is made; the style the program installs hands out one icon for each, so that the icon's
// drawings, kept in the pixmap cache under its identity, are found again instead of piling up.
#include "platform/forms/stable_icons.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

class TestStableIcons : public QObject {
    Q_OBJECT
private slots:
    void eachStandardIconIsMadeOnce()
    {
        const QString styleName = QApplication::style()->name();
        zv::platform::InstallStableStandardIcons();
        zv::platform::InstallStableStandardIcons();  // a second call changes nothing
        QStyle* style = QApplication::style();
        auto* proxy = qobject_cast<QProxyStyle*>(style);
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name(), styleName);  // the same style underneath
        for (QStyle::StandardPixmap which : {QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
                                             QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton,
                                             QStyle::SP_FileDialogBack, QStyle::SP_DirIcon}) {
            const QIcon first = style->standardIcon(which);
            QVERIFY(!first.isNull());
            QCOMPARE(style->standardIcon(which).cacheKey(), first.cacheKey());
        }
        QVERIFY(style->standardIcon(QStyle::SP_DialogOkButton).cacheKey()
                != style->standardIcon(QStyle::SP_DialogCancelButton).cacheKey());
    }
};

QTEST_MAIN(TestStableIcons)
#include "tst_stable_icons.moc"
