/*
 * Builds the dialogue layer: a full-screen blocker, then a root that holds the spotlight overlay
 * and, over it, the balloon with its text, prompt, typewriter and blips. The pieces are gathered
 * in Parts and handed to the view, which is added last. The layer itself stays active; only the
 * blocker and the root start hidden, and the view switches them separately.
 */
#include "ingame/InGameLayout.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "ui/audio/AudioKeys.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

constexpr Vec2 k_balloonSize{560, 320};
/// Room above the text, and below it for the prompt.
constexpr float k_textTop = 40;
constexpr float k_promptSpace = 84;

std::vector<AudioClip> BlipClips() {
    // With no audio output, or a clip that does not load, the list is empty and DialogSoundWriter
    // never subscribes: the dialogues then play without sound.
    auto* output = AudioOutput::Current();
    std::optional<AudioClip> clip = output ? output->Load(Audio::k_dialogueBlipAddress) : std::nullopt;
    return clip ? std::vector<AudioClip>{*clip} : std::vector<AudioClip>{};
}

} // namespace

TutorialDialogueView& BuildTutorialDialogueView(Node& root) {
    Node& layer = root.AddChild("TutorialDialogue").Stretch().SetSortOrder(Layout::k_tutorialLayer);
    TutorialDialogueView::Parts parts;

    // Below the overlay and the balloon: while it is up, the rest of the game cannot be reached, even through the
    // spotlight.
    parts.blockMaskRect = &layer.AddChild("Blocker").Stretch().SetActive(false);
    parts.blockMaskRect->Add<Blocker>();

    parts.rootRect = &layer.AddChild("Root").Stretch().SetActive(false);
    HoleOverlay& overlay = AddSpotlight(*parts.rootRect, "Overlay");
    parts.maskParentRect = &overlay.GetNode();
    parts.unmaskRect = &overlay.Hole();

    Image& panel = AddPanel(*parts.rootRect, "Balloon", k_balloonSize, PanelStyle::Window);
    Node& balloon = panel.GetNode();
    // This gives 480 by 196. Only the width lasts, since FitText replaces the height with that of
    // each text.
    const Vec2 textSize{k_balloonSize.x - 80, k_balloonSize.y - k_textTop - k_promptSpace};
    Label& text = AddLabel(balloon, "Text", {}, textSize, TextStyle::Paragraph);
    text.GetNode().Place({0.5f, 1}, {0, -k_textTop}, textSize);
    auto& typewriter = balloon.Add<TypewriterLabel>(text);
    typewriter.SetSecondsPerCharacter(0.025f);
    Label& next = AddLabel(balloon, "Next", UIText("TutorialNext"), {360, 44}, TextStyle::Small);
    next.SetAlign(TextAlign::Right, TextVerticalAlign::Middle);
    next.GetNode().Place({1, 0}, {-40, 24}, {360, 44});
    // The chrome is 40 + 84 = 124, so a text up to 76 high leaves the balloon at its minimum of
    // 200.
    parts.dialog = &balloon.Add<SimpleDialogue>(typewriter, text, k_textTop + k_promptSpace, 200);
    // No page is waiting yet, so this also hides the prompt.
    parts.dialog->SetPrompt(&next.GetNode());

    auto& source = balloon.Add<AudioSource>();
    balloon.Add<DialogSoundWriter>(&source, &typewriter, BlipClips());

    return layer.Add<TutorialDialogueView>(parts, InGameTutorialSections());
}

} // namespace Torv::App::InGame::View
