/*
 * Wraps the application's style in a proxy that makes each standard icon once and hands that same
 * icon back afterwards. InstallStableStandardIcons puts the proxy over a fresh copy of the current
 * style.
 */
#include "platform/forms/stable_icons.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace zv::platform {

namespace {

class StableIconStyle : public QProxyStyle {
public:
    explicit StableIconStyle(QStyle* base) : QProxyStyle(base) {}

    // An icon asked for with an option of its own may depend on it, and is made as asked.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(which, option, widget);
        // The layout direction doubles the key, so right-to-left icons are kept apart: icon 5 is
        // key 10 left to right and key 11 right to left.
        const int key = int(which) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
        auto found = m_icons.constFind(key);
        if (found == m_icons.cend())
            found = m_icons.insert(key, QProxyStyle::standardIcon(which, nullptr, widget));
        return *found;
    }

private:
    mutable QHash<int, QIcon> m_icons;
};

}  // namespace

void InstallStableStandardIcons()
{
    QStyle* current = QApplication::style();
    // A style already wrapped is left alone, so a second call stacks no second proxy.
    if (!current || dynamic_cast<StableIconStyle*>(current))
        return;
    if (QStyle* base = QStyleFactory::create(current->name()))
        QApplication::setStyle(new StableIconStyle(base));
}

}  // namespace zv::platform
