// One fuzz target as a libFuzzer program; TORV_FUZZ_TARGET names it.

#include "targets/Targets.h"

#include <algorithm>

namespace {

const Torv::Fuzz::Run k_run =
    std::ranges::find(Torv::Fuzz::k_targets, std::string_view(TORV_FUZZ_TARGET), &Torv::Fuzz::Target::name)->run;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    k_run(data, size);
    return 0;
}
