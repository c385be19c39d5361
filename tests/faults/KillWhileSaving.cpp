// Saves in one process and kills it with SIGKILL at a random moment; a fresh process then loads the saves, which must
// hold exactly the content of the last save that finished or of the one that was under way, and nothing else.
//
//   torv-kill-saves [--kills N] [--seed S] [--max-delay MICROSECONDS]
//
// The parent runs the other two roles as fresh processes of this program: "--write FOLDER" saves generation after
// generation and announces each one before it starts it, and "--check FOLDER FIRST LAST" launches on the saves and
// accepts any generation from FIRST to LAST.

#include "core/save/UserData.h"
#include "engine/runtime/TempFolder.h"
#include "engine/storage/JsonRecord.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fmt/format.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Torv {
namespace {

using App::UserData;

constexpr std::string_view k_password = "KillWhileSaving";
constexpr std::array<std::string_view, 2> k_roots{"UserData", "RecordHistory"};

/// The save content of a generation: its number in the statistics, and a history whose length and entries follow it,
/// so that the files grow and shrink from one generation to the next.
void Fill(UserData& user, int generation) {
    user.IsFirstPlay = generation % 2 == 0;
    user.StatisticsData.maxWinStreak = generation;
    user.StatisticsData.maxRoundReward = BigInteger(generation) << (generation % 300);
    user.HistoryDataList.clear();
    for (int i = 0; i < 5 + generation % 45; ++i) {
        auto& entry = user.HistoryDataList.emplace_back();
        entry.townID = "OfficeTown";
        entry.levelID = fmt::format("Level{}", 1 + i % 5);
        entry.totalMoney = BigInteger(generation + i) << (i * 7);
        entry.getResources = {generation, i, 3};
        entry.itemList.assign(static_cast<std::size_t>(i % 6), "Passport");
        entry.timeStamp = fmt::format("{:014}", generation * 100 + i);
    }
}

void Save(UserData& user) {
    user.SaveUserData();
    user.SaveRecordHistory();
}

/// The decrypted text of a root, or nothing when the file cannot be decoded.
std::optional<std::string> Decoded(UserData& user, std::string_view root) {
    try {
        static const SaveCodec codec(k_password);
        return ParseJsonObject(codec.Decode(ReadFile(user.Store().PathOf(root))), root).dump();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

int Write(const std::filesystem::path& folder) {
    UserData user(folder, k_password);
    user.LoadUserData();
    user.LoadRecordHistory();
    for (int generation = user.StatisticsData.maxWinStreak + 1;; ++generation) {
        Fill(user, generation);
        // Announced before the save begins: once the parent has read it, the previous generation is on disk.
        fmt::print("{}\n", generation);
        std::fflush(stdout);
        Save(user);
    }
}

/// The generation of `candidates` whose save the root holds exactly, or nothing.
std::optional<int> MatchingGeneration(UserData& user, std::string_view root, std::initializer_list<int> candidates) {
    const auto found = Decoded(user, root);
    for (const int generation : candidates) {
        TempFolder scratch;
        UserData expected(scratch.Path(), k_password);
        Fill(expected, generation);
        Save(expected);
        if (found && Decoded(expected, root) == found)
            return generation;
    }
    return std::nullopt;
}

/// Exit code 0 when each root holds exactly its old generation or the latest one; prints the two generations found.
int Check(const std::filesystem::path& folder, int oldUser, int oldHistory, int latest) {
    std::size_t errors = 0;
    const Subscription countErrors = Log::Redirect([&](Log::Level level, const std::string& message) {
        if (level == Log::Level::Error) {
            ++errors;
            fmt::print(stderr, "{}\n", message);
        }
    });
    // The next launch, which must set nothing aside.
    UserData user(folder, k_password);
    user.LoadUserData();
    user.LoadRecordHistory();
    if (errors > 0)
        return 1;

    const auto userGeneration = MatchingGeneration(user, "UserData", {oldUser, latest});
    const auto historyGeneration = MatchingGeneration(user, "RecordHistory", {oldHistory, latest});
    if (!userGeneration || !historyGeneration || *historyGeneration > *userGeneration) {
        fmt::print(stderr,
                   "the user data is not exactly generation {} or {}, or the history not {} or {} and no newer\n",
                   oldUser, latest, oldHistory, latest);
        return 1;
    }
    fmt::print("{} {}\n", *userGeneration, *historyGeneration);
    return 0;
}

/// Runs this program with `arguments`; its standard output comes through the returned descriptor.
pid_t Spawn(const std::vector<std::string>& arguments, int& output) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::vector<char*> argv;
        static std::string self = std::filesystem::read_symlink("/proc/self/exe");
        argv.push_back(self.data());
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(self.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    output = pipeEnds[0];
    return child;
}

/// Reads whole lines that have arrived; blocks for the first one when `wait` is set. False at the end of the output.
bool ReadLines(int descriptor, std::string& pending, std::vector<std::string>& lines, bool wait) {
    for (;;) {
        if (!wait) {
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(descriptor, &ready);
            timeval none{};
            if (::select(descriptor + 1, &ready, nullptr, nullptr, &none) <= 0)
                return true;
        }
        char buffer[4096];
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines.push_back(pending.substr(0, end));
        if (wait && !lines.empty())
            wait = false;
    }
}

int Parent(int kills, std::uint32_t seed, int maxDelayMicroseconds) {
    TempFolder folder;
    {
        UserData user(folder.Path(), k_password);
        Fill(user, 0);
        Save(user);
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayMicroseconds);
    // The generations that the last launch found, and how often each file was found old or new.
    int user = 0, history = 0;
    int onOld = 0, onNew = 0, midWrite = 0, saved = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int output = -1;
        const pid_t writer = Spawn({"--write", folder.Path().string()}, output);
        std::string pending;
        std::vector<std::string> lines;
        // The first announcement: the writer has loaded and is about to save.
        ReadLines(output, pending, lines, true);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        while (ReadLines(output, pending, lines, true)) {
        }
        ::close(output);
        if (lines.empty()) {
            fmt::print(stderr, "kill {}: the writer announced nothing\n", kill);
            return 1;
        }
        const int first = std::stoi(lines.front());
        const int last = std::stoi(lines.back());
        saved += last - first;
        for (const auto root : k_roots)
            midWrite += std::filesystem::exists(folder.Path() / "Product/Saves" / fmt::format("{}.json.tmp", root));

        // Each announcement after the first says that the save before it finished, both files.
        const int oldHistory = last > first ? last - 1 : history;
        int checkOutput = -1;
        const pid_t checker = Spawn({"--check", folder.Path().string(), std::to_string(last - 1),
                                     std::to_string(oldHistory), std::to_string(last)},
                                    checkOutput);
        std::vector<std::string> found;
        std::string rest;
        while (ReadLines(checkOutput, rest, found, true)) {
        }
        ::close(checkOutput);
        ::waitpid(checker, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || found.empty()) {
            fmt::print(stderr, "kill {} (seed {}): the next launch found a broken save\n", kill, seed);
            return 1;
        }
        std::istringstream(found.back()) >> user >> history;
        onNew += (user == last) + (history == last);
        onOld += (user != last) + (history != last);
    }
    fmt::print("{} kills: of the {} files, the next launch found {} with the save that was under way and {} with "
               "the one before; {} temporary files were left mid-write; {} saves of both files finished in all\n",
               kills, 2 * kills, onNew, onOld, midWrite, saved);
    return 0;
}

} // namespace
} // namespace Torv

int main(int argc, char** argv) {
    Torv::Log::SetConsoleLevel(Torv::Log::Level::Warning);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.size() == 2 && arguments[0] == "--write")
            return Torv::Write(arguments[1]);
        if (arguments.size() == 5 && arguments[0] == "--check")
            return Torv::Check(arguments[1], std::stoi(arguments[2]), std::stoi(arguments[3]), std::stoi(arguments[4]));
        int kills = 200, maxDelay = 20000;
        std::uint32_t seed = 1;
        for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
            if (arguments[i] == "--kills")
                kills = std::stoi(arguments[i + 1]);
            else if (arguments[i] == "--seed")
                seed = static_cast<std::uint32_t>(std::stoul(arguments[i + 1]));
            else if (arguments[i] == "--max-delay")
                maxDelay = std::stoi(arguments[i + 1]);
            else
                throw std::invalid_argument("unknown option " + arguments[i]);
        }
        return Torv::Parent(kills, seed, maxDelay);
    } catch (const std::exception& error) {
        fmt::print(stderr, "torv-kill-saves: {}\n", error.what());
        return 2;
    }
}
