#include "support/Allocations.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GLIMMERDALE_SANITIZER_ALLOCATES
#endif

namespace {

thread_local std::int64_t t_allocations = 0;

}  // namespace

#ifdef GLIMMERDALE_SANITIZER_ALLOCATES

// A sanitizer must keep its own `new`, but tells of each allocation through this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++t_allocations;
}

#else

void* operator new(std::size_t size) {
    ++t_allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#endif

std::int64_t glim::allocationCount() {
    return t_allocations;
}
