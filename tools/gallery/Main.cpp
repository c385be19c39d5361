// torv-gallery DIR [TOUR [LOCALE]]: writes DIR/<locale>/<screen>.png for every screen, without a display.
// torv-gallery --readme DIR: writes the README's pictures, and only those, into DIR.
// It fails on any logged error, which includes overflowing labels, missing glyphs and pictures, and on a text that a
// screen asks for and no table has.

#include "Gallery.h"

#include <cstdlib>

namespace Torv {
namespace {

/// Fails when a picture was not written, as when its screen has been renamed in its tour.
void WriteReadmePictures(const std::filesystem::path& folder) {
    std::map<std::string, std::map<std::string, std::string>> tours;
    for (const auto& [tour, screen, file] : k_readmePictures)
        tours[tour][screen] = file;
    std::set<std::string> written;
    for (const auto& [tour, files] : tours) {
        try {
            Gallery gallery(folder, Locale::English, files);
            Tour::All().at(tour)(gallery);
            written.insert(gallery.Written().begin(), gallery.Written().end());
        } catch (const std::exception& error) {
            Log::Error("{}: {}", tour, error.what());
        }
    }
    for (const auto& picture : k_readmePictures)
        if (!written.contains(picture.file))
            Log::Error("The tour {} shows no screen {} for the picture {}", picture.tour, picture.screen, picture.file);
}

} // namespace
} // namespace Torv

int main(int argc, char** argv) {
    using namespace Torv;
    const bool isReadme = argc == 3 && std::string_view(argv[1]) == "--readme";
    // An option such as --help is no folder to write into.
    if (!isReadme && (argc < 2 || argc > 4 || argv[1][0] == '-' || (argc > 2 && !Tour::All().contains(argv[2])) ||
                      (argc > 3 && !ParseLocale(argv[3])))) {
        fmt::print(stderr, "usage: torv-gallery DIR [TOUR [LOCALE]]\n       torv-gallery --readme DIR\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsoleLevel(Log::Level::Warning);
    if (isReadme) {
        WriteReadmePictures(argv[2]);
        return Log::ErrorCount() == 0 ? 0 : 1;
    }

    for (const auto& [name, walk] : Tour::All()) {
        for (const Locale locale : k_locales) {
            if ((argc > 2 && name != argv[2]) || (argc > 3 && LocaleCode(locale) != argv[3]))
                continue;
            try {
                Gallery gallery(argv[1], locale);
                walk(gallery);
            } catch (const std::exception& error) {
                Log::Error("{} ({}): {}", name, LocaleCode(locale), error.what());
            }
        }
    }
    return Log::ErrorCount() == 0 && Localization::MissingTextCount() == 0 ? 0 : 1;
}
