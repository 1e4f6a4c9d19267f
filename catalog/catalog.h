// SPDX-License-Identifier: MIT
// The built-in catalog: 516 emoticon entries in 15 categories.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grinmark {

// Catalog indices, row counts and link counts are 16-bit: a catalog holds at
// most MAX_CATALOG_ROWS rows. The braces refuse a size that does not fit.
inline constexpr std::size_t MAX_CATALOG_ROWS = INT16_MAX;
inline constexpr std::int16_t CATALOG_SIZE{516};
inline constexpr std::int16_t CATEGORY_COUNT{15};

// Category n is element n: the order of the links top to bottom and of the
// blocks in the catalog.
extern const std::array<std::u16string_view, CATEGORY_COUNT> CATEGORY_NAMES;

// One of the catalog's parallel arrays. Only its Catalog changes it, so no
// array grows past the others or past MAX_CATALOG_ROWS.
class CatalogColumn {
public:
    CatalogColumn() = default;
    CatalogColumn(const CatalogColumn&) = default;

    const std::u16string& operator[](std::size_t i) const { return rows_[i]; }
    std::size_t size() const { return rows_.size(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    friend class Catalog;
    explicit CatalogColumn(std::vector<std::u16string> rows) : rows_(std::move(rows)) {}
    CatalogColumn(CatalogColumn&&) = default;
    CatalogColumn& operator=(const CatalogColumn&) = default;
    CatalogColumn& operator=(CatalogColumn&&) = default;

    std::vector<std::u16string> rows_;
};

// Three parallel arrays, index 0 to upperBound(). Filled once, then only read.
class Catalog {
public:
    Catalog() = default;  // empty until FillCatalog
    // Any rows, e.g. the real ones repeated. Throws std::length_error, and
    // makes no catalog, when the arrays differ in length or hold more than
    // MAX_CATALOG_ROWS rows: every index into them must fit std::int16_t.
    Catalog(std::vector<std::u16string> emoticons, std::vector<std::u16string> descrs,
            std::vector<std::u16string> categories);

    CatalogColumn arrEmoticons;
    CatalogColumn arrDescrs;  // lines joined by CR LF
    CatalogColumn arrCategories;

    std::int16_t size() const { return static_cast<std::int16_t>(arrEmoticons.size()); }
    std::int16_t upperBound() const { return static_cast<std::int16_t>(size() - 1); }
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
