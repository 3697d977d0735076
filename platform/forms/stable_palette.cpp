#include "platform/forms/stable_palette.h"

#include <QHash>

namespace zv::platform {

namespace {

struct Look {
    qint64 natural;
    PaletteChange change;
    QRgb colour;
    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.natural, reinterpret_cast<quintptr>(look.change), look.colour);
}

// The natural palette changes only with the desktop's colours, so a run sees a handful of looks;
// should it ever see many, they are let go together and made again as they are needed.
constexpr qsizetype kMostLooks = 64;

}  // namespace

QPalette StablePalette(const QPalette& natural, PaletteChange change, QRgb colour)
{
    static QHash<Look, QPalette> looks;
    const Look look{natural.cacheKey(), change, colour};
    if (const auto found = looks.constFind(look); found != looks.cend())
        return *found;
    if (looks.size() >= kMostLooks)
        looks.clear();
    QPalette palette = natural;
    change(palette, colour);
    return *looks.insert(look, palette);
}

}  // namespace zv::platform
