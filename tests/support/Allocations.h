#pragma once

#include <cstdint>

namespace glim {

/// How often the calling thread has used `new`. A program that calls this gets the counting `new` with it.
std::int64_t allocationCount();

}  // namespace glim
