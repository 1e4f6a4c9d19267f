// SPDX-License-Identifier: MIT
// The built-in catalog: 516 emoticon entries in 15 categories.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grinmark {

inline constexpr std::int16_t CATALOG_SIZE = 516;
inline constexpr std::int16_t CATEGORY_COUNT = 15;

// Category n is element n: the order of the links top to bottom and of the
// blocks in the catalog.
extern const std::array<std::u16string_view, CATEGORY_COUNT> CATEGORY_NAMES;

// Three parallel arrays, index 0 to CATALOG_SIZE - 1. Filled once, then only read.
struct Catalog {
    std::vector<std::u16string> arrEmoticons;
    std::vector<std::u16string> arrDescrs;  // lines joined by CR LF
    std::vector<std::u16string> arrCategories;

    std::int16_t upperBound() const { return static_cast<std::int16_t>(arrEmoticons.size()) - 1; }
};

void FillCatalog(Catalog& catalog);

// Anything holding the 15 link captions: the main window's links, or a plain
// array where the catalog is used without a window.
class CategoryCaptions {
public:
    virtual std::u16string caption(std::int16_t n) const = 0;
    virtual void setCaption(std::int16_t n, std::u16string caption) = 0;

protected:
    ~CategoryCaptions() = default;
};

// Appends " (count)" to each caption, counting the entries whose category equals
// the caption exactly as it reads before its own count is appended.
void AppendCategoryCounts(const Catalog& catalog, CategoryCaptions& captions);
void AppendCategoryCounts(const Catalog& catalog,
                          std::array<std::u16string, CATEGORY_COUNT>& captions);

// Exact, whole-string lookup of a category name.
std::optional<std::int16_t> CategoryIndexOf(std::u16string_view name);

}  // namespace grinmark
