#include "engine/text/FontCache.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

std::uint32_t bigEndian(std::string_view bytes, size_t at, size_t width) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// False when the table directory of a TrueType or OpenType file points past its end. The font library reads tables
/// only when it needs them, so a file cut short would open and then lack its letters.
bool hasAllItsTables(std::string_view bytes) {
    constexpr size_t kHeader = 12;
    constexpr size_t kEntry = 16;
    constexpr std::uint32_t kTrueType = 0x00010000;
    constexpr std::uint32_t kOpenType = 0x4f54544f;       // "OTTO"
    constexpr std::uint32_t kAppleTrueType = 0x74727565;  // "true"
    if (bytes.size() < kHeader) return false;
    const std::uint32_t version = bigEndian(bytes, 0, 4);
    // A collection or a compressed font is left for the library to judge.
    if (version != kTrueType && version != kOpenType && version != kAppleTrueType) return true;

    const size_t tables = bigEndian(bytes, 4, 2);
    if (bytes.size() < kHeader + tables * kEntry) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = kHeader + i * kEntry;
        const std::uint64_t end = std::uint64_t{bigEndian(bytes, entry + 8, 4)} + bigEndian(bytes, entry + 12, 4);
        if (end > bytes.size()) return false;
    }
    return true;
}

}  // namespace

Font* FontCache::get(std::string_view file, int size) {
    Family& family = familyOf(file);
    if (!family.bytes) return nullptr;
    if (const auto found = family.sizes.find(size); found != family.sizes.end()) return found->second;

    const Ref<Font> font = Font::open(family.bytes, size);
    if (font) return family.sizes[size] = font;
    reportMissing(file, "not a font");
    family.bytes.reset();
    return nullptr;
}

void FontCache::removeUnused() {
    for (auto& [file, family] : m_families) {
        std::erase_if(family.sizes, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    }
    std::erase_if(m_families, [](const auto& entry) { return entry.second.bytes && entry.second.sizes.empty(); });
}

FontCache::Family& FontCache::familyOf(std::string_view file) {
    if (const auto found = m_families.find(file); found != m_families.end()) return found->second;
    Family& family = m_families[std::string(file)];
    auto bytes = service<FileSystem>().read(file);
    if (!bytes) {
        reportMissing(file);
    } else if (!hasAllItsTables(*bytes)) {
        reportMissing(file, "cut short");
    } else {
        family.bytes = std::make_shared<const std::string>(std::move(*bytes));
    }
    return family;
}

}  // namespace glim
