/*
 * Runs picture decoding on worker threads: a request queues a path, and finished images are
 * collected in the order of the requests.
 */
#include "engine/graphics/ImageLoader.h"

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

constexpr int kThreadCount = 3;

}  // namespace

ImageLoader::ImageLoader()
    : m_workers(kThreadCount, [](Job& job) {
          // A file that fails still yields an empty image, which keeps its place in the order.
          // Premultiplying follows the worker's own counter, not the requester's.
          job.result = Image::decode(service<FileSystem>().read(job.path).value_or("")).value_or(Image());
      }) {}

void ImageLoader::request(std::string path) {
    m_workers.give({std::move(path), Image()});
}

std::optional<Image> ImageLoader::takeResult() {
    std::optional<Job> job = m_workers.takeFinished();
    if (!job) return std::nullopt;
    return std::move(job->result);
}

}  // namespace glim
