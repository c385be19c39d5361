/*
 * Shows a panel with three picture buttons, waits for the first press on one of them and returns
 * the matching reward. The builder puts the component on the outer holder and gives it the inner
 * "Root" node to show and hide, so the component stays active while its panel is hidden.
 */
#include "ingame/panels/rewards/StageRewardView.h"

#include "ingame/InGameLayout.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {

void StageRewardView::Awake() {
    m_parts.rootObject->SetActive(false);
}

Task<RewardType> StageRewardView::SelectRewardTask() {
    m_parts.rootObject->SetActive(true);
    // Turns a button's pointer-down events into a stream of its reward type. It reacts to the
    // press itself, without waiting for the release.
    const auto press = [](Button& button, RewardType type) {
        return button.GetNode().OnPointer(PointerEventType::Down).Select([type](const PointerEvent&) { return type; });
    };
    // The three streams are merged and First takes a single value, so one call gives one answer
    // even if a second button is pressed right after.
    const RewardType type = co_await press(*m_parts.addCharaButton, RewardType::AddChara)
                                .Merge(press(*m_parts.addGroundButton, RewardType::AddGround))
                                .Merge(press(*m_parts.addMapButton, RewardType::AddMap))
                                .First();
    m_parts.rootObject->SetActive(false);
    co_return type;
}

StageRewardView& BuildStageRewardView(Node& root) {
    using namespace Theme;
    Node& holder = root.AddChild("StageReward").Stretch().SetSortOrder(Layout::k_choiceLayer);
    Node& panelRoot = holder.AddChild("Root").Stretch();
    AddDimmer(panelRoot);
    // Three buttons of 320 take 960 of the panel's 1160 units, which leaves 200 for the two gaps
    // and the side margins.
    Node& panel = AddPanel(panelRoot, "Panel", {1160, 440}).GetNode();
    AddBanner(panel, UIText("StageRewardTitle"), 560);
    auto& row = AddRow(panel, "Buttons", k_gapLarge);
    row.GetNode().Place({0.5f, 0.5f}, {0, -10}, {0, 260});
    // Makes a button with an empty label, then moves that label to the bottom of the face, sets
    // its text and hangs the icon from the top. `row` is captured by reference, which holds
    // because the lambda is used only inside this function.
    const auto add = [&row](std::string name, const char* icon, const char* key, ButtonStyle style) -> Button& {
        Button& button = AddButton(row.GetNode(), std::move(name), {}, style, {320, 260});
        Node& face = *button.GetNode().Find("Face");
        face.GetInChildren<Label>()->GetNode().Place({0.5f, 0}, {0, 24}, {290, 60});
        face.GetInChildren<Label>()->SetText(UIText(key));
        AddIcon(face, "Icon", icon, 130).GetNode().Place({0.5f, 1}, {0, -30}, {130, 130});
        return button;
    };
    Button& chara = add("AddChara", "Sprite/UI/Hud/Runner.png", "StageRewardChara", ButtonStyle::Positive);
    Button& ground = add("AddGround", "Sprite/UI/Hud/Map.png", "StageRewardGround", ButtonStyle::Info);
    Button& map = add("AddMap", "Sprite/UI/Hud/Goal.png", "StageRewardMap", ButtonStyle::Primary);
    return holder.Add<StageRewardView>(StageRewardView::Parts{
        .rootObject = &panelRoot, .addCharaButton = &chara, .addGroundButton = &ground, .addMapButton = &map});
}

} // namespace Torv::App::InGame::View
