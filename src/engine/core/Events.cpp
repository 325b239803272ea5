/*
 * Keeps listeners in one shared list that add rebuilds, remove only marks and post copies from, so
 * callbacks may change the list while an event is being delivered.
 */
#include "engine/core/Events.h"

namespace glim {

ListenerId Events::listen(Object* owner, std::string_view name, Callback callback) {
    return add(owner, name, [callback = std::move(callback)](const std::any&) { callback(); });
}

ListenerId Events::add(Object* owner, std::string_view name, std::function<void(const std::any&)> callback) {
    // Each add sweeps out removed listeners and those whose owner is gone. The old list lives to
    // the end of the call, so their callbacks are destroyed after the new one is complete.
    const auto previous = std::exchange(m_listeners, {});
    for (const auto& listener : previous) {
        if (!listener->removed && !listener->owner.expired()) m_listeners.push_back(listener);
    }
    m_listeners.push_back(
        std::make_shared<Listener>(Listener{++m_lastId, owner, std::string(name), std::move(callback)}));
    return m_lastId;
}

void Events::remove(ListenerId id) {
    for (const auto& listener : m_listeners) {
        if (listener->id == id) listener->removed = true;
    }
}

void Events::post(std::string_view name, const std::any& payload) {
    std::vector<std::shared_ptr<Listener>> audience;
    for (const auto& listener : m_listeners) {
        if (listener->name == name) audience.push_back(listener);
    }
    for (const auto& listener : audience) {
        // The reference keeps the owner alive through its own callback. The checks wait until each
        // listener's turn because an earlier callback may have changed the answer.
        const Ref<Object> owner = listener->owner.lock();
        if (listener->removed || listener->owner.expired() || (owner && owner->isSuspended())) continue;
        listener->callback(payload);
    }
}

}  // namespace glim
