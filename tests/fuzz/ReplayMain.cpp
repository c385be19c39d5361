// Runs a fuzz target over every input kept in a folder: the inputs that once found a fault, and the seeds.
//
//   torv-fuzz-replay TARGET FOLDER

#include "targets/Targets.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: torv-fuzz-replay TARGET FOLDER\n");
        return 2;
    }
    const auto target = std::ranges::find(Torv::Fuzz::k_targets, std::string_view(argv[1]), &Torv::Fuzz::Target::name);
    if (target == std::end(Torv::Fuzz::k_targets)) {
        fmt::print(stderr, "torv-fuzz-replay: there is no target {}\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
        inputs.push_back(entry.path());
    // A directory iterator gives its entries in no fixed order; sorting makes each replay run and
    // print them in the same sequence.
    std::ranges::sort(inputs);
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        fmt::print("{}\n", input.filename().string());
        // A fault ends the process inside run, so the name must be out before it. The last name
        // printed is then the input that broke.
        std::fflush(stdout);
        target->run(bytes.data(), bytes.size());
    }
    fmt::print("{} inputs of {} ran without a fault\n", inputs.size(), target->name);
    // An empty folder fails with 1, so a check pointed at the wrong place does not pass for having
    // run nothing.
    return inputs.empty() ? 1 : 0;
}
