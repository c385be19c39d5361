/*
 * Forwards scores and achievements to the games service it was given, signing in on construction
 * and again before a call if needed. Achievements are only ever reported as complete.
 */
#include "core/service/MobileLeaderboardManager.h"

namespace Torv {

MobileLeaderboardManager::MobileLeaderboardManager(IGamesService& service) : m_service(service) {
    Authenticate();
}

void MobileLeaderboardManager::Authenticate() {
    // The name is copied and `this` is not captured, because the answer may come after this call
    // has returned.
    m_service.Authenticate([name = std::string(m_service.Name())](bool success) {
        if (success)
            Log::Info("{}: サインインに成功しました", name);
    });
}

void MobileLeaderboardManager::ShowLeaderboard(std::string_view) {
    SignedInService().ShowLeaderboardUI();
}

void MobileLeaderboardManager::UpdateScore(std::int64_t score, std::string_view leaderBoardId) {
    SignedInService().ReportScore(score, leaderBoardId, [id = std::string(leaderBoardId)](bool success) {
        Log::Info("{} : ReportStatus = {}", id, success ? "True" : "False");
    });
}

void MobileLeaderboardManager::SetAchievementIntValue(std::string_view key, int newValue, int targetValue) {
    // Falling short reports nothing: with a target of 5, a value of 4 is ignored and 5 opens it.
    if (newValue >= targetValue)
        OpenAchievement(key);
}

void MobileLeaderboardManager::OpenAchievement(std::string_view key) {
    SignedInService().ReportProgress(key, 100);
}

void MobileLeaderboardManager::AchivementDebug() {
    OpenAchievement(Achievements::All[m_achivementDebugCnt]);
    // Wraps to the first achievement after the last, so the index stays valid.
    m_achivementDebugCnt = (m_achivementDebugCnt + 1) % Achievements::All.size();
}

IGamesService& MobileLeaderboardManager::SignedInService() {
    // The answer may come later, so the service returned may still be signing in.
    if (!m_service.IsAuthenticated())
        Authenticate();
    return m_service;
}

} // namespace Torv
