/*
 * Maps POSIX locale names from the environment to numeric locale IDs through a fixed table. Any
 * name not in the table falls back to 0x0409.
 */
#include "platform/system_locale.h"

#include <QHash>
#include <QRegularExpression>

namespace zv::platform {

uint32_t LcidOfLocaleName(const QString& name)
{
    static const QHash<QString, uint32_t> table = {
        {QStringLiteral("zh_CN"), 0x0804}, {QStringLiteral("zh_SG"), 0x1004}, {QStringLiteral("zh_TW"), 0x0404},
        {QStringLiteral("zh_HK"), 0x0C04}, {QStringLiteral("zh_MO"), 0x1404}, {QStringLiteral("en_US"), 0x0409},
        {QStringLiteral("en_GB"), 0x0809}, {QStringLiteral("de_DE"), 0x0407}, {QStringLiteral("fr_FR"), 0x040C},
        {QStringLiteral("ja_JP"), 0x0411}, {QStringLiteral("ko_KR"), 0x0412}, {QStringLiteral("ru_RU"), 0x0419},
    };
    // The codeset and modifier are cut off and hyphens become underscores, so "zh-TW.UTF-8@x" is
    // looked up as zh_TW.
    QString base = name;
    const int cut = base.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        base.truncate(cut);
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    return table.value(base, 0x0409);
}

uint32_t SystemDefaultLCID()
{
    // The first non-empty variable decides, even when its value is not in the table; LANG=C gives
    // 0x0409.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(var);
        if (!value.isEmpty())
            return LcidOfLocaleName(value);
    }
    return 0x0409;
}

}  // namespace zv::platform
