// The libFuzzer program; scripts/fuzz builds and runs it. GLIMMERDALE_READER names the reader.
#include <cstdlib>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // Never destroyed: the fuzzer ends the process without unwinding.
    static auto* const readers = new glim::Readers;
    const char* reader = std::getenv("GLIMMERDALE_READER");
    if (!reader || !readers->feed(reader, {bytes, size})) std::abort();
    return 0;
}
