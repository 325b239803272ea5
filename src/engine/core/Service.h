#pragma once

namespace glim {

namespace detail {

template <class T>
inline T* g_service = nullptr;

void atServiceShutdown(void (*destroy)());

}  // namespace detail

/// The one `T` of this run: made on first use, and destroyed, latest first, when the engine ends.
/// A worker thread may only use a service that the main thread has already made.
template <class T>
T& service() {
    if (!detail::g_service<T>) [[unlikely]] {
        detail::g_service<T> = new T();
        detail::atServiceShutdown([] {
            delete detail::g_service<T>;
            detail::g_service<T> = nullptr;
        });
    }
    return *detail::g_service<T>;
}

/// The service if it exists. For destructors, which must not bring one back to life.
template <class T>
T* existingService() {
    return detail::g_service<T>;
}

/// Destroys every service and drains the release pool.
void shutDownServices();

}  // namespace glim
