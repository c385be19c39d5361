/*
 * Writes the pictures of the tours and checks each screen as it is taken. A shot saves the PNG
 * first, then runs the text, label and HUD checks, and last switches the language there and back.
 * What they find is logged as an error and does not stop the tour.
 */
#include "Gallery.h"

#include "CoveredLabels.h"
#include "LanguageSwitch.h"
#include "LiveHudControls.h"

#include "engine/widgets/Dropdown.h"

namespace Torv {

Gallery::Gallery(const std::filesystem::path& folder, Locale locale, std::map<std::string, std::string> files)
    : m_folder(files.empty() ? folder / LocaleCode(locale) : folder), m_files(std::move(files)) {
    // `files` could still be tested for the folder's name, as m_folder is declared, and so
    // initialised, before m_files.
    std::filesystem::create_directories(m_folder);
    Find("OptionLanguage").GetInChildren<Dropdown>()->SetValue(static_cast<int>(locale));
}

void Gallery::Shoot(const std::string& screen) {
    const auto named = m_files.find(screen);
    // With a list of files, a screen that is not on it is neither written nor checked.
    if (!m_files.empty() && named == m_files.end())
        return;
    const std::string name = m_files.empty() ? screen : named->second;
    const auto file = m_folder / (name + ".png");
    if (GetEngine().CaptureToPng(file))
        m_written.insert(name);
    for (const Node* root : {&GetEngine().Scenes().Root(), &GetEngine().Scenes().PersistentRoot()})
        for (const auto& problem : FindTextProblems(*root))
            Log::Error("{}: {}", file.string(), problem);
    for (const auto& problem : FindCoveredLabels(GetEngine().Scenes()))
        Log::Error("{}: {}", file.string(), problem);
    for (const auto& problem : FindLiveCoveredHudControls(GetEngine().Scenes()))
        Log::Error("{}: {}", file.string(), problem);
    CheckLanguageSwitch(file);
}

void Gallery::CheckLanguageSwitch(const std::filesystem::path& file) {
    Dropdown& language = *Find("OptionLanguage").GetInChildren<Dropdown>();
    const Locale shown = Localization::Current();
    const Locale target = SwitchTarget(shown);
    language.SetValue(static_cast<int>(target));
    for (const auto& stale :
         FindStaleTexts({&GetEngine().Scenes().Root(), &GetEngine().Scenes().PersistentRoot()}, shown, target))
        Log::Error("{}: {}", file.string(), stale);
    language.SetValue(static_cast<int>(shown));
}

std::map<std::string, std::function<void(Gallery&)>>& Tour::All() {
    // Created on the first call, so tours can register from other files in whatever order their
    // static objects are built.
    static std::map<std::string, std::function<void(Gallery&)>> tours;
    return tours;
}

} // namespace Torv
