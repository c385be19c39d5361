#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Torv {

/// Keeps leaderboards and achievements. No call throws; an answer may come at once or later.
class IGamesService {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~IGamesService() = default;
    virtual std::string_view Name() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Answer answer) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardID, Answer answer) = 0;
    /// 100 percent unlocks the achievement.
    virtual void ReportProgress(std::string_view achievementID, double percent) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

} // namespace Torv
