// SPDX-License-Identifier: MIT
#include "catalog.h"

#include "content.h"
#include "decimal_text.h"

#include <stdexcept>

namespace grinmark {

// Flattens the content blocks into three parallel columns, where one index picks an entry's key,
// description and category, and counts the entries of each category for the captions. The order of
// the names below matters: a name's position is the number that CategoryIndexOf returns and that
// browsing code uses to pick a link.
const std::array<std::u16string_view, CATEGORY_COUNT> CATEGORY_NAMES = {
    u"Основные",
    u"С измененным ртом",
    u"С измененным носом",
    u"С измененными глазами",
    u"С изменением нескольких символов",
    u"С дополнительными символами",
    u"Приколы",
    u"Миниатюры",
    u"Вещи",
    u"Животные",
    u"Люди и профессии",
    u"Знаменитости",
    u"Секс",
    u"Супер-смайлики",
    u"Прямые смайлики",
};

Catalog::Catalog(std::vector<std::u16string> emoticons, std::vector<std::u16string> descrs,
                 std::vector<std::u16string> categories)
{
    if (descrs.size() != emoticons.size() || categories.size() != emoticons.size())
        throw std::length_error("catalog: the arrays differ in length");
    // The loops over the rows count in std::int16_t and rely on this bound to end without
    // overflow.
    if (emoticons.size() > MAX_CATALOG_ROWS)
        throw std::length_error("catalog: more rows than a 16-bit index reaches");
    arrEmoticons = CatalogColumn(std::move(emoticons));
    arrDescrs = CatalogColumn(std::move(descrs));
    arrCategories = CatalogColumn(std::move(categories));
}

void FillCatalog(Catalog& catalog)
{
    std::vector<std::u16string> emoticons, descrs, categories;
    emoticons.reserve(CATALOG_SIZE);
    descrs.reserve(CATALOG_SIZE);
    categories.reserve(CATALOG_SIZE);
    for (const ContentBlock& block : CONTENT_BLOCKS) {
        for (const ContentRow& row : block.rows) {
            emoticons.emplace_back(row.key);
            std::u16string& descr = descrs.emplace_back();
            // The first empty line ends the description, and any lines after it are dropped. The
            // break goes only between lines: "a", "b" gives "a\r\nb".
            for (std::u16string_view line : row.lines) {
                if (line.empty())
                    break;
                if (!descr.empty())
                    descr += u"\r\n";
                descr += line;
            }
            categories.emplace_back(block.category);
        }
    }
    // Assigned last, so a length error thrown by the constructor leaves the caller's catalog as it
    // was.
    catalog = Catalog(std::move(emoticons), std::move(descrs), std::move(categories));
}

// Run once on bare captions, as the match is on the whole text: a second run would find no
// category equal to "Вещи (5)" and make it "Вещи (5) (0)".
void AppendCategoryCounts(const Catalog& catalog, CategoryCaptions& captions)
{
    for (std::int16_t n = 0; n < CATEGORY_COUNT; ++n) {
        const std::u16string caption = captions.caption(n);
        std::int16_t count = 0;
        for (const std::u16string& category : catalog.arrCategories)
            if (category == caption)
                ++count;
        captions.setCaption(n, caption + u" (" + DecimalText(count) + u")");
    }
}

void AppendCategoryCounts(const Catalog& catalog,
                          std::array<std::u16string, CATEGORY_COUNT>& captions)
{
    // Holds a reference, so the new captions land directly in the caller's array.
    struct ArrayCaptions final : CategoryCaptions {
        std::array<std::u16string, CATEGORY_COUNT>& held;
        explicit ArrayCaptions(std::array<std::u16string, CATEGORY_COUNT>& h) : held(h) {}
        std::u16string caption(std::int16_t n) const override { return held.at(n); }
        void setCaption(std::int16_t n, std::u16string c) override { held.at(n) = std::move(c); }
    } adapter(captions);
    AppendCategoryCounts(catalog, adapter);
}

// Compares exactly, case included, so a caption that already carries its count gives nullopt.
std::optional<std::int16_t> CategoryIndexOf(std::u16string_view name)
{
    for (std::int16_t n = 0; n < CATEGORY_COUNT; ++n)
        if (CATEGORY_NAMES[n] == name)
            return n;
    return std::nullopt;
}

}  // namespace grinmark
