#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace glim {

/// Names a listener; 0 names none.
using ListenerId = int;

/// Named custom events, delivered at once and in the order of listening, as `service<Events>()`.
///
/// A listener is deaf while its owner is suspended and ends with it; one without an owner lasts until it is removed.
class Events {
public:
    /// Hears the event whatever it carries.
    ListenerId listen(Object* owner, std::string_view name, Callback callback);

    /// Hears the event only when it carries a `Payload`.
    template <class Payload>
    ListenerId listenFor(Object* owner, std::string_view name, std::function<void(const Payload&)> callback) {
        return add(owner, name, [callback = std::move(callback)](const std::any& payload) {
            if (const auto* typed = std::any_cast<Payload>(&payload)) callback(*typed);
        });
    }

    void remove(ListenerId id);
    /// A listener added during the call does not hear it; one removed during the call no longer does.
    void post(std::string_view name, const std::any& payload = {});

private:
    struct Listener {
        ListenerId id;
        Weak<Object> owner;
        std::string name;
        std::function<void(const std::any&)> callback;
        bool removed = false;
    };

    ListenerId add(Object* owner, std::string_view name, std::function<void(const std::any&)> callback);

    std::vector<std::shared_ptr<Listener>> m_listeners;
    ListenerId m_lastId = 0;
};

}  // namespace glim
