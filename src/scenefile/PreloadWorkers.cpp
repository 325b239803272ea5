/*
 * Runs each job's `work` on one of two threads.
 */
#include "scenefile/PreloadWorkers.h"

namespace glim {
namespace {

constexpr int kThreadCount = 2;

}  // namespace

PreloadWorkers::PreloadWorkers() : m_workers(kThreadCount, [](Job& job) { job->work(); }) {}

}  // namespace glim
