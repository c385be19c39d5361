/*
 * Runs the application on its save folder and turns a std::exception, the missing folder's
 * included, into a line on stderr and exit code 1.
 */
#include "app/Application.h"

#include <SDL.h>

namespace {

std::filesystem::path PersistentDataFolder() {
    // SDL allocated this text, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("Torv", "Torv"), SDL_free);
    if (!path)
        throw std::runtime_error(fmt::format("There is no folder for the saves: {}", SDL_GetError()));
    return path.get();
}

} // namespace

int main() {
    try {
        Torv::App::Application application({.persistentDataFolder = PersistentDataFolder()});
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "torv: {}\n", error.what());
        return 1;
    }
}
