#pragma once

#include "ui/widgets/TorvButton.h"

namespace Torv::App::InGame::View {

/// The game-speed button. Each press moves to the next entry of the game's speed list and publishes its index. It
/// looks disabled while something over it, such as a draw or a message, takes its clicks.
class PlayModeButtonView : public Component {
public:
    /// One picture per speed index.
    PlayModeButtonView(std::vector<Node*> playSpeedImages, TorvButton& button)
        : m_playSpeedImages(std::move(playSpeedImages)), m_button(button) {}

    /// Every index published, by a press or by `ForceStart`.
    Stream<int> OnClicPlayModeButtonAsObservable() const { return m_changeSpeedSubject.AsStream(); }

    /// The press.
    void ChageValue();
    /// Publishes the index again as a stage starts; a stage never starts at index 0.
    void ForceStart();
    void UpdateSpeedImage();

    int CurrentIndex() const { return m_currentIndex; }
    TorvButton& GetButton() const { return m_button; }

protected:
    void Start() override;

private:
    std::vector<Node*> m_playSpeedImages;
    TorvButton& m_button;
    int m_currentIndex = 0;
    Subject<int> m_changeSpeedSubject;
};

/// A button that stands for one speed. No screen uses it.
class PlaySpeedButton : public Component {
public:
    PlaySpeedButton(Button& button, float speed) : m_button(button), m_speed(speed) {}

    Stream<PlaySpeedButton*> OnClickButton();
    float Speed() const { return m_speed; }

private:
    Button& m_button;
    float m_speed;
};

} // namespace Torv::App::InGame::View
