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
    /// Switches the language while the screen is shown, logs as an error every text that stays in the old one, and
    /// switches back.
    void CheckLanguageSwitch(const std::filesystem::path& file);

    std::filesystem::path m_folder;
};

/// A walk through some screens. Defining one, as a static object, adds it to the gallery.
struct Tour {
    Tour(std::string name, std::function<void(Gallery&)> walk) { All().emplace(std::move(name), std::move(walk)); }

    static std::map<std::string, std::function<void(Gallery&)>>& All();
};

} // namespace Torv
