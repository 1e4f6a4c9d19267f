// SPDX-License-Identifier: MIT
// The catalog's rows as written in the source, block by block.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace grinmark {

// A row: the emoticon and the lines of its description (unused lines empty).
struct ContentRow {
    std::u16string_view key;
    std::array<std::u16string_view, 5> lines;
};

struct ContentBlock {
    std::u16string_view category;
    std::span<const ContentRow> rows;
};

// The 15 blocks in category order.
extern const std::array<ContentBlock, 15> CONTENT_BLOCKS;

}  // namespace grinmark
