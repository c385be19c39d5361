/*
 * Builds a check-box button that lets the player ask for the endless run to end. Each click flips
 * the mark and copies it to PlayData's IsEndEndlessMode, which the stage end reads at the next
 * clear. OnAttach has to run before the other methods, as they use the nodes it creates, and it
 * leaves the button hidden until SetActive shows it.
 */
#include "ingame/flow/EndlessEndUI.h"

#include "core/run/PlayData.h"
#include "ingame/flow/hud/HudButtonGuard.h"
#include "ui/input/SelectableExtensions.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {

void EndlessEndUI::OnAttach() {
    Node& node = GetNode();
    m_root = &node.AddChild("Root").Stretch();
    auto& button = Theme::AddButton<TorvButton>(*m_root, "Button", Theme::UIText("EndlessEndToggle"),
                                                Theme::ButtonStyle::Secondary);
    button.m_useClickSE = false;
    // Under the stage end's windows it looks as unable to act as it is.
    button.GetNode().Add<HudButtonGuard>(button);
    m_button = &button;
    m_button->GetNode().Stretch();
    Node& face = *m_button->GetNode().Find("Face");
    Image& box = Theme::AddPanel(face, "Box", {56, 56}, Theme::PanelStyle::Inset);
    box.GetNode().Place({0, 0.5f}, {24, 0}, {56, 56});
    m_selectObject = &Theme::AddIcon(box.GetNode(), "Check", "Sprite/UI/Check.png", 48).GetNode();
    m_selectObject->SetActive(false);
    if (Label* caption = face.GetInChildren<Label>())
        caption->GetNode().Stretch(96, 8, 16, 8);
    m_root->SetActive(false);
}

void EndlessEndUI::Start() {
    Life().Add(Core::OnLeftClickAsObservable(*m_button).Subscribe([this] { OnClickButton(); }));
}

void EndlessEndUI::SetActive(bool isActive) {
    m_root->SetActive(isActive);
}

void EndlessEndUI::OnClickButton() {
    m_isActive = !m_isActive;
    m_selectObject->SetActive(m_isActive);
    // Without PlayData the mark still changes, but the request is stored nowhere else.
    if (auto* playData = Data::PlayData::Instance())
        playData->IsEndEndlessMode = m_isActive;
}

} // namespace Torv::App::InGame::View
