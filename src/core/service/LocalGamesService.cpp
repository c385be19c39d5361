/*
 * Keeps scores and achievements in memory and writes them all to one save root after each accepted
 * change. Signing in reads that root once, and reports are refused until then, so loading cannot
 * overwrite new results. Every score list is kept sorted and cut to its limit, both on load and on
 * report.
 */
#include "core/service/LocalGamesService.h"

#include "core/common/IEnumerableExtensions.h"
#include "core/save/SaveReaderExtensions.h"
#include "core/service/GamesServiceIds.h"
#include "engine/storage/JsonRecord.h"

namespace Torv {
namespace {

constexpr std::string_view k_root = "GamesService";
// Shares the root with the leaderboard identifiers, which are keys of their own, so no leaderboard
// may have this name.
constexpr std::string_view k_achievementsKey = "Achievements";

// Sorting must come before the cut, or the newest score would be dropped instead of the lowest.
// Shorter lists keep their length.
void KeepBest(std::vector<std::int64_t>& scores) {
    std::ranges::sort(scores, std::greater());
    scores.resize(std::min(scores.size(), LocalGamesService::ScoresPerLeaderboard));
}

} // namespace

void LocalGamesService::Authenticate(Answer answer) {
    // The exchange sets the flag and gives its old value, so only the first call loads; later ones
    // just answer.
    if (!std::exchange(m_isAuthenticated, true))
        Load();
    answer(true);
}

void LocalGamesService::ReportScore(std::int64_t score, std::string_view leaderboardID, Answer answer) {
    if (!m_isAuthenticated || !Core::Contains(Leaderboards::All, leaderboardID)) {
        answer(false);
        return;
    }
    auto& scores = m_scores[std::string(leaderboardID)];
    scores.push_back(score);
    KeepBest(scores);
    // The answer tells whether the file was written, not whether the score made the list. An
    // eleventh score below the other ten is cut and can still answer true.
    answer(Save());
}

void LocalGamesService::ReportProgress(std::string_view achievementID, double percent) {
    // Progress below 100 percent is not stored. An achievement already unlocked returns early,
    // which avoids a duplicate and a needless write.
    if (!m_isAuthenticated || percent < 100 || !Core::Contains(Achievements::All, achievementID) ||
        IsUnlocked(achievementID))
        return;
    m_achievements.emplace_back(achievementID);
    Save();
}

std::vector<std::int64_t> LocalGamesService::Scores(std::string_view leaderboardID) const {
    // Uses find, as operator[] would add an entry and cannot be called on a const map.
    const auto found = m_scores.find(leaderboardID);
    return found != m_scores.end() ? found->second : std::vector<std::int64_t>();
}

bool LocalGamesService::IsUnlocked(std::string_view achievementID) const {
    return Core::Contains(m_achievements, achievementID);
}

void LocalGamesService::Load() {
    if (!m_store.Exists(k_root))
        return;
    try {
        const SaveReader reader = m_store.CreateReader(k_root);
        m_achievements = Core::SafeReadValue(reader, k_achievementsKey, std::vector<std::string>());
        for (const std::string_view id : Leaderboards::All) {
            auto& scores = m_scores[std::string(id)];
            scores = Core::SafeReadValue(reader, id, std::vector<std::int64_t>());
            // The file's order and length are not relied upon, so the lists are brought into shape
            // again.
            KeepBest(scores);
        }
    } catch (const DataError& error) {
        // Values read before the failure stay in memory.
        m_store.SetAside(k_root, error.what());
    }
}

bool LocalGamesService::Save() {
    try {
        SaveWriter writer = m_store.CreateWriter(k_root);
        writer.Write(k_achievementsKey, m_achievements);
        // Writes the lists in memory, including empty ones that Load created.
        for (const auto& [id, scores] : m_scores)
            writer.Write(id, scores);
        writer.Commit();
        return true;
    } catch (const std::system_error& error) {
        // The folder refuses the file: full or read-only. Play goes on, with the scores in memory.
        Log::Warning("Cannot save the leaderboards and achievements: {}", error.what());
        return false;
    } catch (const std::exception& error) {
        Log::Error("Cannot save the leaderboards and achievements: {}", error.what());
        return false;
    }
}

} // namespace Torv
