/*
 * Decodes a GIF into sprites and delays, held in two lists with the same indices, and loops
 * through them. SetupImage fills the lists and starts playback; UpdateImage adds up the time and
 * calls ShowFrame once the current delay has passed.
 */
#include "ui/widgets/AnimatedImage.h"

#include "engine/platform/GifDecoder.h"
#include "engine/runtime/Paths.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/FileSystem.h"

namespace Torv {

void AnimatedImage::SetupImage(const std::string& filePath) {
    if (filePath.find_first_not_of(" \t\r\n") == std::string::npos)
        return;
    auto frames = DecodeGif(ReadFile(AssetRoot() / filePath));
    if (frames.empty())
        throw std::runtime_error(fmt::format("{} has no GIF frames", filePath));
    // The old frames go only after decoding has succeeded, so a throw above leaves the current
    // animation intact.
    m_frames.clear();
    m_frameDelay.clear();
    for (auto& frame : frames) {
        m_frames.push_back(Texture2DtoSprite(std::move(frame.picture)));
        m_frameDelay.push_back(static_cast<float>(frame.delayMilliseconds) / 1000);
    }
    ShowFrame(0);
    m_isPlaying = true;
}

void AnimatedImage::UpdateImage() {
    m_time += Time::DeltaTime();
    // An update advances at most one frame, and ShowFrame drops the surplus time: with a delay of
    // 0.1 s, an update of 0.25 s still moves on by one.
    if (!m_frames.empty() && m_time >= m_frameDelay[m_currentFrame])
        ShowFrame((m_currentFrame + 1) % m_frames.size());
}

void AnimatedImage::ShowFrame(std::size_t frame) {
    m_currentFrame = frame;
    m_time = 0;
    GetNode().GetOrAdd<Image>().SetSprite(m_frames[frame]);
}

} // namespace Torv
