/*
 * Takes preload requests through worker threads and back to the main thread, where their pictures
 * are loaded. A poll collects finished results, one per step at most, and runs only while
 * m_taskCount is above zero. The pictures of a result load as one batch, and m_currentResult holds
 * back further collecting until that batch ends. A result that names skeletons then goes to the
 * workers a second time, and its callback comes after that.
 */
#include "scenefile/QFLayerJsonPreload.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Events.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileSystem.h"
#include "framework/QFSkeletonDataCache.h"
#include "scenefile/PreloadWorkers.h"

namespace glim {
namespace {

constexpr std::string_view kPollKey = "poll";
constexpr std::string_view kBatchEndKey = "batch end";

using Stage = PreloadJsonResourceInfo::Stage;

}  // namespace

QFLayerJsonPreload::QFLayerJsonPreload() {
    // What the workers use is made here, on the main thread and before this service, so that it outlives them.
    service<FileSystem>();
    QFSkeletonDataCache::getInstance()->setAsyncLoader([this](auto& skeleton, auto& atlas, void* userData, auto done) {
        asyncPreloadSkeleton(skeleton, atlas, userData, std::move(done));
    });

    m_workers = std::make_unique<PreloadWorkers>();
    service<BackgroundWork>().add(this, [this] { waitUntilIdle(); });
}

// Defined here because the header only declares PreloadWorkers, and the unique_ptr needs the full
// type to delete it.
QFLayerJsonPreload::~QFLayerJsonPreload() = default;

QFLayerJsonPreload* QFLayerJsonPreload::getInstance() {
    return &service<QFLayerJsonPreload>();
}

void QFLayerJsonPreload::asyncPreload(std::string_view file, void* userData, Completion callback) {
    request({std::string(file), "", userData, std::move(callback)});
}

void QFLayerJsonPreload::asyncPreloadSkeleton(std::string_view skeletonFile, std::string_view atlasFile, void* userData,
                                              Completion callback) {
    request({std::string(skeletonFile), std::string(atlasFile), userData, std::move(callback)});
}

void QFLayerJsonPreload::waitUntilIdle() {
    m_workers->waitUntilIdle();
}

void QFLayerJsonPreload::request(PreloadInfo task) {
    // Posted before the task is handed over, because the next line moves the task away.
    service<Events>().post(kPreloadStartEvent, task.userData);
    queue(std::make_unique<PreloadJsonResourceInfo>(PreloadJsonResourceInfo{std::move(task)}));
}

void QFLayerJsonPreload::queue(Result job) {
    m_workers->give(std::move(job));
    if (m_taskCount++ == 0) service<Scheduler>().schedule(this, kPollKey, {}, [this](float) { onCheckPreloadTimer(); });
}

// After a first request, the first poll finds m_collectableCount at 0, takes nothing and sets it
// to 1; the second poll may collect.
void QFLayerJsonPreload::onCheckPreloadTimer() {
    // A task is never collected in the step that queued it, where it would be a race whether it is ready.
    Result result = !m_currentResult && m_collectableCount > 0 ? m_workers->takeFinished() : nullptr;
    if (result) {
        requestNestedLayouts(*result);
        if (result->stage == Stage::LoadSkeletons) {
            doCallback(std::move(result));
        } else {
            startImageBatch(std::move(result));
        }
        // The count drops last, so a request made in the callback or for a nested layout keeps the
        // poll running: the count goes 1, 2, 1 and never touches 0.
        if (--m_taskCount == 0) service<Scheduler>().unschedule(this, kPollKey);
    }
    m_collectableCount = m_taskCount;
}

void QFLayerJsonPreload::requestNestedLayouts(PreloadJsonResourceInfo& result) {
    // The list is emptied as it is read, because a result with skeletons comes through here twice
    // and would otherwise request its nested layouts again.
    for (const std::string& file : std::exchange(result.nestedLayoutFiles, {})) {
        NestingChain chain = result.owner.chain.with(result.owner.fileName);
        // A nested request has no callback, and the outer one does not wait for it.
        if (chain.admits(file)) request({.fileName = file, .chain = std::move(chain)});
    }
}

void QFLayerJsonPreload::startImageBatch(Result result) {
    m_currentResult = std::move(result);
    m_loadedImageCount = 0;
    // Without pictures no loader would ever call back, m_currentResult would stay set and all
    // later results would be stuck. One call by hand ends the empty batch.
    if (m_currentResult->imageFiles.empty()) onAsyncLoadImageCallback(nullptr);
    for (const std::string& file : m_currentResult->imageFiles) {
        service<TextureCache>().loadImageAsync(
            file, [this](Texture* texture) { onAsyncLoadImageCallback(texture); },
            [this] { onAsyncLoadImageCallback(nullptr); });
    }
}

void QFLayerJsonPreload::onAsyncLoadImageCallback(Texture* texture) {
    if (texture) m_currentResult->textures.emplace_back(texture);
    // Failed pictures count as well, so the batch always reaches its end: of three pictures, the
    // third answer schedules it, whatever the answers were.
    if (++m_loadedImageCount < m_currentResult->imageFiles.size()) return;
    // The end is put off because a picture may answer at once, while startImageBatch() is still
    // looping over the list that the end of the batch moves away.
    service<Scheduler>().scheduleOnce(this, kBatchEndKey, 0, [this] { onAsyncLoadImageAllCompleted(); });
}

void QFLayerJsonPreload::onAsyncLoadImageAllCompleted() {
    Result result = std::move(m_currentResult);
    if (result->skeletonFiles.empty()) return doCallback(std::move(result));
    result->stage = Stage::LoadSkeletons;
    queue(std::move(result));
}

void QFLayerJsonPreload::doCallback(Result result) {
    const PreloadInfo& task = result->owner;
    if (task.callback) task.callback(task.fileName, task.userData);
    service<Events>().post(kPreloadCompleteEvent, task.userData);
}

}  // namespace glim
