#pragma once

#include <string_view>

namespace orvalt {

/// A text that changes owner between host and module. It points at UTF-16 characters that have their
/// length in bytes (32 bits) in front of them and a NUL behind them. A null pointer is the empty text.
using WideText = char16_t*;

/// A new copy of the characters, to be released with freeWideText().
WideText allocWideText(std::u16string_view characters);
void freeWideText(WideText text);

/// All the characters, NULs among them included.
std::u16string_view viewWideText(const char16_t* text);

} // namespace orvalt
