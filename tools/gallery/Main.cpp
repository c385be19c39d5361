// torv-gallery DIR [TOUR [LOCALE]]: writes DIR/<locale>/<screen>.png for every screen, without a display.
// It fails on any logged error, which includes overflowing labels, missing glyphs and pictures, and on a text that a
// screen asks for and no table has.

#include "Gallery.h"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace Torv;
    // An option such as --help is no folder to write into.
    if (argc < 2 || argc > 4 || argv[1][0] == '-' || (argc > 2 && !Tour::All().contains(argv[2])) ||
        (argc > 3 && !ParseLocale(argv[3]))) {
        fmt::print(stderr, "usage: torv-gallery DIR [TOUR [LOCALE]]\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsoleLevel(Log::Level::Warning);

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
