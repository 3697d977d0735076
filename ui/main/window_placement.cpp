/*
 * Saves and restores the main window's rectangle in per-user settings and moves a restored
 * rectangle back onto a screen when it cannot be reached. Values are read as numbers with a
 * default for each, rounded through single precision, and written as texts of single-precision
 * numbers. PlaceOnScreen leaves any rectangle that shows its title band on some screen as it is.
 * Otherwise it picks the screen with the largest overlap, or the first screen, shrinks the
 * rectangle to fit that screen and moves it inside.
 */
#include "ui/main/window_placement.h"

#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/user_settings.h"

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

const QString kSection = QStringLiteral("Settings");

// How much of a window must show for it to stay where it is: room to grab its title bar.
constexpr int kLeastVisibleWidth = 100;
// The title band must start at least this far above the screen's bottom edge.
constexpr int kLeastVisibleHeight = 30;

QString AppName()
{
    return QString::fromLatin1(platform::kAppTitle);
}

int ReadValue(const QString& key, int fallback)
{
    // The fallback is passed in as the default text, so a missing key parses to the fallback
    // itself.
    const std::optional<double> value =
        platform::ParseNumber(platform::GetSetting(AppName(), kSection, key, QString::number(fallback)));
    // Infinite, NaN or very large values are rejected before the rounding below turns them into an
    // int.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > 1e9)
        return fallback;
    // The value passes through float to match the single-precision storage; "1234.5" reads as
    // 1235.
    return int(std::lround(float(*value)));
}

void SaveValue(const QString& key, int value)
{
    // QString::number(float(1500)) writes "1500", which ReadValue parses back unchanged.
    platform::SaveSetting(AppName(), kSection, key, QString::number(float(value)));
}

// The window's top band: where its title bar is.
bool ShowsEnough(const QRect& window, const QRect& screen)
{
    const QRect shown = window.intersected(screen);
    // On a screen spanning rows 0..1079, a window whose top is at 1060 fails, because its top is
    // below 1049. A window narrower than 100 must be entirely inside the screen horizontally.
    return window.top() >= screen.top() && window.top() <= screen.bottom() - kLeastVisibleHeight &&
           shown.width() >= std::min(kLeastVisibleWidth, window.width());
}

long long OverlapArea(const QRect& a, const QRect& b)
{
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : (long long)overlap.width() * overlap.height();
}

}  // namespace

QRect ReadPlacement(const QSize& screenTwips)
{
    return QRect(ReadValue(QStringLiteral("MainLeft"), 0), ReadValue(QStringLiteral("MainTop"), 0),
                 ReadValue(QStringLiteral("MainWidth"), screenTwips.width()),
                 ReadValue(QStringLiteral("MainHeight"), screenTwips.height()));
}

void StorePlacement(const QRect& twips)
{
    SaveValue(QStringLiteral("MainLeft"), twips.left());
    SaveValue(QStringLiteral("MainTop"), twips.top());
    SaveValue(QStringLiteral("MainWidth"), twips.width());
    SaveValue(QStringLiteral("MainHeight"), twips.height());
}

QRect PlaceOnScreen(const QRect& wanted, const QList<QRect>& screens)
{
    // With no screens known, the wanted rectangle is returned unchanged.
    if (screens.isEmpty())
        return wanted;
    // The rectangle is kept as soon as any one screen shows enough of it.
    for (const QRect& screen : screens)
        if (ShowsEnough(wanted, screen))
            return wanted;

    // If no screen overlaps at all, best stays 0 and the first, primary screen is used.
    QRect target = screens.front();
    long long best = 0;
    for (const QRect& screen : screens) {
        const long long area = OverlapArea(wanted, screen);
        if (area > best) {
            best = area;
            target = screen;
        }
    }
    QRect placed = wanted;
    // Width and height are clamped first, so the left and top limits below always have low <=
    // high, which std::clamp requires.
    placed.setWidth(std::clamp(wanted.width(), 1, target.width()));
    placed.setHeight(std::clamp(wanted.height(), 1, target.height()));
    // On a screen spanning 0..1919, a window 800 wide that wants left 1900 is moved to left 1120.
    placed.moveLeft(std::clamp(wanted.left(), target.left(), target.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(wanted.top(), target.top(), target.bottom() + 1 - placed.height()));
    return placed;
}

}  // namespace zv::ui
