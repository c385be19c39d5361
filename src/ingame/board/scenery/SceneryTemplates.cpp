/*
 * Defines how facility, ground, worker and state-icon nodes are put together, and registers each
 * builder in the asset catalogue under its address. Where a builder adds a view component it does
 * so last, because the view takes references to parts that must exist by then. The clips are
 * closures over those parts and set scale, frame and position directly. Registration has to come
 * before the first instantiation: the worker manager, for one, only logs a warning for an address
 * it does not find.
 */
#include "core/settings/FacilitySetting.h"
#include "core/settings/GroundSetting.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/board/scenery/CharacterView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/scenery/GroundView.h"
#include "ingame/board/scenery/SceneryViews.h"
#include "ui/theme/Builders.h"

#include <cmath>

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

constexpr float k_tile = 150;
/// How far above its feet a worker's picture is centred.
constexpr float k_bodyHeight = 42;

/// A dark pill with light text on one node, for numbers over the board.
Label& AddBadge(Node& parent, std::string name, Vec2 position, Color color) {
    Node& node = parent.AddChild(std::move(name)).SetSize({60, 40}).SetAnchoredPosition(position);
    node.Add<Image>(UISprite("Pill"), 20).SetColor(color);
    Label& label = node.Add<Label>();
    // With the minimum equal to the size, the digits have no range to shrink in.
    label.format.size = k_textSmall;
    label.format.minSize = k_textSmall;
    OnDark(label);
    // Hidden until FacilityView sets a number, which activates the node.
    node.SetActive(false);
    return label;
}

void BuildFacility(Node& root) {
    root.SetReceivesPointer(false);
    // The pivot is the bottom centre, placed on the tile's lower edge, so a change of scale grows
    // the body upwards from its foot. The badges hang on the root instead and do not scale with
    // it.
    Node& body =
        root.AddChild("Facility").SetPivot({0.5f, 0}).SetSize({k_tile, k_tile}).SetAnchoredPosition({0, -k_tile / 2});
    SpriteRenderer& stand = body.AddChild("Stand").Stretch().Add<SpriteRenderer>();
    // The picture stands 22 above the body's lower edge: -75 + 22 = -53 from the middle.
    SpriteRenderer& picture = body.AddChild("Picture")
                                  .SetPivot({0.5f, 0})
                                  .SetSize({118, 118})
                                  .SetAnchoredPosition({0, -k_tile / 2 + 22})
                                  .Add<SpriteRenderer>();
    // The centre comes to (41, 51), so a badge of 60 by 40 reaches 71 both ways and stays 4 inside
    // the tile's edge at 75. The enhancement badge mirrors it on the left.
    Label& countdown = AddBadge(root, "Countdown", {k_tile / 2 - 34, k_tile / 2 - 24}, k_ink);
    Label& enhance = AddBadge(root, "Enhance", {-k_tile / 2 + 34, k_tile / 2 - 24}, Color::FromRgb(0x7A3FB5));
    ClipPlayer& clips = root.Add<ClipPlayer>();
    clips.IsUnscaled = true;
    // The sine rises from 0 to 1 and returns, so the scale goes from 1 to 1.2 at half time and
    // ends at 1 again.
    clips.AddState("Enhance", 0.5f,
                   [&body](float t) { body.SetScale(1 + 0.2f * std::sin(t * std::numbers::pi_v<float>)); });
    root.Add<FacilityView>(FacilityView::Parts{body, picture, stand, countdown, enhance, clips});
}

void BuildGround(Node& root) {
    root.SetReceivesPointer(false);
    Node& ground = root.AddChild("Ground").SetSize({k_tile, k_tile});
    SpriteRenderer& sprite = ground.Add<SpriteRenderer>();
    root.Add<GroundView>(ground, sprite);
}

