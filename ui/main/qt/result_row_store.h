// SPDX-License-Identifier: MIT
// Rows of text that are emptied and refilled with every search: emptying keeps
// the strings, and a refill writes over them, so that a search of all 516 rows
// allocates nothing once the rows have been listed before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grinmark {

class RowStore {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::u16string& operator[](std::size_t row) const { return rows_[row]; }

    void clear() { size_ = 0; }
    void append(std::u16string_view text)
    {
        if (size_ < rows_.size())
            rows_[size_].assign(text);
        else
            rows_.emplace_back(text);
        ++size_;
    }
    void swap(RowStore& other) noexcept
    {
        rows_.swap(other.rows_);
        std::swap(size_, other.size_);
    }

private:
    std::vector<std::u16string> rows_;
    std::size_t size_ = 0;
};

}  // namespace grinmark
