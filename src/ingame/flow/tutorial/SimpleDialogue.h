#pragma once

#include "engine/scene/AudioOutput.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/PlayerInput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TypewriterLabel.h"

namespace Torv::App::InGame::View {

/// The tutorial's speech balloon. A press of "NextDialogue" while it types shows the whole text; the next press ends
/// the page.
class SimpleDialogue : public Component {
public:
    SimpleDialogue(TypewriterLabel& typewriter, Label& textLabel) : _typewriter(typewriter), _textLabel(textLabel) {}

    /// Pops the balloon in with the text, not yet typed.
    Task<> InitializeTask(std::string plainText, CancellationToken token);
    /// Types one page and completes when the player dismisses it.
    Task<> ShowTextTask(std::string plainText, CancellationToken token);
    Task<> EndTask(CancellationToken token);

    bool IsTyping() const { return _typewriter.IsTyping(); }

protected:
    void Start() override;

private:
    TypewriterLabel& _typewriter;
    Label& _textLabel;
    const InputAction* _inputAction = nullptr;
    Lifetime m_life;
};

/// A short blip for each character that the balloon's typewriter reveals, never closer together than minSoundDelay.
class DialogSoundWriter : public Component {
public:
    DialogSoundWriter(AudioSource* source, TypewriterLabel* typewriter, std::vector<AudioClip> clips)
        : source(source), sounds(std::move(clips)), m_typewriter(typewriter) {}

    void OnCharacter(char32_t character);

    AudioSource* source = nullptr;
    float minSoundDelay = 0.07f;
    bool interruptPreviousSound = true;
    bool randomSequence = false;
    std::vector<AudioClip> sounds;
    double latestTimePlayed = -1;
    int clipIndex = 0;

protected:
    void Awake() override;

private:
    int NextIndex() const;

    TypewriterLabel* m_typewriter;
    Lifetime m_life;
};

} // namespace Torv::App::InGame::View
