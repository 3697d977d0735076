#include "ui/main/app_icon.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zv::ui {

namespace {

// A hand-held radio: a rounded body with an antenna, a display and a keypad.
QPixmap DrawRadio(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(20, 1, 3, 10), 1.2, 1.2);  // antenna

    QLinearGradient body(8, 8, 26, 31);
    body.setColorAt(0, QColor(70, 110, 170));
    body.setColorAt(1, QColor(25, 50, 100));
    p.setBrush(body);
    p.setPen(QPen(QColor(20, 35, 70), 0.8));
    p.drawRoundedRect(QRectF(8, 8, 16, 23), 3, 3);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 230, 200));
    p.drawRect(QRectF(10.5, 11, 11, 6));  // display
    p.setBrush(QColor(230, 235, 245));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(10.5 + col * 4, 19.5 + row * 3.5, 3, 2.3), 0.6, 0.6);
    return pixmap;
}

QIcon DrawIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(DrawRadio(size));
    return icon;
}

}  // namespace

// Drawn once for the run. The icon's pixmaps at other sizes are kept in the pixmap cache under the
// icon's identity, so an icon drawn anew for every About box would leave them behind each time. It
// goes with the application object, before which no pixmap may be drawn.
QIcon AppIcon()
{
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(DrawIcon());
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

}  // namespace zv::ui
