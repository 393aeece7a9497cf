/*
 * Allocates, frees and reads texts whose pointer lies inside their block, just after a hidden byte
 * count.
 */
#include "platform/WideText.h"

#include <cstdint>
#include <cstring>

namespace orvalt {
namespace {

using Length = std::uint32_t;
constexpr std::size_t kPrefix = sizeof(Length) / sizeof(char16_t);

} // namespace

WideText allocWideText(std::u16string_view characters)
{
    // The trailing () zeroes the block, which supplies the final NUL. "abc" takes 2 + 3 + 1 = 6
    // units and records 6 bytes.
    auto* block = new char16_t[kPrefix + characters.size() + 1]();
    const auto bytes = static_cast<Length>(characters.size() * sizeof(char16_t));
    std::memcpy(block, &bytes, sizeof bytes);
    characters.copy(block + kPrefix, characters.size());
    return block + kPrefix;
}

void freeWideText(WideText text)
{
    // delete[] needs the block's start, so only pointers from allocWideText() may come here.
    if (text)
        delete[](text - kPrefix);
}

std::u16string_view viewWideText(const char16_t* text)
{
    if (!text)
        return {};
    Length bytes = 0;
    std::memcpy(&bytes, text - kPrefix, sizeof bytes);
    return {text, bytes / sizeof(char16_t)};
}

} // namespace orvalt
