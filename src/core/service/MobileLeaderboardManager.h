#pragma once

#include "core/common/SingletonComponent.h"
#include "core/service/GamesServiceIds.h"
#include "core/service/IGamesService.h"

namespace Torv {

/// The game's only contact with the games service. Every call asks for a sign-in when needed and waits for nothing.
class MobileLeaderboardManager : public Core::SingletonComponent<MobileLeaderboardManager> {
public:
    /// Signs in at once. The service must outlive the manager.
    explicit MobileLeaderboardManager(IGamesService& service);

    void Authenticate();
    /// Opens the screen of all leaderboards, whatever the ID.
    void ShowLeaderboard(std::string_view leaderBoardID);
    void UpdateScore(std::int64_t score, std::string_view leaderBoardId);
    /// Unlocks when the target is reached; partial progress is not reported.
    void SetAchievementIntValue(std::string_view key, int newValue, int targetValue);
    void OpenAchievement(std::string_view key);
    /// Unlocks the next achievement in turn.
    void AchivementDebug();

private:
    IGamesService& SignedInService();

    IGamesService& m_service;
    std::size_t m_achivementDebugCnt = 0;
};

} // namespace Torv
