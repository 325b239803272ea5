#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace glim {

class Texture;

/// One picture of an atlas. It is only a name until the main thread asks for its texture, so any thread may make one.
class AtlasPage {
public:
    explicit AtlasPage(std::string path) : m_path(std::move(path)) {}
    explicit AtlasPage(Texture* texture);

    const std::string& getPath() const { return m_path; }
    /// The texture registered under the page's path, else the cache's, held from the first call on. Null when there is
    /// neither. Main thread only.
    Texture* getTexture();

private:
    std::string m_path;
    Ref<Texture> m_texture;
};

struct AtlasRegion {
    std::shared_ptr<AtlasPage> page;
    /// Measured from the page's top left corner.
    Rect pixels;
};

/// Says where in which picture each part of a skeleton lies. The format is described in docs/formats.md.
class Atlas {
public:
    /// Nothing when the file is missing or malformed. Logs nothing, and touches no texture.
    static std::optional<Atlas> load(const std::string& file);
    /// `folder` is put in front of each page's name.
    static std::optional<Atlas> parse(std::string_view text, std::string_view folder);

    const AtlasRegion* findRegion(std::string_view name) const;
    const std::vector<std::shared_ptr<AtlasPage>>& getPages() const { return m_pages; }

private:
    bool addRegion(std::string_view line);

    std::vector<std::shared_ptr<AtlasPage>> m_pages;
    std::map<std::string, AtlasRegion, std::less<>> m_regions;
};

}  // namespace glim