/// Two frames a cycle, with a bob on every step.
std::function<void(float)> Cycle(SpriteRenderer& sprite, Sprite first, Sprite second, bool flip, float bob) {
    // The frames are captured as values but the sprite by reference, so the closure must not
    // outlive the sprite's node. Here the clip player sits on that node's parent.
    return [&sprite, first, second, flip, bob](float t) {
        const bool isSecond = t >= 0.5f;
        sprite.SetSprite(isSecond ? second : first);
        sprite.flipX = flip;
        // Doubling t gives two bobs a cycle: t = 0.25 and t = 0.75 both give phase 0.5, the
        // highest point. The frame changes at t = 0.5, when the body is down.
        const float phase = std::fmod(t * 2, 1.0f);
        sprite.GetNode().SetAnchoredPosition({0, k_bodyHeight + bob * std::sin(phase * std::numbers::pi_v<float>)});
    };
}

void BuildWorker(Node& root, int figure) {
    root.SetReceivesPointer(false);
    auto frame = [figure](const char* pose) {
        return AssetCatalogue::Instance().LoadSprite(WorkerSpriteAddress(figure, pose));
    };
    SpriteRenderer& sprite = root.AddChild("Body").SetSize({96, 96}).Add<SpriteRenderer>(frame("Down0"));
    sprite.GetNode().SetAnchoredPosition({0, k_bodyHeight});
    Node& icons = root.AddChild("Icons").SetAnchoredPosition({0, 112}).SetSize({0, 44});
    icons.Add<RowLayout>(2.0f);
    ClipPlayer& clips = root.Add<ClipPlayer>();
    constexpr float k_step = 0.5f;
    // The move clips must carry the names that MoveClipName returns.
    clips.AddState("MoveDown", k_step, Cycle(sprite, frame("Down0"), frame("Down1"), false, 5), true);
    clips.AddState("MoveUp", k_step, Cycle(sprite, frame("Up0"), frame("Up1"), false, 5), true);
    clips.AddState("MoveRight", k_step, Cycle(sprite, frame("Side0"), frame("Side1"), false, 5), true);
    // Left reuses the side frames, mirrored. Every clip sets flipX itself, so a worker that turns
    // from left to another direction does not stay mirrored.
    clips.AddState("MoveLeft", k_step, Cycle(sprite, frame("Side0"), frame("Side1"), true, 5), true);
    clips.AddState(CharacterView::k_workClip, 0.6f, Cycle(sprite, frame("Work0"), frame("Work1"), false, 2), true);
    auto& view = root.Add<CharacterView>(sprite, clips, icons);
    view.m_iconImages = {"Sprite/Character/State/SpeedUp.png", "Sprite/Character/State/SpeedDown.png",
                         "Sprite/Character/State/SkillUp.png", "Sprite/Character/State/SkillDown.png",
                         "Sprite/Character/State/RewardUp.png"};
}

void BuildStateIcon(Node& root) {
    root.SetSize({40, 40}).SetReceivesPointer(false);
    root.Add<Image>().preserveAspect = true;
}

} // namespace

// The figure is padded to two digits: 3 with "Up1" gives Worker03_Up1.png.
std::string WorkerSpriteAddress(int figure, const std::string& pose) {
    return fmt::format("Sprite/Character/Worker{:02}_{}.png", figure, pose);
}

void RegisterSceneryTemplates() {
    auto& assets = AssetCatalogue::Instance();
    assets.AddTemplate(Settings::FacilitySetting::GetPrefabAddress(), BuildFacility);
    assets.AddTemplate(Settings::GroundSetting::GetPrefabAddress(), BuildGround);
    // Runs over the same range as the manager's template pool, so each address that it can draw
    // has a builder. The figure is captured by value because the builder runs after the loop has
    // ended.
    for (int figure = 1; figure <= CharacterViewManager::k_templateCount; ++figure)
        assets.AddTemplate(CharacterViewManager::TemplateAddress(figure),
                           [figure](Node& root) { BuildWorker(root, figure); });
    assets.AddTemplate(CharacterView::k_iconTemplate, BuildStateIcon);
}

} // namespace Torv::App::InGame::View
