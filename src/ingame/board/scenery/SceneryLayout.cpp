/*
 * Builds the backdrop, the workers' layer and the worker counter as node trees, and ends each by
 * adding the component that runs it. The counter has to be built before the scenery, because the
 * worker manager takes a reference to it. Sort orders place the backdrop, the workers and the
 * counter on separate layers. The two canvas-sized trees refuse the pointer, so that they do not
 * get in the way of the board.
 */
#include "ingame/InGameLayout.h"
#include "ingame/board/scenery/BackGroundView.h"
#include "ingame/board/scenery/CharacterViewManager.h"
#include "ingame/board/scenery/SceneryViews.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;

// One cloud at its start. Its height is half its width, so a width of 300 gives 300 by 150, and
// the shape is the number in the picture's file name.
struct CloudPlace {
    Vec2 position;
    float width;
    int shape;
    float speed;
};

/// Per town, where its clouds start; they drift at their own speeds.
constexpr std::array<std::array<CloudPlace, 4>, BackGroundView::k_townCount> k_clouds{{
    {{{{-700, 300}, 300, 1, 0.35f},
      {{-60, 330}, 220, 2, 0.25f},
      {{520, 250}, 340, 3, 0.4f},
      {{900, 200}, 200, 1, 0.3f}}},
    {{{{-820, 230}, 260, 2, 0.3f},
      {{-200, 290}, 340, 1, 0.4f},
      {{380, 320}, 220, 3, 0.25f},
      {{880, 260}, 280, 2, 0.35f}}},
    {{{{-560, 310}, 320, 3, 0.3f},
      {{40, 260}, 260, 2, 0.35f},
      {{640, 290}, 300, 1, 0.4f},
      {{-960, 200}, 220, 1, 0.25f}}},
    {{{{-760, 270}, 240, 1, 0.4f},
      {{-120, 320}, 300, 3, 0.3f},
      {{460, 240}, 260, 2, 0.35f},
      {{980, 300}, 320, 3, 0.25f}}},
    {{{{-640, 240}, 340, 2, 0.35f}, {{0, 300}, 240, 1, 0.3f}, {{560, 330}, 280, 3, 0.25f}, {{920, 230}, 260, 2, 0.4f}}},
}};

void BuildBackdrop(Node& root) {
    Node& backdrop = root.AddChild("BackGround").SetSize({1920, 1080}).SetSortOrder(Layout::k_backdropLayer);
    backdrop.SetReceivesPointer(false);
    SpriteRenderer& sky = backdrop.AddChild("Sky").SetSize({1920, 1080}).Add<SpriteRenderer>();
    sky.Load("Sprite/BackGround/Sky.png");
    SpriteRenderer& town = backdrop.AddChild("Town").SetSize({1920, 1080}).Add<SpriteRenderer>();
    town.Load("Sprite/BackGround/Town.png");

    std::array<std::vector<SpriteRenderer*>, BackGroundView::k_townCount> clouds;
    // The index counts from 0 while the node names count from 1, so entry 0 is Clouds1. Inside
    // this loop `town` is the index and hides the sprite of the same name; after the loop it means
    // the sprite again.
    for (std::size_t town = 0; town < clouds.size(); ++town) {
        Node& set = backdrop.AddChild(fmt::format("Clouds{}", town + 1));
        for (const CloudPlace& place : k_clouds[town]) {
            Node& cloud =
                set.AddChild("Cloud").SetSize({place.width, place.width / 2}).SetAnchoredPosition(place.position);
            SpriteRenderer& sprite = cloud.Add<SpriteRenderer>();
            sprite.Load(fmt::format("Sprite/BackGround/Cloud{}.png", place.shape));
            // The clouds of all towns are built hidden; nothing here chooses a town.
            cloud.SetActive(false);
            clouds[town].push_back(&sprite);
        }
    }
    // The lists are moved into the view, so `clouds` must not be read after this.
    auto& view = backdrop.Add<BackGroundView>(sky, town, std::move(clouds));
    // Sky, buildings and clouds per town, in the town table's order.
    view.m_bgColors = {Color::FromRgb(0xBFE7FA), Color::FromRgb(0xCDEBC4), Color::FromRgb(0xFCE3C0),
                       Color::FromRgb(0xD5D9F2), Color::FromRgb(0xF6D6EC)};
    view.m_bullColors = {Color::FromRgb(0xFFFFFF), Color::FromRgb(0xE4F2D2), Color::FromRgb(0xFFE9CF),
                         Color::FromRgb(0xDDE1F5), Color::FromRgb(0xFBE0F0)};
    view.m_cloudColors = {Color::FromRgb(0xFFFFFF), Color::FromRgb(0xF4FFF0), Color::FromRgb(0xFFF7EC),
                          Color::FromRgb(0xEEF0FF), Color::FromRgb(0xFFF2FA)};
    view.m_cloudSpeedList.clear();
    for (const CloudPlace& place : k_clouds[0])
        view.m_cloudSpeedList.push_back(place.speed);
    // Both limits lie outside the picture. Centred at 1200, the widest cloud of 340 has its near
    // edge at 1030, past the backdrop's half width of 960.
    view.m_cloudLoopPos = -1200;
    view.m_cloudResponePos = 1200;
}

} // namespace

CharacterCountView& BuildCharacterCount(Node& root) {
    Image& panel = AddPanel(root, "CharacterCount", Layout::k_characterCount.Size(), PanelStyle::Card);
    Layout::PlaceIn(panel.GetNode(), Layout::k_characterCount);
    panel.GetNode().SetSortOrder(Layout::k_hudLayer);
    AddIcon(panel.GetNode(), "Icon", "Sprite/Icon/Worker.png", 56).GetNode().SetAnchoredPosition({-160, 0});
    Label& title = AddLabel(panel.GetNode(), "Title", UIText("WorkerCountLabel"), {200, 48}, TextStyle::Small);
    title.SetAlign(TextAlign::Left);
    title.GetNode().SetAnchoredPosition({-20, 0});
    // This label is the only part handed to the view. Aligned to the right, it grows to the left
    // when a digit is added.
    Label& count = AddLabel(panel.GetNode(), "Count", "0", {100, 52}, TextStyle::Heading);
    count.SetAlign(TextAlign::Right);
    count.GetNode().SetAnchoredPosition({130, 0});
    return panel.GetNode().Add<CharacterCountView>(count);
}

void BuildScenery(Node& root, CharacterCountView& countView) {
    BuildBackdrop(root);
    Node& workers = root.AddChild("Characters").SetSize({1920, 1080}).SetSortOrder(Layout::k_workerLayer);
    // The layer covers the canvas above the board, and would otherwise stand between the pointer
    // and the cells.
    workers.SetReceivesPointer(false);
    // The manager instantiates workers under its own node, so they all land in this layer and are
    // sorted among themselves.
    workers.Add<CharacterViewManager>(countView);
}

} // namespace Torv::App::InGame::View
