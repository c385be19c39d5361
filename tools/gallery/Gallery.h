#pragma once

#include "engine/text/Localization.h"
#include "support/GameSession.h"

#include <map>
#include <set>

namespace Torv {

/// A picture of the README: a screen of a tour, in English.
struct ReadmePicture {
    const char* tour;
    const char* screen;
    /// In the README's folder, without ".png".
    const char* file;
};

inline constexpr ReadmePicture k_readmePictures[] = {
    {"title", "title", "title"},
    {"ingame", "ingame-late", "run"},
    {"panels", "draw", "draw"},
    {"panels", "shop", "shop"},
};

/// A fresh game in one locale, whose screens are written to a folder: each into `<folder>/<locale>/`, or only those
/// named in `files`, each into `<folder>` under its file's name.
class Gallery : public Testing::GameSession {
public:
    Gallery(const std::filesystem::path& folder, Locale locale, std::map<std::string, std::string> files = {});

    /// Writes the screen as it stands, and logs as an error whatever a reader would find wrong with its texts.
    void Shoot(const std::string& screen);
    /// The files written so far.
    const std::set<std::string>& Written() const { return m_written; }

private:
    /// Switches the language while the screen is shown, logs as an error every text that stays in the old one, and
    /// switches back.
    void CheckLanguageSwitch(const std::filesystem::path& file);

    std::filesystem::path m_folder;
    std::map<std::string, std::string> m_files;
    std::set<std::string> m_written;
};

/// A walk through some screens. Defining one, as a static object, adds it to the gallery.
struct Tour {
    Tour(std::string name, std::function<void(Gallery&)> walk) { All().emplace(std::move(name), std::move(walk)); }

    static std::map<std::string, std::function<void(Gallery&)>>& All();
};

} // namespace Torv
