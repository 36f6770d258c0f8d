// Conversions between the game's 8-bit Windows-1252 text, UTF-16 texts and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Each byte becomes one UTF-16 unit by the Windows-1252 table; the five bytes the table leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their value, as Windows converts them.
std::u16string Cp1252ToUtf16(std::string_view text);

// Surrogate pairs become one four-byte sequence; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Code points above U+FFFF become surrogate pairs. Each ill-formed sequence (a stray byte, an
// overlong or cut-short sequence, an encoded surrogate, a value past U+10FFFF) becomes one U+FFFD
// per maximal invalid part, so nothing after it is lost.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace platform
