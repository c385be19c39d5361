#pragma once

#include "engine/scene/AudioOutput.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/PlayerInput.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TypewriterLabel.h"

namespace Torv::App::InGame::View {

/// The tutorial's speech balloon. A press of "NextDialogue" while it types shows the whole text; the next press ends
/// the page. The balloon's height follows its text, about the point where it stands, so that a short page covers
/// little.
class SimpleDialogue : public Component {
public:
    /// `chromeHeight` is the balloon's height beside its text; it is never lower than `minHeight`.
    SimpleDialogue(TypewriterLabel& typewriter, Label& textLabel, float chromeHeight, float minHeight)
        : _typewriter(typewriter), _textLabel(textLabel), m_chromeHeight(chromeHeight), m_minHeight(minHeight) {}

    /// Pops the balloon in with the text, not yet typed.
    Task<> InitializeTask(LiveText plainText, CancellationToken token);
    /// Types one page and completes when the player dismisses it. A page that asks the player to act on the screen
    /// (`isDismissed` false) shows no prompt to go on, and completes as soon as it is typed.
    Task<> ShowTextTask(LiveText plainText, CancellationToken token, bool isDismissed = true);
    Task<> EndTask(CancellationToken token);

    bool IsTyping() const { return _typewriter.IsTyping(); }
    /// A page has been typed and waits for the press that ends it.
    bool IsWaitingForPress() const { return m_isWaitingForPress; }
    /// The prompt to tap on, shown only while a press would end the page: not while the text types, nor while a
    /// dialogue that waits for something else stays up.
    void SetPrompt(Node* prompt);

protected:
    void Start() override;

private:
    void SetText(LiveText plainText);
    /// Sizes the balloon to its text and keeps it on the screen.
    void FitText();
    void SetWaitingForPress(bool isWaiting);

    TypewriterLabel& _typewriter;
    Label& _textLabel;
    float m_chromeHeight;
    float m_minHeight;
    const InputAction* _inputAction = nullptr;
    bool m_isWaitingForPress = false;
    Handle<Node> m_prompt;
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
