// The libFuzzer entry of one harness, chosen when the fuzzer is built.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/Harness.h"

#ifndef FUZZ_HARNESS
#error "FUZZ_HARNESS names the harness this fuzzer runs"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up once, at the first input, and kept for later ones. An unknown name aborts here,
    // before any input is run.
    static const fuzz::Harness* harness = [] {
        const fuzz::Harness* found = fuzz::FindHarness(FUZZ_HARNESS);
        if (!found) {
            std::fprintf(stderr, "no harness named %s\n", FUZZ_HARNESS);
            std::abort();
        }
        return found;
    }();
    // The view covers the input bytes in place, with no terminating zero added.
    harness->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
