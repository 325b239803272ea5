/*
 * Converts between UTF-8 bytes and whole characters. Decoding does not fail: bytes that form no
 * character turn into replacement characters, and reading goes on after them.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace glim {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
constexpr unsigned kTailBits = 6;
constexpr unsigned kTailMask = 0x3f;
constexpr unsigned kTailMark = 0x80;

/// Takes the first character off `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length of the sequence: 0xE4 is 11100100, so 3 bytes. A single one
    // marks a tail byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the payload of the lead byte. E4 BD A0 gives 4, then 0x13D, then 0x4F60.
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in `text`, as it may start the next character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
        character = character << kTailBits | (text.front() & kTailMask);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int tails = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast to `char` below keeps the low byte: for 2 tails, 0xFF80 >> 2 is 0x3FE0, which
        // leaves 0xE0.
        const unsigned leadMark = tails == 0 ? 0 : 0xff80u >> tails;
        bytes += static_cast<char>(leadMark | character >> kTailBits * tails);
        for (int i = tails - 1; i >= 0; --i) {
            bytes += static_cast<char>(kTailMark | (character >> kTailBits * i & kTailMask));
        }
    }
    return bytes;
}

}  // namespace glim
