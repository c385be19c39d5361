/*
 * Pops a speech balloon in and out, fits it to its text, types pages into it and plays blips as
 * characters appear. One input action serves two purposes: the subscription made in Start reacts
 * only while text is typing, and ShowTextTask listens for the closing press only after typing has
 * ended. The scale tweens ignore the time scale, so the balloon still moves while the game is
 * paused.
 */
#include "ingame/flow/tutorial/SimpleDialogue.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Tween.h"
#include "ui/input/InputMapManager.h"
#include "ui/theme/Theme.h"

namespace Torv::App::InGame::View {

void SimpleDialogue::Start() {
    // After the label and its typewriter have taken the new text.
    Localization::OnChanged().Subscribe([this] { FitText(); }).AddTo(Life());
    auto* map =
        Core::InputMapManager::Instance() ? Core::InputMapManager::Instance()->FindActionMap("InGame") : nullptr;
    _inputAction = map ? map->FindAction("NextDialogue") : nullptr;
    // Without the action, pages still type, but ShowTextTask completes after the last character
    // instead of waiting for a press that cannot come.
    if (!_inputAction) {
        Log::Error("The input action InGame/NextDialogue is missing");
        return;
    }
    m_life.Add(_inputAction->OnStarted()
                   .Where([this](const InputContext&) { return _typewriter.IsTyping(); })
                   .Subscribe([this](const InputContext&) { _typewriter.Skip(); }));
}

void SimpleDialogue::SetText(LiveText plainText) {
    _typewriter.SetText(std::move(plainText));
    FitText();
}

void SimpleDialogue::FitText() {
    Node& text = _textLabel.GetNode();
    const float height = std::ceil(_textLabel.PreferredSize().y);
    text.SetSize({text.Size().x, height});
    Node& balloon = GetNode();
    // With a chrome height of 124 and a minimum of 200, a text 60 high gives 184 and so a balloon
    // of 200, while a text 196 high gives 320.
    balloon.SetSize({balloon.Size().x, std::max(m_minHeight, height + m_chromeHeight)});
    // A long page grows the balloon about its centre; it moves in as far as it must to stay whole on the screen.
    if (const Node* screen = balloon.Parent()) {
        // The room is how far the balloon's centre may stand from the middle of the screen. A
        // screen 1000 high, a balloon 400 high and a gap of 20 would leave 280 either way. For a
        // balloon larger than the screen the room is negative; taking it as 0 centres the balloon
        // and keeps the clamp's bounds in order.
        const Vec2 room = (screen->Size() - balloon.Size()) * 0.5f - Theme::k_gap;
        const auto keep = [](float at, float room) {
            return std::clamp(at, -std::max(room, 0.f), std::max(room, 0.f));
        };
        const Vec2 at = balloon.AnchoredPosition();
        balloon.SetAnchoredPosition({keep(at.x, room.x), keep(at.y, room.y)});
    }
}

void SimpleDialogue::SetPrompt(Node* prompt) {
    m_prompt = Handle<Node>(prompt);
    // Applies the current state again, so that a prompt handed over at any moment is shown or
    // hidden correctly at once.
    SetWaitingForPress(m_isWaitingForPress);
}

void SimpleDialogue::SetWaitingForPress(bool isWaiting) {
    m_isWaitingForPress = isWaiting;
    if (m_prompt)
        m_prompt->SetActive(isWaiting);
}

Task<> SimpleDialogue::InitializeTask(LiveText plainText, CancellationToken) {
    GetNode().SetScale(0);
    SetText(std::move(plainText));
    co_await Tweens::Scale(GetNode(), 1, 0.4f).SetUnscaled();
}

Task<> SimpleDialogue::ShowTextTask(LiveText plainText, CancellationToken token, bool isDismissed) {
    // The label stays transparent while the new text is set and laid out, and gets its ink back
    // only as typing starts; otherwise the whole page could show for a frame.
    _textLabel.SetColor({0, 0, 0, 0});
    co_await NextFrame();
    SetText(std::move(plainText));
    co_await NextFrame();
    _textLabel.SetColor(Theme::k_ink);
    _typewriter.StartTyping();
    // The balloon may be destroyed during a wait, so the handle is tested before members are
    // touched again.
    const Handle<SimpleDialogue> self(this);
    co_await WaitUntil([self] { return !self || !self->_typewriter.IsTyping(); });
    if (token.IsCancelled() || !self || !_inputAction || !isDismissed)
        co_return;
    SetWaitingForPress(true);
    co_await _inputAction->OnStarted().First();
    if (self)
        SetWaitingForPress(false);
}

Task<> SimpleDialogue::EndTask(CancellationToken) {
    co_await Tweens::Scale(GetNode(), 0, 0.2f).SetUnscaled();
}

void DialogSoundWriter::Awake() {
    // The subscription is made only here, so clips added later to an empty list stay silent.
    if (!source || sounds.empty())
        return;
    if (m_typewriter)
        m_life.Add(m_typewriter->OnCharacterVisible().Subscribe([this](char32_t c) { OnCharacter(c); }));
    clipIndex = randomSequence ? NextIndex() : 0;
}

int DialogSoundWriter::NextIndex() const {
    return Random::Range(0, static_cast<int>(sounds.size()));
}

void DialogSoundWriter::OnCharacter(char32_t) {
    if (!source || sounds.empty())
        return;
    const double now = Time::UnscaledNow();
    // At 0.025 seconds a character and a minimum of 0.07, a blip at 0 mutes the characters at
    // 0.025 and 0.05, and the one at 0.075 sounds again.
    if (now - latestTimePlayed <= minSoundDelay)
        return;
    const AudioClip& clip = sounds[clipIndex % sounds.size()];
    // Without interruption the blips overlap, the previous one ringing out under the new one.
    if (interruptPreviousSound)
        source->Play(clip);
    else
        source->PlayOneShot(clip);
    clipIndex = randomSequence ? NextIndex() : (clipIndex + 1) % static_cast<int>(sounds.size());
    latestTimePlayed = now;
}

} // namespace Torv::App::InGame::View
