#include "engine/text/FontCache.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {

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
    if (auto bytes = service<FileSystem>().read(file)) {
        family.bytes = std::make_shared<const std::string>(std::move(*bytes));
    } else {
        reportMissing(file);
    }
    return family;
}

}  // namespace glim
