#pragma once
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>

#include "support/type_text.h"

namespace zv::test {

// Drops the text at the end of the box, as a drag from another program would.
inline void DropText(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF end(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
}

// Text arriving in a box the ways a user can bring it: "typed" key by key, "pasted" through the
// box's edit menu, "dropped", or committed by an "input method".
inline void ArriveText(QLineEdit* box, const QString& how, const QString& text)
{
    if (how == QLatin1String("typed")) {
        TypeText(box, text);
    } else if (how == QLatin1String("pasted")) {
        QGuiApplication::clipboard()->setText(text);
        box->paste();
    } else if (how == QLatin1String("dropped")) {
        DropText(box, text);
    } else {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    }
}

}  // namespace zv::test
