// SPDX-License-Identifier: MIT
#include "catalog.h"

#include "content.h"
#include "decimal_text.h"

namespace grinmark {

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

void FillCatalog(Catalog& catalog)
{
    catalog.arrEmoticons.assign(CATALOG_SIZE, {});
    catalog.arrDescrs.assign(CATALOG_SIZE, {});
    catalog.arrCategories.assign(CATALOG_SIZE, {});

    std::size_t i = 0;
    for (const ContentBlock& block : CONTENT_BLOCKS) {
        const std::size_t start = i;
        for (const ContentRow& row : block.rows) {
            catalog.arrEmoticons.at(i) = row.key;
            std::u16string& descr = catalog.arrDescrs.at(i);
            for (std::u16string_view line : row.lines) {
                if (line.empty())
                    break;
                if (!descr.empty())
                    descr += u"\r\n";
                descr += line;
            }
            ++i;
        }
        for (std::size_t j = start; j < i; ++j)
            catalog.arrCategories.at(j) = block.category;
    }
}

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
    struct ArrayCaptions final : CategoryCaptions {
        std::array<std::u16string, CATEGORY_COUNT>& held;
        explicit ArrayCaptions(std::array<std::u16string, CATEGORY_COUNT>& h) : held(h) {}
        std::u16string caption(std::int16_t n) const override { return held.at(n); }
        void setCaption(std::int16_t n, std::u16string c) override { held.at(n) = std::move(c); }
    } adapter(captions);
    AppendCategoryCounts(catalog, adapter);
}

std::optional<std::int16_t> CategoryIndexOf(std::u16string_view name)
{
    for (std::int16_t n = 0; n < CATEGORY_COUNT; ++n)
        if (CATEGORY_NAMES[n] == name)
            return n;
    return std::nullopt;
}

}  // namespace grinmark
