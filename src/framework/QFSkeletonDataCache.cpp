/*
 * Keeps parsed skeletons in a map under a mutex and fills it on demand, at once or in the
 * background. The atlas name is not part of the key, so a json file already cached is returned
 * whatever atlas is asked for. The mutex is not recursive: nothing may call `getSkeletonData`
 * while holding it.
 */
#include "framework/QFSkeletonDataCache.h"

#include "engine/core/Callback.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/skeleton/SkeletonFiles.h"

namespace glim {

QFSkeletonDataCache* QFSkeletonDataCache::getInstance() {
    return &service<QFSkeletonDataCache>();
}

QFSkeletonData QFSkeletonDataCache::getSkeletonData(const std::string& jsonFile) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_skeletonDataMap.find(jsonFile);
    return found == m_skeletonDataMap.end() ? nullptr : found->second;
}

QFSkeletonData QFSkeletonDataCache::addSkeletonData(const std::string& jsonFile, const std::string& atlasFile) {
    if (QFSkeletonData cached = getSkeletonData(jsonFile)) return cached;
    // Parsed without the lock, so a slow file does not hold up other threads' lookups.
    const QFSkeletonData data = readSkeletonFiles(jsonFile, atlasFile);
    if (!data) return nullptr;

    // When another thread was quicker, its data may be on show already, and stays.
    const std::lock_guard lock(m_mutex);
    // `try_emplace` leaves an existing entry alone, so both threads get the same data.
    return m_skeletonDataMap.try_emplace(jsonFile, data).first->second;
}

void QFSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                               void* userData, Loaded callback) {
    auto done = [this, atlasFile, callback = std::move(callback)](const std::string& file, void* data) {
        // Held from now on, the pages survive a texture purge that comes before the first node.
        if (const QFSkeletonData loaded = getSkeletonData(file)) loaded->loadTextures();
        notify(callback, file, atlasFile, data);
    };
    if (m_asyncLoader) return m_asyncLoader(jsonFile, atlasFile, userData, std::move(done));

    // Captures copies of the names, because the caller's strings may be gone when this runs.
    service<Scheduler>().scheduleOnce(nullptr, "", 0, [=, this] {
        addSkeletonData(jsonFile, atlasFile);
        done(jsonFile, userData);
    });
}

void QFSkeletonDataCache::removeSkeletonData(const std::string& jsonFile) {
    const std::lock_guard lock(m_mutex);
    m_skeletonDataMap.erase(jsonFile);
}

void QFSkeletonDataCache::removeUnusedSkeletonData() {
    const std::lock_guard lock(m_mutex);
    // A count of 1 means that only the map holds the data. The lock keeps other threads from
    // taking a copy out of the map meanwhile.
    std::erase_if(m_skeletonDataMap, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void QFSkeletonDataCache::removeAllSkeletonData() {
    const std::lock_guard lock(m_mutex);
    m_skeletonDataMap.clear();
}

}  // namespace glim
