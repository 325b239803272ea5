#include "engine/core/Object.h"

#include <vector>

namespace glim {
namespace {

std::atomic<int> g_liveObjects{0};
std::vector<Ref<Object>> g_releasePool;

}  // namespace

Object::Object() {
    g_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    cutLifeline();
    g_liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

int Object::liveCount() {
    return g_liveObjects.load(std::memory_order_relaxed);
}

void Object::release() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Weak handles go null before any destructor runs, and a handle taken during one cannot delete twice.
    cutLifeline();
    m_references.store(1, std::memory_order_relaxed);
    delete this;
}

void Object::cutLifeline() const {
    if (!m_lifeline) return;
    m_lifeline->object = nullptr;
    if (--m_lifeline->holders == 0) delete m_lifeline;
    m_lifeline = nullptr;
}

WeakBase::WeakBase(const Object* object) {
    if (!object) return;
    if (!object->m_lifeline) {
        // The object itself is the first holder.
        const Object::Lifeline fresh{const_cast<Object*>(object), 1};
        object->m_lifeline = new Object::Lifeline(fresh);
    }
    m_lifeline = object->m_lifeline;
    ++m_lifeline->holders;
}

WeakBase::WeakBase(const WeakBase& other) : m_lifeline(other.m_lifeline) {
    if (m_lifeline) ++m_lifeline->holders;
}

WeakBase::~WeakBase() {
    if (m_lifeline && --m_lifeline->holders == 0) delete m_lifeline;
}

void keepForFrame(Ref<Object> object) {
    g_releasePool.push_back(std::move(object));
}

void drainReleasePool() {
    // A destructor may add to the pool, so each object leaves the list before it is let go.
    while (!g_releasePool.empty()) {
        const Ref<Object> last = std::move(g_releasePool.back());
        g_releasePool.pop_back();
    }
}

}  // namespace glim
