#include "Gallery.h"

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
}

std::map<std::string, std::function<void(Gallery&)>>& Tour::All() {
    static std::map<std::string, std::function<void(Gallery&)>> tours;
    return tours;
}

} // namespace Torv
