#pragma once

#include "engine/text/Localization.h"
#include "support/GameSession.h"

namespace Torv {

/// A fresh game in one locale, whose screens are written to a folder.
class Gallery : public Testing::GameSession {
public:
    Gallery(const std::filesystem::path& folder, Locale locale);

    /// Writes the screen as it stands, and logs as an error whatever a reader would find wrong with its texts.
    void Shoot(const std::string& screen);

private:
    std::filesystem::path m_folder;
};

/// Each shown label drawn over a part of another, unless a window or a dimmer between them hides the lower one
/// there: "upper covers lower", by their paths.
std::vector<std::string> FindCoveredLabels(const SceneManager& scenes);

/// A walk through some screens. Defining one, as a static object, adds it to the gallery.
struct Tour {
    Tour(std::string name, std::function<void(Gallery&)> walk) { All().emplace(std::move(name), std::move(walk)); }

    static std::map<std::string, std::function<void(Gallery&)>>& All();
};

} // namespace Torv
