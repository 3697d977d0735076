#include "link/image/commu_book_block.h"

#include "core/code_helpers.h"
#include "core/commu_book_sort.h"
#include "link/image/block_writer.h"
#include "link/image/image_fields.h"

#include <algorithm>

namespace zv::link {

using core::CommuBookItemType;

namespace {

constexpr int kIDSize = 5;
constexpr int kNameSize = 8;  // 7 characters; the eighth byte is read but never written

int IDAddress(int n)
{
    return kCommuBookIDs.first + kIDSize * n;
}

int NameAddress(int n)
{
    return kCommuBookNames.first + kNameSize * n;
}

bool IsDigitText(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A call ID is digits only; anything else (a sign, a decimal point, blanks, an exponent) is sent
// as no ID at all, so the radio never receives a call ID it cannot dial.
void PackEntry(const CommuBookItemType& entry, int n, BlockWriter& out)
{
    QString id = core::TrimFixStr(entry.ID);
    if (!IsDigitText(id))
        id.clear();
    out.Text(IDAddress(n), id, core::kCommuBookIDWidth, 0x00);
    out.Text(NameAddress(n), core::TrimFixStr(entry.Name), core::kCommuBookNameWidth, 0x00);
}

// The ID's leading decimal digits; the first other byte ends it with one NUL.
QString UnpackID(const Image& image, int n)
{
    QString id;
    for (int i = 0; i < kIDSize; ++i) {
        const uint8_t byte = image[size_t(IDAddress(n) + i)];
        if (byte < '0' || byte > '9') {
            id += QChar(0);
            break;
        }
        id += QLatin1Char(char(byte));
    }
    return FixedText(id, core::kCommuBookIDWidth);
}

// Up to eight characters, 0x00 included, ended by 0xFF; as shown, then cut to the field.
QString UnpackName(const Image& image, int n)
{
    QString name = core::TrimFixStr(AnsiTextUntil(image, NameAddress(n), kNameSize, false));
    if (name.size() <= core::kCommuBookNameWidth)
        name += QChar(0);
    return FixedText(name, core::kCommuBookNameWidth);
}

}  // namespace

bool SetCommDataByDTMFCommuBook(core::RadioDataType& data, Image& image)
{
    core::SortCommuBook(data.CommuBook);
    BlockWriter out(image, {kCommuBookIDs, kCommuBookNames});
    for (int n = 0; n < core::kCommuBookCount && out.Ok(); ++n)
        PackEntry(data.CommuBook[size_t(n)], n, out);
    return out.Ok();
}

void SetDTMFCommuBookByCommData(const Image& image, core::RadioDataType& data)
{
    for (int n = 0; n < core::kCommuBookCount; ++n) {
        CommuBookItemType& entry = data.CommuBook[size_t(n)];
        entry.Index = int16_t(n);
        entry.ID = UnpackID(image, n);
        entry.Name = UnpackName(image, n);
    }
}

}  // namespace zv::link
