#pragma once

#include <functional>
#include <utility>

namespace glim {

using Callback = std::function<void()>;

/// Calls a stored callable, if there is one, through a copy: the call may replace it or destroy its holder.
template <class Signature, class... Args>
void notify(const std::function<Signature>& stored, Args&&... args) {
    if (stored) std::function<Signature>{stored}(std::forward<Args>(args)...);
}

}  // namespace glim
