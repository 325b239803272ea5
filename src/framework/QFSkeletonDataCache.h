#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace glim {

struct SkeletonData;

/// A parsed pair of skeleton files, held by the cache and by every node that shows it.
using QFSkeletonData = std::shared_ptr<const SkeletonData>;

/// Parses each skeleton once, and keeps it under its json file's name exactly as that was given.
///
/// Workers may look up and add, once the main thread has made the cache: parsing touches no texture. Only the main
/// thread removes.
class QFSkeletonDataCache {
public:
    using Loaded = std::function<void(const std::string& jsonFile, const std::string& atlasFile, void* userData)>;
    /// Has `addSkeletonData` called in the background, and then `done` on the main thread.
    using AsyncLoader = std::function<void(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                                           std::function<void(const std::string& jsonFile, void* userData)> done)>;

    static QFSkeletonDataCache* getInstance();

    QFSkeletonData getSkeletonData(const std::string& jsonFile) const;
    /// Null when the pair cannot be read; that is logged, and tried again next time.
    QFSkeletonData addSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
    /// The callback may be empty. It runs in a later step, also when the load has failed.
    void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile, void* userData = nullptr,
                              Loaded callback = {});
    /// Until a loader is installed, background loads are done on the main thread in the next step.
    void setAsyncLoader(AsyncLoader loader) { m_asyncLoader = std::move(loader); }

    // Nodes keep the data that they show.
    void removeSkeletonData(const std::string& jsonFile);
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, QFSkeletonData> m_skeletonDataMap;
    AsyncLoader m_asyncLoader;
};

}  // namespace glim
