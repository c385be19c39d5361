#pragma once

#include "engine/widgets/Image.h"

namespace Torv {

/// Plays an animated GIF on the image of its node, on game time.
class AnimatedImage : public Component {
public:
    /// `filePath` is below the assets; a blank one does nothing. Throws, with the image unchanged, for a file that
    /// cannot be read or has no frames.
    void SetupImage(const std::string& filePath);
    /// The image keeps its current frame.
    void StopImage() { m_isPlaying = false; }
    void UpdateImage();

    static Sprite Texture2DtoSprite(Bitmap tex) { return Sprite::From(std::move(tex), 1); }

protected:
    void Update() override {
        if (m_isPlaying)
            UpdateImage();
    }

private:
    void ShowFrame(std::size_t frame);

    std::vector<Sprite> m_frames;
    std::vector<float> m_frameDelay;
    std::size_t m_currentFrame = 0;
    float m_time = 0;
    bool m_isPlaying = false;
};

} // namespace Torv
