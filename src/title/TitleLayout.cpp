/*
 * Builds the title scene's node tree in code, with positions and sizes given as numbers.
 * BuildTitleScene registers the templates, lays down backdrop, logo and buttons, then adds one
 * node for each view and finally the TitleScene component. AddButtons stores pointers to its
 * buttons in a TitleButtonGroup, through which other code reaches them. The order counts, since
 * the license view takes its button from that group.
 */
#include "core/save/UserData.h"
#include "engine/scene/AssetCatalogue.h"
#include "ingame/board/rewards/RewardViews.h"
#include "title/TitleScene.h"
#include "title/library/LibraryWindowUI.h"
#include "title/view/DemoEventViews.h"
#include "title/view/GameSelectView.h"
#include "title/view/HistoryView.h"
#include "title/view/LeaderboardView.h"
#include "title/view/LicenseView.h"
#include "title/view/RankingView.h"
#include "title/view/StatisticsView.h"
#include "title/view/TitleButtonGroup.h"
#include "title/view/TitleDecorations.h"
#include "title/view/TitleWidgets.h"
#include "title/view/UnlockView.h"

namespace Torv::App::Title {
namespace {

using namespace Theme;
using namespace View;

void AddBackdrop(Node& root) {
    Node& backdrop = root.AddChild("Backdrop").Stretch();
    backdrop.Add<Image>(AssetCatalogue::Instance().LoadSprite("Sprite/Title/Backdrop.png"));
    // Clouds drift across the sky, each at its own height and pace.
    struct CloudPlace {
        float x, y, speed;
    };
    constexpr std::array<CloudPlace, 4> k_clouds{{{-620, 400, 16}, {120, 450, 11}, {700, 360, 20}, {-200, 300, 8}}};
    for (std::size_t i = 0; i < k_clouds.size(); ++i) {
        const auto [x, y, speed] = k_clouds[i];
        // The scale repeats every three clouds: 0.7, 0.82, 0.94, then 0.7 again, which gives sizes
        // of 210, 246, 282 and 210.
        const float scale = 0.7f + 0.12f * static_cast<float>(i % 3);
        Node& cloud = AddIcon(backdrop, "Cloud" + std::to_string(i), "Sprite/Title/Cloud.png", 300 * scale).GetNode();
        // Without this a cloud drifting past could take clicks meant for what lies beneath it.
        cloud.SetAnchoredPosition({x, y}).SetReceivesPointer(false);
        auto& move = cloud.Add<CloudMove>();
        move.m_cloud = &cloud;
        move.m_speed = speed;
        // The two ends of the loop lie equally far from the centre and well outside the starting
        // places, of which the farthest is at 700.
        move.m_cloudLoopPos = -1150;
        move.m_cloudResponePos = 1150;
    }
}

void AddLogo(Node& root) {
    Node& logo = AddIcon(root, "Logo", "Sprite/Title/Logo.png", 860).GetNode();
    // Replaces the size of 860 given to AddIcon with 980 by 392, a ratio of 2.5 to 1.
    logo.SetSize({980, 392}).SetAnchoredPosition({0, 290}).SetReceivesPointer(false);
    Image& plate = AddPanel(root, "TaglinePlate", {1080, 76}, PanelStyle::Pill);
    // Partly transparent, so the backdrop shows through behind the light caption.
    plate.SetColor(k_ink.WithAlpha(0.7f));
    plate.GetNode().SetAnchoredPosition({0, 70});
    Label& tagline =
        OnDark(AddLabel(plate.GetNode(), "Tagline", UIText("TitleTagline"), {1020, 60}, TextStyle::Heading));
    // The blinking component sits on the label's own node, so the pointer it holds lives as long
    // as it does.
    auto& blink = tagline.GetNode().Add<BlinkText>();
    blink.m_text = &tagline;
    blink.m_fadeValue = 0.55f;
    blink.m_duration = 1.2f;
}

// Lays out a button from its height alone. At a height of 104 the icon is 68 square, which leaves
// 18 above and below. It starts 22 in and ends at 90, and the caption begins at 100. The gap of 10
// holds for any height, as long as the 22, 36 and 4 are changed together.
TorvButton& AddMenuButton(Node& parent, const std::string& name, const std::string& key, const std::string& icon,
                          ButtonStyle style, Vec2 size) {
    auto& button = parent.AddChild(name).SetSize(size).Add<TorvButton>();
    Node& face = StyleAsButton(button, style);
    AddIcon(face, "Icon", "Sprite/Title/" + icon + ".png", size.y - 36)
        .GetNode()
        .Place({0, 0.5f}, {22, 0}, {size.y - 36, size.y - 36});
    Label& caption = AddCaption(face, UIText(key));
    caption.GetNode().Stretch(size.y - 4, 8, 18, 8);
    return button;
}

void AddButtons(Node& root) {
    Node& group = root.AddChild("TitleButtons").Stretch();
    auto& buttons = group.Add<TitleButtonGroup>();

    auto& main = AddRow(group, "Main", k_gapHuge);
    main.GetNode().SetAnchoredPosition({0, -140});
    // Start and continue are the two ways into a run: a pair of one size, with captions of one size.
    const Vec2 mainSize{520, 150};
    // The row places the holder, and the button moves inside it. The bounce can therefore shift
    // the button without disturbing the row or the continue button.
    Node& startHolder = main.GetNode().AddChild("StartHolder").SetSize(mainSize);
    buttons.m_startButton =
        &AddButton<TorvButton>(startHolder, "Start", UIText("TitleStart"), ButtonStyle::Positive, mainSize);
    // Relies on the caption's node being named Label; the lookup is used without a test, so a
    // rename has to be made here too.
    buttons.m_startButton->GetNode().Find("Label")->Get<Label>()->SetFontSize(k_textTitle);
    auto& bounce = startHolder.Add<AttentionButton>();
    bounce.m_rectTrans = &buttons.m_startButton->GetNode();
    // Positions are relative to the holder: the button rests at its centre and hops 16 upwards.
    bounce.m_startPos = {0, 0};
    bounce.m_endPos = {0, 16};
    bounce.m_duration = 0.16f;
    bounce.m_count = 2;
    bounce.m_interval = 2.4f;
    buttons.m_continueButton =
        &AddMenuButton(main.GetNode(), "Continue", "TitleContinue", "Continue", ButtonStyle::Primary, mainSize);
    buttons.m_continueButton->GetNode().Find("Label")->Get<Label>()->SetFontSize(k_textTitle);

    Node& bar = AddPanel(group, "Menu", {1760, 150}, PanelStyle::Dark).GetNode();
    bar.SetAnchoredPosition({0, -430}).SetOpacity(0.94f);
    auto& menu = AddRow(bar, "Buttons", k_gap);
    // Five buttons of 320 take 1600 of the bar's 1760. The remaining 160 has to hold the four gaps
    // and both ends, so a sixth button would not fit at this size.
    const Vec2 size{320, 104};
    buttons.m_historyButton =
        &AddMenuButton(menu.GetNode(), "History", "TitleHistory", "History", ButtonStyle::Secondary, size);
    buttons.m_statisticsButton =
        &AddMenuButton(menu.GetNode(), "Statistics", "TitleStatistics", "Statistics", ButtonStyle::Secondary, size);
    buttons.m_libraryButton =
        &AddMenuButton(menu.GetNode(), "Library", "TitleLibrary", "Library", ButtonStyle::Secondary, size);
    buttons.m_rankingButton =
        &AddMenuButton(menu.GetNode(), "Ranking", "TitleRanking", "Ranking", ButtonStyle::Secondary, size);
    // One button under three names: the node is Setting, while the text key and the icon say
    // Options.
    buttons.m_settingButton =
        &AddMenuButton(menu.GetNode(), "Setting", "TitleOptions", "Options", ButtonStyle::Secondary, size);

    // Stacked down the left edge, clear of the logo.
    auto& corner = AddColumn(group, "Corner", k_gapSmall);
    corner.GetNode().Place({0, 1}, {k_gapLarge, -k_gapLarge}, {});
    // With the pivot in the top left corner, the column grows right and down from its inset as
    // buttons are added.
    corner.GetNode().SetPivot({0, 1});
    const Vec2 small{260, 88};
    buttons.m_licenseButton =
        &AddButton<TorvButton>(corner.GetNode(), "License", UIText("TitleLicense"), ButtonStyle::Info, small);
    buttons.m_inviteLinkButton =
        &AddButton<TorvButton>(corner.GetNode(), "Community", UIText("TitleCommunity"), ButtonStyle::Info, small);
    buttons.m_wishlistButton =
        &AddButton<TorvButton>(corner.GetNode(), "Wishlist", UIText("TitleWishlist"), ButtonStyle::Info, small);
    buttons.m_exitButton = &AddButton<TorvButton>(group, "Exit", UIText("TitleExit"), ButtonStyle::Danger, {220, 88});
    // Leaving uses the back sound in place of the button's usual one.
    buttons.m_exitButton->m_clickSEKey = SEKey::BackButton;
    // Mirrors the column on the left: the same inset, measured from the top right corner, hence
    // the negative x.
    buttons.m_exitButton->GetNode().Place({1, 1}, {-k_gapLarge, -k_gapLarge}, {220, 88});
}

} // namespace

// Offers Continue only when an interrupted run is saved. This is decided once, when the component
// starts, and m_continueButton must be set by then.
void TitleButtonGroup::Start() {
    m_continueButton->GetNode().SetActive(UserData::Instance()->InterruptionData.has_value());
}

void BuildTitleScene(Node& root, LocalGamesService& gamesService) {
    // The history lists a run's items with the icons of the item bar.
    InGame::View::RegisterRewardTemplates();
    // Templates are registered before the views are added, so they are in place whenever a view
    // asks for one.
    RegisterOutGameItemTemplate();
    RegisterHistoryTemplate();
    AddBackdrop(root);
    AddLogo(root);
    AddButtons(root);
    auto& license = root.AddChild("LicenseView").Add<LicenseView>();
    // AddButtons must have run by now: without a TitleButtonGroup in the tree the lookup gives
    // null.
    license.m_openButton = root.GetInChildren<TitleButtonGroup>()->m_licenseButton;
    root.AddChild("GameSelectView").Add<GameSelectView>();
    root.AddChild("HistoryView").Add<HistoryView>();
    root.AddChild("StatisticsView").Add<StatisticsView>();
    root.AddChild("LibraryWindowUI").Add<LibraryWindowUI>();
    root.AddChild("RankingView").Add<RankingView>();
    root.AddChild("LeaderboardView").Add<LeaderboardView>(gamesService);
    root.AddChild("DemoEvent").Add<DemoEventHomeView>();
    root.AddChild("UnlockView").Add<UnlockView>();
    // Its Start searches the tree from the root and throws if one of seven components is missing,
    // among them the button group, the library window and the unlock view. Removing one of those
    // nodes above therefore stops the title from starting.
    root.AddChild("TitleScene").Add<TitleScene>();
}

} // namespace Torv::App::Title
