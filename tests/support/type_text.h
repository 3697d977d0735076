#pragma once
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

namespace zv::test {

// Types the text key by key; characters above 127 come as the key events a keyboard layout sends.
inline void TypeText(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &release);
    }
}

}  // namespace zv::test
