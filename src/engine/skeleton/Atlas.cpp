/*
 * Reads an atlas file into named regions and the pages they lie on. Loading reads the text, and
 * parsing takes it line by line: a line after an empty one opens a page, and other filled lines
 * add a region to the page opened last. One bad line gives up the whole atlas. Pages hold just a
 * path at this stage; the texture is looked up on request.
 */
#include "engine/skeleton/Atlas.h"

#include <array>
#include <charconv>

#include "engine/core/Service.h"
#include "engine/graphics/Texture.h"
#include "engine/io/FileSystem.h"
#include "engine/skeleton/SlotTextures.h"

namespace glim {
namespace {

// Cuts the first line off `text` and drops its line ending, "\n" or "\r\n". A last line without an
// ending is taken whole, so a caller's loop ends once `text` is empty.
std::string_view takeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

/// Takes a count of pixels and the blank after it.
std::optional<float> takePixels(std::string_view& line) {
    // The type sets the range, 0 to 65535: a sign, a fraction or a larger number makes the line
    // malformed.
    uint16_t pixels = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), pixels);
    line.remove_prefix(static_cast<size_t>(end - line.data()));
    if (error != std::errc() || !line.starts_with(' ')) return std::nullopt;
    line.remove_prefix(1);
    return pixels;
}

}  // namespace

AtlasPage::AtlasPage(Texture* texture) : m_texture(texture) {}

Texture* AtlasPage::getTexture() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!m_texture) m_texture = findSlotTexture(m_path);
    return m_texture.get();
}

std::optional<Atlas> Atlas::load(const std::string& file) {
    const auto text = service<FileSystem>().read(file);
    if (!text) return std::nullopt;
    // The folder keeps its slash: "ui/hero.atlas" gives "ui/". Without a slash, `npos` + 1 wraps
    // to 0 and the folder is empty.
    return parse(*text, std::string_view(file).substr(0, file.rfind('/') + 1));
}

std::optional<Atlas> Atlas::parse(std::string_view text, std::string_view folder) {
    Atlas atlas;
    // Starting with false means that the text must open with an empty line before its first page
    // name.
    bool afterEmptyLine = false;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (!line.empty()) {
            if (afterEmptyLine) {
                atlas.m_pages.push_back(std::make_shared<AtlasPage>(std::string(folder).append(line)));
            } else if (!atlas.addRegion(line)) {
                return std::nullopt;
            }
        }
        afterEmptyLine = line.empty();
    }
    if (atlas.m_pages.empty()) return std::nullopt;
    return atlas;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto found = m_regions.find(name);
    return found == m_regions.end() ? nullptr : &found->second;
}

bool Atlas::addRegion(std::string_view line) {
    std::array<float, 4> box{};
    for (float& number : box) {
        const auto pixels = takePixels(line);
        if (!pixels) return false;
        number = *pixels;
    }
    // After the four numbers the rest of the line is the name, blanks included: "0 0 64 32 left
    // arm" names "left arm".
    if (m_pages.empty() || line.empty()) return false;
    // `second` is false for a name already taken, on whichever page, and that fails the parse.
    return m_regions.emplace(line, AtlasRegion{m_pages.back(), {box[0], box[1], box[2], box[3]}}).second;
}

}  // namespace glim
