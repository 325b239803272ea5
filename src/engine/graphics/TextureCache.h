#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/graphics/Texture.h"

namespace glim {

class ImageLoader;

/// One texture for each picture file, as `service<TextureCache>()`. Main thread only.
class TextureCache : public Object {
public:
    using Loaded = std::function<void(Texture*)>;

    TextureCache();
    ~TextureCache() override;

    /// The file's texture, loaded now if need be. A missing or malformed file gives null and one log line.
    Texture* addImage(std::string_view name);
    /// Caches a picture made in memory, in place of whatever was under `key`.
    Texture* addImage(const Image& image, std::string_view key);
    /// By file name or key; loads nothing.
    Texture* find(std::string_view name) const;

    /// Decodes the file in the background. Exactly one of the callbacks runs, on the main thread: inside this call when
    /// the file is missing or cached already, and otherwise in a later step, in the order given.
    void loadImageAsync(std::string_view name, Loaded onLoaded, Callback onFailed = {});
    /// True until the last background load has had its callback.
    bool isLoading() const { return !m_requests.empty(); }
    /// Blocks until nothing is left to decode. The callbacks still wait for their steps.
    void waitUntilIdle();

    /// Forgets the texture of a file name or key, so that the file is read again. Its users keep it.
    void remove(std::string_view name);
    /// Forgets every texture that only the cache holds.
    void removeUnused();

private:
    struct Request {
        std::string name;
        std::string key;
        Loaded onLoaded;
        Callback onFailed;
    };

    static std::string keyFor(std::string_view name);
    Texture* findKey(std::string_view key) const;
    Texture* store(const Image& image, const std::string& key, std::string_view name);
    void finishRequests();
    void finishOldestRequest(const Image& image);

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::deque<Request> m_requests;
    std::unique_ptr<ImageLoader> m_loader;
};

}  // namespace glim
