#pragma once

#include "core/service/IGamesService.h"
#include "engine/runtime/Stream.h"
#include "engine/storage/SaveStore.h"

#include <map>
#include <vector>

namespace Torv {

/// The games service on this device alone, in a save file of its own that signing in reads.
/// Identifiers that it does not know, the empty one among them, are ignored.
class LocalGamesService final : public IGamesService {
public:
    static constexpr std::size_t ScoresPerLeaderboard = 10;

    explicit LocalGamesService(SaveStore& store) : m_store(store) {}

    std::string_view Name() const override { return "Local games service"; }
    bool IsAuthenticated() const override { return m_isAuthenticated; }
    void Authenticate(Answer answer) override;
    void ReportScore(std::int64_t score, std::string_view leaderboardID, Answer answer) override;
    void ReportProgress(std::string_view achievementID, double percent) override;
    void ShowLeaderboardUI() override { m_onShowLeaderboard.OnNext({}); }

    /// Best first.
    std::vector<std::int64_t> Scores(std::string_view leaderboardID) const;
    bool IsUnlocked(std::string_view achievementID) const;
    /// The leaderboard screen listens here.
    Stream<Unit> OnShowLeaderboard() { return m_onShowLeaderboard.AsStream(); }

private:
    void Load();
    bool Save();

    SaveStore& m_store;
    bool m_isAuthenticated = false;
    std::map<std::string, std::vector<std::int64_t>, std::less<>> m_scores;
    std::vector<std::string> m_achievements;
    Subject<Unit> m_onShowLeaderboard;
};

} // namespace Torv
