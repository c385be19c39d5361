/*
 * Swaps one file of a private copy of the game's data for the input, loads it the way its kind is
 * loaded, and puts the original back. The copy and the loader are static, so one process makes
 * them once and each input relies on the one before having restored its file.
 */
#include "core/settings/SettingLoader.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Paths.h"
#include "engine/runtime/TempFolder.h"
#include "engine/storage/DataError.h"
#include "engine/storage/FileSystem.h"
#include "engine/text/Localization.h"
#include "targets/Targets.h"

#include <fstream>

namespace Torv::Fuzz {
namespace {

/// A copy of the shipped master data and texts, whose files an input replaces one at a time.
struct Content {
    Content() {
        Log::SetConsoleLevel(Log::Level::Warning);
        std::filesystem::copy(AssetRoot() / "data", data);
        std::filesystem::copy(AssetRoot() / "text", text, std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename() != "SaveSetting.json")
                files.push_back(entry.path());
        // Sorted because the byte that picks a file is an index: a kept input must reach the same
        // table on each run.
        std::ranges::sort(files);
        files.push_back(text / "UIText.csv");
    }

    TempFolder folder;
    // Both paths are built from folder, which must stay declared above them.
    std::filesystem::path data = folder.Path() / "data";
    std::filesystem::path text = folder.Path() / "text";
    std::vector<std::filesystem::path> files;
};

void Put(const std::filesystem::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

} // namespace

void Tables(const std::uint8_t* data, std::size_t size) {
    static Content content;
    static Core::SettingLoader loader;
    if (size == 0)
        return;
    // The first byte chooses the file; the rest is its content.
    const std::filesystem::path& file = content.files[data[0] % content.files.size()];
    const std::string original = ReadFile(file);
    Put(file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    if (file.parent_path() == content.text) {
        Localization::Reset(content.text);
        for (const Locale locale : k_locales) {
            Localization::Select(locale);
            for (const std::string& key : Localization::Keys("UIText"))
                Localization::Get("UIText", key);
        }
    } else {
        // A DataError is an accepted answer to a bad table. Another exception leaves the function
        // and counts as a fault.
        try {
            loader.LoadSettings(content.data);
        } catch (const DataError&) {
        }
    }
    Put(file, original);
}

} // namespace Torv::Fuzz
