#pragma once

#include "engine/runtime/Task.h"
#include "engine/storage/RgbImage.h"

#include <filesystem>
#include <string>

namespace Torv::App {

/// Supplied by whoever draws the game.
class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    /// The picture at the end of the current frame, at any size. May throw.
    virtual Task<RgbImage> Capture() = 0;
};

/// The pictures of the play history, one PNG per time stamp. Time stamps come from a save file, so only one of
/// exactly 14 digits ever becomes a path.
namespace ScreenShotUtility {

inline constexpr int Width = 1280;
inline constexpr int Height = 720;

/// Captures the screen as the current frame ends it, and writes it under that name. Throws when it cannot.
Task<> CreateScreenShotTask(std::string timeStamp);
/// Captures the screen at the given size, as the current frame ends it; nothing is written.
Task<RgbImage> CreateScreenShotSpriteTask(int width, int height);
/// Nothing when the file is missing or unreadable.
std::optional<RgbImage> LoadScreenShot(std::string_view timeStamp);
void DeleteScreenShot(std::string_view timeStamp);
void DeleteScreenShotAll();
std::filesystem::path GetScreenShotDirectory();

} // namespace ScreenShotUtility

} // namespace Torv::App
