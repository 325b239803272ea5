/*
 * Turns the text of a tile layer into cells, from a list of numbers or from base64 that may be
 * compressed. Damage is not reported here but shows in the number of cells, which the caller has
 * to compare with the size of the layer.
 */
#include "engine/tilemap/TileCells.h"

#include <zlib.h>

#include <charconv>

namespace glim {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBytesPerCell = 4;

/// Skips white space and padding.
Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        if (digit == std::string_view::npos) continue;
        // Old bits move out at the top, and the cast below takes the lowest 8 of the rest. "AQ"
        // gives 12 bits: one byte of 1, with 4 bits left over and dropped.
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    return bytes;
}

/// Empty unless the data is whole and fits in `limit` bytes.
Bytes unpack(Bytes packed, std::size_t limit) {
    // Adding 32 makes zlib tell a zlib header from a gzip one by itself.
    constexpr int kEitherHeader = MAX_WBITS + 32;
    Bytes bytes(limit);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    if (inflateInit2(&stream, kEitherHeader) != Z_OK) return {};
    // All output must fit in one call, so data that is cut short or larger than `limit` does not
    // reach the end of the stream.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(whole ? stream.total_out : 0);
    inflateEnd(&stream);
    return bytes;
}

}  // namespace

std::vector<TileCell> cellsFromList(std::string_view text) {
    std::vector<TileCell> cells;
    for (std::size_t start; (start = text.find_first_not_of(", \t\r\n")) != std::string_view::npos;) {
        TileCell cell;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), cell.bits);
        // One bad or too large number discards the whole list.
        if (error != std::errc()) return {};
        cells.push_back(cell);
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return cells;
}

std::vector<TileCell> cellsFromBase64(std::string_view text, bool compressed, std::size_t expected) {
    const Bytes bytes = compressed ? unpack(decodeBase64(text), expected * kBytesPerCell) : decodeBase64(text);
    std::vector<TileCell> cells(bytes.size() / kBytesPerCell);
    for (std::size_t i = 0; i < cells.size() * kBytesPerCell; ++i) {
        // The lowest byte comes first: 01 00 00 80 becomes 0x80000001, tile 1 mirrored in x.
        cells[i / kBytesPerCell].bits |= std::uint32_t{bytes[i]} << (8 * (i % kBytesPerCell));
    }
    return cells;
}

}  // namespace glim
