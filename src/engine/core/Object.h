#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace glim {

/// The base of everything that is shared through `Ref` and watched through `Weak`.
///
/// An object starts with one reference, its creator's, so one that is held by value is never deleted by a handle.
/// Strong handles may be copied on any thread; weak handles and the release pool belong to the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int getReferenceCount() const { return m_references.load(std::memory_order_acquire); }

    /// While this is true the object's timers wait and its listeners hear nothing.
    virtual bool isSuspended() const { return false; }

    /// How many objects exist in the process.
    static int liveCount();

private:
    template <class>
    friend class Ref;
    friend class WeakBase;
    friend struct Factory;

    /// Outlives the object for as long as a weak handle looks at it.
    struct Lifeline {
        Object* object;
        int holders;
    };

    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    void cutLifeline() const;

    mutable std::atomic<int> m_references{1};
    mutable Lifeline* m_lifeline = nullptr;
};

/// A strong handle. `T` may be incomplete wherever the handle is only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) { hold(); }
    Ref(const Ref& other) : m_object(other.m_object) { hold(); }
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return static_cast<T*>(const_cast<Object*>(m_object)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { *this = nullptr; }

private:
    void hold() const {
        if (m_object) m_object->retain();
    }

    const Object* m_object = nullptr;
};

/// The part of `Weak` that does not depend on its type.
class WeakBase {
public:
    WeakBase() = default;
    WeakBase(const WeakBase& other);
    WeakBase(WeakBase&& other) noexcept : m_lifeline(std::exchange(other.m_lifeline, nullptr)) {}
    ~WeakBase();

    WeakBase& operator=(WeakBase other) noexcept {
        std::swap(m_lifeline, other.m_lifeline);
        return *this;
    }

    explicit operator bool() const { return object() != nullptr; }
    /// True when the handle once named an object that is now gone.
    bool expired() const { return m_lifeline && !m_lifeline->object; }
    void reset() { *this = WeakBase(); }

protected:
    explicit WeakBase(const Object* object);
    Object* object() const { return m_lifeline ? m_lifeline->object : nullptr; }

private:
    Object::Lifeline* m_lifeline = nullptr;
};

/// A handle that does not own its object and gives null once the object is gone.
template <class T>
class Weak : public WeakBase {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : WeakBase(object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& strong) : WeakBase(strong.get()) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    Ref<T> lock() const { return get(); }
};

/// Keeps `object` alive until the end of the frame.
void keepForFrame(Ref<Object> object);
/// Lets go of everything that was kept for the frame. The engine calls this after each step.
void drainReleasePool();

/// Builds objects for `make`, `makeRef` and `makeWithInit`. A class with a private constructor or `init` befriends it.
struct Factory {
    template <class T, class... Args>
    static Ref<T> construct(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        Ref<T> handle(object);
        static_cast<Object*>(object)->m_references.fetch_sub(1, std::memory_order_relaxed);
        return handle;
    }

    template <class T, class... Args>
    static bool initialise(T& object, Args&&... args) {
        return object.init(std::forward<Args>(args)...);
    }
};

/// A new object that only the returned handle owns. Safe on any thread.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Factory::construct<T>(std::forward<Args>(args)...);
}

/// A new object that lives until the end of the frame unless something takes hold of it.
template <class T, class... Args>
T* make(Args&&... args) {
    Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    keepForFrame(object);
    return object.get();
}

/// Like `make`, but default-constructs and hands the arguments to `init`; null when that fails.
template <class T, class... Args>
T* makeWithInit(Args&&... args) {
    T* object = make<T>();
    return Factory::initialise(*object, std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace glim
