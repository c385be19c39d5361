#include "Gallery.h"

#include "LanguageSwitch.h"

#include "engine/widgets/Dropdown.h"

namespace Torv {

Gallery::Gallery(const std::filesystem::path& folder, Locale locale) : m_folder(folder / LocaleCode(locale)) {
    std::filesystem::create_directories(m_folder);
    Find("OptionLanguage").GetInChildren<Dropdown>()->SetValue(static_cast<int>(locale));
}

void Gallery::Shoot(const std::string& screen) {
    const auto file = m_folder / (screen + ".png");
    GetEngine().CaptureToPng(file);
    for (const Node* root : {&GetEngine().Scenes().Root(), &GetEngine().Scenes().PersistentRoot()})
        for (const auto& problem : FindTextProblems(*root))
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
    static std::map<std::string, std::function<void(Gallery&)>> tours;
    return tours;
}

} // namespace Torv
