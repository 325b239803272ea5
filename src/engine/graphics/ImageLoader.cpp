#include "engine/graphics/ImageLoader.h"

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {

ImageLoader::ImageLoader() : m_thread([this] { work(); }) {}

ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void ImageLoader::request(std::string path) {
    const std::lock_guard lock(m_mutex);
    m_paths.push_back(std::move(path));
    m_changed.notify_all();
}

std::optional<Image> ImageLoader::takeResult() {
    const std::lock_guard lock(m_mutex);
    if (m_results.empty()) return std::nullopt;
    Image image = std::move(m_results.front());
    m_results.pop_front();
    return image;
}

void ImageLoader::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_paths.empty(); });
}

void ImageLoader::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_paths.empty(); });
        if (m_stopping) return;
        const std::string path = m_paths.front();

        lock.unlock();
        Image image = Image::decode(service<FileSystem>().read(path).value_or("")).value_or(Image());
        lock.lock();

        m_results.push_back(std::move(image));
        m_paths.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace glim
