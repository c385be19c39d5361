/*
 * Maps a history entry's time stamp to a PNG in the screenshot folder, and captures, loads and
 * deletes those files. GetScreenShotPath is the one gate from stamp to file name. Saving checks
 * the stamp, waits for the capture, then encodes and writes, while a rejected stamp makes loading
 * give nothing and deleting do nothing.
 */
#include "core/save/ScreenShotUtility.h"

#include "core/save/UserData.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Decimal.h"

namespace Torv::App::ScreenShotUtility {
namespace {

constexpr std::size_t k_timeStampLength = 14;

// Digits alone cannot form a separator or "..", so the result stays directly inside the screenshot
// folder.
std::optional<std::filesystem::path> GetScreenShotPath(std::string_view timeStamp) {
    if (timeStamp.size() != k_timeStampLength || !IsAllDigits(timeStamp))
        return std::nullopt;
    return GetScreenShotDirectory() / fmt::format("{}.png", timeStamp);
}

} // namespace

std::filesystem::path GetScreenShotDirectory() {
    return UserData::Instance()->Store().Folder() / "ScreenShot";
}

Task<> CreateScreenShotTask(std::string timeStamp) {
    // Checked before the capture, so a bad stamp fails without waiting for a frame.
    const auto path = GetScreenShotPath(timeStamp);
    if (!path)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time stamp", timeStamp));
    const RgbImage picture = co_await CreateScreenShotSpriteTask(Width, Height);
    UserData::Instance()->Store().Files().Replace(*path, picture.EncodePng());
}

Task<RgbImage> CreateScreenShotSpriteTask(int width, int height) {
    IScreenCapture* screen = UserData::Instance()->ScreenCapture();
    if (!screen)
        throw std::runtime_error("there is no screen to capture");
    // What the caller's frame builds is laid out and drawn only at that frame's end.
    co_await NextFrame();
    const RgbImage picture = co_await screen->Capture();
    co_return picture.Resized(width, height);
}

std::optional<RgbImage> LoadScreenShot(std::string_view timeStamp) {
    const auto path = GetScreenShotPath(timeStamp);
    try {
        // A rejected stamp gives nothing without reading a file.
        return path ? RgbImage::DecodePng(ReadFile(*path)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void DeleteScreenShot(std::string_view timeStamp) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so an entry without a picture is deleted
    // silently.
    if (const auto path = GetScreenShotPath(timeStamp))
        std::filesystem::remove(*path, error);
    if (error)
        Log::Warning("Cannot delete the screenshot {}: {}", timeStamp, error.message());
}

void DeleteScreenShotAll() {
    std::error_code error;
    std::filesystem::remove_all(GetScreenShotDirectory(), error);
    if (error)
        Log::Warning("Cannot delete the screenshots: {}", error.message());
}

} // namespace Torv::App::ScreenShotUtility
