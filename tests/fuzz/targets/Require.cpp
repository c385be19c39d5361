/*
 * Turns a false condition into an abort, so a fuzzer sees it as a crash.
 */
#include "targets/Targets.h"

#include <cstdio>
#include <cstdlib>

namespace Torv::Fuzz {

void Require(bool condition, std::string_view promise) {
    if (condition)
        return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

} // namespace Torv::Fuzz
