/*
 * Builds the lookup and editor lists that turn stored indexes into texts. The CTCSS, DCS and
 * DCS-editor lists are built once as function statics and returned by reference; the other lists
 * are built anew on each call and returned by value.
 */
#include "core/value_lists.h"

#include "core/code_helpers.h"
#include "core/records/channel_record.h"

namespace zv::core {

const QStringList& CTCSSToneTexts()
{
    static const QStringList tones = {
        "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
        "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
        "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3", "173.8",
        "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7",
        "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};
    // Checks the shared count constant against the 51 literals above; it does not measure the list
    // itself.
    static_assert(kCTCSSToneCount == 51);
    return tones;
}

const QStringList& DCSCodeTexts()
{
    static const QStringList codes = [] {
        QStringList list;
        list.reserve(kDCSCodeCount);
        for (int i = 0; i < kDCSCodeCount; ++i)
            list.append(ToOctText(int16_t(i), 3) + QLatin1Char('N'));
        return list;
    }();
    return codes;
}

QStringList DTMFListTexts()
{
    return {QStringLiteral("C0"), QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
            QStringLiteral("C4"), QStringLiteral("C5"), QStringLiteral("C6"), QStringLiteral("CP")};
}

const QStringList& DCSEditorTexts()
{
    static const QStringList items = [] {
        QStringList list;
        list.reserve(2 * kDCSCodeCount);
        for (const char suffix : {'N', 'I'})
            for (int i = 0; i < kDCSCodeCount; ++i)
                list.append(QLatin1Char('D') + ToOctText(int16_t(i), 3) + QLatin1Char(suffix));
        return list;
    }();
    return items;
}

QStringList StepList(int16_t bandCode)
{
    QStringList steps;
    // Only band codes 2..7 get "2.5K" at the front. This shifts every later step index by one:
    // "5K" is item 1 there and item 0 for other bands.
    if (bandCode > 1 && bandCode < 8)
        steps.append(QStringLiteral("2.5K"));
    steps << QStringLiteral("5K") << QStringLiteral("6.25K") << QStringLiteral("8.33K") << QStringLiteral("10K")
          << QStringLiteral("12.5K") << QStringLiteral("20K") << QStringLiteral("25K") << QStringLiteral("30K")
          << QStringLiteral("50K");
    return steps;
}

QStringList BandwidthEditorTexts()
{
    return {QStringLiteral("25KHz"), QStringLiteral("20KHz"), QStringLiteral("12.5KHz")};
}

QStringList ToneTypeTexts(const QString& noneText)
{
    // The none text is passed in, so the caller chooses its wording.
    return {noneText, QStringLiteral("CTCSS"), QStringLiteral("DCS")};
}

QStringList OptSignalTexts(const QString& noneText)
{
    return {noneText, QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")};
}

}  // namespace zv::core
