#include "engine/graphics/TextureCache.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/graphics/ImageLoader.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

constexpr std::string_view kPollKey = "finish loads";
/// A step stops making textures once it has made this much of them, so that the curtain keeps moving.
constexpr std::size_t kPixelsInAStep = 2'000'000;

}  // namespace

TextureCache::TextureCache() {
    // Made first, the file system outlives the loader's thread.
    service<FileSystem>();
    service<BackgroundWork>().add(this, [this] { waitUntilIdle(); });
}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(std::string_view name) {
    const std::string key = keyFor(name);
    if (Texture* cached = findKey(key)) return cached;
    const auto image = Image::load(name);
    return image ? store(*image, key, name) : nullptr;
}

Texture* TextureCache::addImage(const Image& image, std::string_view key) {
    remove(key);
    return store(image, keyFor(key), key);
}

Texture* TextureCache::find(std::string_view name) const {
    return findKey(keyFor(name));
}

void TextureCache::loadImageAsync(std::string_view name, Loaded onLoaded, Callback onFailed) {
    std::string path = service<FileSystem>().fullPath(name);
    if (path.empty()) {
        reportMissing(name);
        return notify(onFailed);
    }
    if (Texture* cached = findKey(path)) return notify(onLoaded, cached);

    if (!m_loader) m_loader = std::make_unique<ImageLoader>();
    m_loader->request(path);
    m_requests.push_back({std::string(name), std::move(path), std::move(onLoaded), std::move(onFailed)});
    service<Scheduler>().schedule(this, kPollKey, {}, [this](float) { finishRequests(); });
}

void TextureCache::waitUntilIdle() {
    if (isLoading()) m_loader->waitUntilIdle();
}

void TextureCache::finishRequests() {
    // What a callback asks for waits for the next step: in this one it would be a race whether it is ready.
    std::size_t pixels = 0;
    for (std::size_t left = m_requests.size(); left > 0 && pixels < kPixelsInAStep; --left) {
        const auto image = m_loader->takeResult();
        if (!image) return;
        pixels += image->getPixels().size();
        finishOldestRequest(*image);
    }
}

void TextureCache::finishOldestRequest(const Image& image) {
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    if (m_requests.empty()) service<Scheduler>().unschedule(this, kPollKey);

    Texture* texture = findKey(request.key);
    if (!texture) texture = store(image, request.key, request.name);
    if (texture) return notify(request.onLoaded, texture);
    notify(request.onFailed);
}

// A forgotten texture lasts the frame, because a caller may still have the pointer that it was given.

void TextureCache::remove(std::string_view name) {
    if (auto entry = m_textures.extract(keyFor(name))) keepForFrame(entry.mapped());
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) {
        if (entry.second->getReferenceCount() > 1) return false;
        keepForFrame(entry.second);
        return true;
    });
}

std::string TextureCache::keyFor(std::string_view name) {
    std::string path = service<FileSystem>().fullPath(name);
    return path.empty() ? std::string(name) : path;
}

Texture* TextureCache::findKey(std::string_view key) const {
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::store(const Image& image, const std::string& key, std::string_view name) {
    const Ref<Texture> texture = Texture::fromImage(image, std::string(name));
    if (!texture) {
        reportMissing(name, "not a usable picture");
        return nullptr;
    }
    return m_textures[key] = texture;
}

}  // namespace glim
