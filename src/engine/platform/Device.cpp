/*
 * Answers from SDL when there is a window and from fixed values when there is none. The language
 * is asked for once, at construction, and kept until it is overwritten, while the screen size is
 * asked for on each call. Links end in a stream that listeners can watch; vibration and reviews go
 * to services that can be replaced.
 */
#include "engine/platform/Device.h"

#include "engine/scene/Transform.h"

#include <SDL.h>

namespace Torv {
namespace {

class NoReviewService : public IReviewService {
public:
    Task<std::optional<ReviewInfo>> RequestReviewFlow() override { co_return std::nullopt; }
    Task<> LaunchReviewFlow(ReviewInfo) override { return {}; }
};

SystemLanguage PreferredLanguage() {
    // SDL hands over one allocation whose last entry has a null language, so an empty list shows
    // as a null in the first entry.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return SystemLanguage::Other;
    return ToSystemLanguage(locale->language, locale->country ? locale->country : "");
}

} // namespace

SystemLanguage ToSystemLanguage(std::string_view language, std::string_view region) {
    if (language == "zh") {
        // "zh" with "HK" or "Hant" gives traditional; with "CN" or no region it gives simplified.
        const bool isTraditional = region == "TW" || region == "HK" || region == "MO" || region.starts_with("Hant");
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    return language == "ja"   ? SystemLanguage::Japanese
           : language == "en" ? SystemLanguage::English
                              : SystemLanguage::Other;
}

Device::Device(SDL_Window* window)
    : m_window(window), m_language(window ? PreferredLanguage() : SystemLanguage::English),
      m_review(std::make_unique<NoReviewService>()) {}

Vec2Int Device::ScreenResolution() const {
    SDL_DisplayMode mode;
    if (m_window && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0)
        return {mode.w, mode.h};
    return {static_cast<int>(k_canvasWidth), static_cast<int>(k_canvasHeight)};
}

void Device::OpenLink(const std::string& url) {
    // Without a window the address still reaches the listeners; when SDL fails to open it, they
    // hear nothing.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning("\"{}\" is not a web address", url);
    else if (m_window && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open \"{}\": {}", url, SDL_GetError());
    else
        m_linkOpened.OnNext(url);
}

void Device::PlayHaptic(HapticPreset preset) {
    if (HapticsEnabled && m_haptics)
        m_haptics->Play(preset);
}

} // namespace Torv
