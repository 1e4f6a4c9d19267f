// SPDX-License-Identifier: MIT
// ContainsText, exact and ignoring case, against the plain model.
//
// Input: a shape byte, two numbers, then UTF-16LE code units. Shape bit 0
// clear: the first units are the sought text and the rest the text. Set: the
// sought text is a slice of the text with some letters in the other case (bits
// of the third byte) and, with bit 1, one unit nudged, so hits and near misses
// are common.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "browse/text_compare.h"
#include "reference_rules.h"

using namespace grinmark;

namespace {

// A copy in a buffer of exactly its own length, so reading past the end of a
// view is caught rather than landing in a string's spare capacity.
class ExactBuffer {
public:
    explicit ExactBuffer(std::u16string_view s) : data_(new char16_t[s.size()]), size_(s.size())
    {
        if (!s.empty())
            std::memcpy(data_.get(), s.data(), s.size() * sizeof(char16_t));
    }
    std::u16string_view view() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char16_t[]> data_;
    std::size_t size_;
};

void Check(std::u16string_view text, std::u16string_view sought)
{
    static const reference::CasePairs pairs;
    const ExactBuffer t(text), s(sought);
    if (ContainsText(t.view(), s.view(), Comparison::Exact) !=
        reference::Contains(text, sought, false, pairs))
        reference::Fail("ContainsText exact", text, sought);
    if (ContainsText(t.view(), s.view(), Comparison::IgnoreCase) !=
        reference::Contains(text, sought, true, pairs))
        reference::Fail("ContainsText ignoring case", text, sought);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t shape = data[0], length = data[1], mask = data[2];
    std::u16string units;
    for (std::size_t i = 3; i + 1 < size; i += 2)
        units += char16_t(data[i] | data[i + 1] << 8);

    if (!(shape & 1)) {
        const std::size_t split = std::min<std::size_t>(length, units.size());
        Check(std::u16string_view(units).substr(split),
              std::u16string_view(units).substr(0, split));
        return 0;
    }
    static const reference::CasePairs pairs;
    const std::size_t at = units.empty() ? 0 : std::size_t(shape >> 2) % units.size();
    std::u16string sought = units.substr(at, length);
    for (std::size_t j = 0; j < sought.size(); ++j)
        if (mask >> (j % 8) & 1)
            sought[j] = pairs.otherCase(sought[j]);
    if ((shape & 2) && !sought.empty())
        ++sought[mask % sought.size()];
    Check(units, sought);
    return 0;
}
