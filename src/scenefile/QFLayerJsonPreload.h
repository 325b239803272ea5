#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace glim {

class PreloadWorkers;
class Texture;
struct PreloadInfo;
struct PreloadJsonResourceInfo;

/// Posted inside each request, and after its callback. Both carry the request's user data as a `void*`.
inline constexpr std::string_view kPreloadStartEvent = "AsyncPreloadStartNotification";
inline constexpr std::string_view kPreloadCompleteEvent = "AsyncPreloadCompleteNotification";

/// Warms the texture and skeleton caches in the background, so that a scene can be built without a stall.
///
/// Every request completes exactly once, on the main thread and in a later step, even when its file is missing. A
/// layout that is nested in a requested one becomes a request of its own, which starts before the outer one completes.
/// From its first use on, it also does the skeleton cache's background loads.
class QFLayerJsonPreload : public Object {
public:
    using Completion = std::function<void(const std::string& file, void* userData)>;

    QFLayerJsonPreload();
    ~QFLayerJsonPreload() override;
    static QFLayerJsonPreload* getInstance();

    /// Loads the pictures and skeletons that a layout file names.
    void asyncPreload(std::string_view file, void* userData = nullptr, Completion callback = {});
    void asyncPreloadSkeleton(std::string_view skeletonFile, std::string_view atlasFile, void* userData = nullptr,
                              Completion callback = {});

    /// The tasks that are with the workers or wait to be collected from them.
    int getTaskCount() const { return m_taskCount; }
    /// Blocks until the workers have nothing left to do. Their results still wait for their steps.
    void waitUntilIdle();

private:
    using Result = std::unique_ptr<PreloadJsonResourceInfo>;

    void request(PreloadInfo task);
    void queue(Result job);
    void onCheckPreloadTimer();
    void requestNestedLayouts(PreloadJsonResourceInfo& result);
    void startImageBatch(Result result);
    void onAsyncLoadImageCallback(Texture* texture);
    void onAsyncLoadImageAllCompleted();
    void doCallback(Result result);

    std::unique_ptr<PreloadWorkers> m_workers;
    int m_taskCount = 0;
    /// How many of the tasks had been queued when the last poll ended.
    int m_collectableCount = 0;
    /// The result whose pictures are loading.
    Result m_currentResult;
    std::size_t m_loadedImageCount = 0;
};

}  // namespace glim
