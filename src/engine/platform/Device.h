#pragma once

#include "engine/runtime/Geometry.h"
#include "engine/runtime/Stream.h"

#include <string>

struct SDL_Window;

namespace Torv {

enum class SystemLanguage { Japanese, English, ChineseSimplified, ChineseTraditional, Other };

/// From a language code and a country or script, such as "zh" and "TW".
SystemLanguage ToSystemLanguage(std::string_view language, std::string_view region);

enum class HapticPreset { Selection, SoftImpact, LightImpact, MediumImpact, HeavyImpact };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

struct ReviewInfo {
    std::string token;
};

/// The store's request for a review: ask first, then launch with the answer.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    /// Absent when the store refuses, or there is none.
    virtual Task<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};

/// The machine the game runs on. A desktop has no motor and no store, so those services end quietly.
/// Without a window it is an English device with a screen of the canvas's size, and opens no browser.
class Device {
public:
    explicit Device(SDL_Window* window);

    SystemLanguage Language() const { return m_language; }
    void SetLanguage(SystemLanguage language) { m_language = language; }
    Vec2Int ScreenResolution() const;

    /// Opens a web address in the browser. Anything else is refused with a warning.
    void OpenLink(const std::string& url);
    Stream<std::string> OnLinkOpened() const { return m_linkOpened; }

    bool HapticsEnabled = true;
    /// A desktop has nothing that vibrates, unless `SetHaptics` gives it something.
    bool CanVibrate() const { return m_haptics != nullptr; }
    /// Plays nothing while `HapticsEnabled` is off.
    void PlayHaptic(HapticPreset preset);
    void SetHaptics(std::unique_ptr<IHaptics> haptics) { m_haptics = std::move(haptics); }

    IReviewService& Review() { return *m_review; }
    void SetReview(std::unique_ptr<IReviewService> review) { m_review = std::move(review); }

private:
    SDL_Window* m_window;
    SystemLanguage m_language;
    std::unique_ptr<IHaptics> m_haptics;
    std::unique_ptr<IReviewService> m_review;
    Subject<std::string> m_linkOpened;
};

} // namespace Torv
