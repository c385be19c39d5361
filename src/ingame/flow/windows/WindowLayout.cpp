/*
 * Builds the node trees of the in-game windows and hands the finished parts to their view
 * components. Each builder puts its component on a holder node and switches off a node below it,
 * except for the upgrade buttons, whose holder itself is off. The message, result and clear
 * windows share the map-peek builder, and the message and clear windows also share the entry and
 * exit clips. Nodes belong to the tree under the root, so the pointers in the parts hold only
 * while that tree stands.
 */
#include "engine/scene/Ease.h"
#include "ingame/InGameLayout.h"
#include "ingame/cards/TextHyperLinkInfo.h"
#include "ingame/flow/windows/GameClearWindow.h"
#include "ingame/flow/windows/GameResultView.h"
#include "ingame/flow/windows/MessageWindow.h"
#include "ingame/flow/windows/UpdateRankingView.h"
#include "ingame/flow/windows/WindowViews.h"
#include "ui/theme/Builders.h"

namespace Torv::App::InGame::View {
namespace {

using namespace Theme;
namespace Layout = InGame::Layout;

constexpr float k_inSeconds = 0.3f;
constexpr float k_outSeconds = 0.25f;

/// "Default" rests hidden, "in" pops the window up and "out" fades it away, all on real time. The states show and
/// hide `window`; nothing else does.
ClipPlayer& AddWindowClips(Node& window, Node& panel) {
    auto& clips = window.Add<ClipPlayer>();
    clips.IsUnscaled = true;
    // A state of zero length that does nothing but switch the window off.
    clips.AddState("Default", 0, [&window](float) { window.SetActive(false); });
    clips.AddState("in", k_inSeconds, [&window, &panel](float t) {
        window.SetActive(true);
        // Opacity runs at double speed and the min holds it at 1 afterwards, so the window is
        // opaque after 0.15 of the 0.3 seconds while the panel is still settling.
        window.SetOpacity(Evaluate(Ease::OutQuad, std::min(1.0f, t * 2)));
        // The scale starts at 0.85 and ends at 1. OutBack overshoots on the way, so the panel is
        // briefly larger than its final size.
        panel.SetScale(0.85f + 0.15f * Evaluate(Ease::OutBack, t));
    });
    clips.AddState("out", k_outSeconds, [&window, &panel](float t) {
        window.SetOpacity(1 - Evaluate(Ease::InQuad, t));
        panel.SetScale(1 - 0.08f * t);
        // The window stays active until t reaches 1, or the fade would not be seen. It ends with
        // opacity 0 and the panel at 0.92, which needs no reset because "in" writes both from its
        // first step.
        window.SetActive(t < 1);
    });
    // Hides the window at build time, before a state has been played.
    window.SetActive(false);
    return clips;
}

/// The map button on the window, and the overlay with the return button that replaces the window meanwhile.
BoardPeek AddBoardPeek(Node& window, Node& messageRoot, Node& panel) {
    // The button is a child of the panel, so it scales with the panel during the entry. It hangs
    // 28 units past the top right corner and starts off, because the peek is optional.
    Button& map = AddSignButton(panel, "Map", "Hud/Map", ButtonStyle::Info);
    map.GetNode().Place({1, 1}, {28, 28}, {k_touchSize + 8, k_touchSize + 8});
    map.GetNode().SetActive(false);
    // The overlay is a sibling of the message root, not its child. Under the message root it would
    // vanish together with the message it stands in for.
    Node& mapView = window.AddChild("MapView").Stretch();
    Button& back = AddButton(mapView, "Return", UIText("HudBackToMessage"), ButtonStyle::Primary, {360, 96});
    back.GetNode().Place({0.5f, 0}, {0, 120}, {360, 96});
    mapView.SetActive(false);
    return {.messageRoot = &messageRoot, .mapViewRoot = &mapView, .mapButton = &map, .returnButton = &back};
}

MessageWindow& BuildMessageWindow(Node& root) {
    // The holder carries the component and the sort layer and is never switched off here. The
    // clips act on the window below it, so hiding the message does not deactivate the component
    // that has to show it again.
    Node& holder = root.AddChild("MessageWindow").Stretch().SetSortOrder(Layout::k_messageLayer);
    Node& window = holder.AddChild("Window").Stretch();
    Node& messageRoot = window.AddChild("Message").Stretch();
    AddDimmer(messageRoot);

    Node& character = AddIcon(messageRoot, "Portrait", "Sprite/UI/Hud/Portrait.png", 420).GetNode();
    // The slot fixes the portrait's horizontal place, which leaves the portrait itself at zero
    // inside it and free to move vertically. The slot is 420 wide around x = -725, so it spans
    // -935 to -515 and ends 15 units left of the panel, whose edge is at -500.
    Node& portraitSlot =
        messageRoot.AddChild("PortraitSlot").Place({0.5f, 0}, {MessageWindow::k_portraitX, 0}, {420, 460});
    character.SetParent(portraitSlot, false);
    character.Place({0.5f, 0}, {0, 0}, {420, 460});
    character.SetActive(false);

    Image& panel = AddPanel(messageRoot, "Panel", MessageWindow::k_panelArea.Size());
    // The area starts at y = -190 and is 420 high, so its centre is (0, 20). Size and position
    // both come from k_panelArea, which keeps the panel where other code reading that constant
    // expects it.
    panel.GetNode().SetAnchoredPosition(MessageWindow::k_panelArea.Center());
    Label& message = AddLabel(panel.GetNode(), "Text", "", {880, 230}, TextStyle::Paragraph);
    message.SetFontSize(k_textHeading).SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    // The text begins 40 below the panel's top and ends at 270. The buttons take 96 above a margin
    // of 44, so they begin at 280 in the 420 high panel. Ten units remain between them, and a
    // taller text box would run into the buttons.
    message.GetNode().Place({0.5f, 1}, {0, -40}, {900, 230});
    AddLinkHover(message);

    Node& buttons = AddRow(panel.GetNode(), "Buttons", k_gapLarge).GetNode();
    buttons.Place({0.5f, 0}, {0, 44}, {0, 96});
    Button& first = AddButton(buttons, "Button", "", ButtonStyle::Primary, {320, 96});
    Button& second = AddButton(buttons, "Button2", "", ButtonStyle::Secondary, {320, 96});
    Button& end = AddButton(buttons, "End", UIText("HudEndRun"), ButtonStyle::Danger, {320, 96});
    // Created last but moved to the front, so it comes before the other two buttons in the row's
    // order.
    end.GetNode().SetAsFirstSibling();
    end.GetNode().SetActive(false);
    // With this and the end button off, the window starts in its one-button form.
    second.GetNode().SetActive(false);

    BoardPeek peek = AddBoardPeek(window, messageRoot, panel.GetNode());
    // The clips get the window rather than the message root, so the exit takes the map overlay
    // away as well.
    ClipPlayer& clips = AddWindowClips(window, panel.GetNode());
    return holder.Add<MessageWindow>(MessageWindow::Parts{
        .animation = &clips,
        .windowButton = &first,
        .windowButton2 = &second,
        .messageText = &message,
        .buttonText = first.GetNode().GetInChildren<Label>(),
        .buttonText2 = second.GetNode().GetInChildren<Label>(),
        .character = &character,
        .peek = peek,
        .endButton = &end,
    });
}

/// A caption on the left of a line and its value on the right.
Label& AddStatLine(Node& column, const std::string& name, const std::string& captionKey) {
    // The line is an inset panel that the column stacks. The caption is fixed here, and only the
    // value label goes back to the caller.
    Node& line = AddPanel(column, name, {760, 76}, PanelStyle::Inset).GetNode();
    AddLabel(line, "Caption", UIText(captionKey), {400, 56}, TextStyle::Body)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {28, 0}, {400, 56});
    Label& value = AddLabel(line, "Value", "0", {300, 56}, TextStyle::Heading);
    value.SetAlign(TextAlign::Right).GetNode().Place({1, 0.5f}, {-28, 0}, {300, 56});
    return value;
}

CustomNumberTextUI& AddMoneyLine(Node& column, const std::string& name, const std::string& captionKey) {
    Label& value = AddStatLine(column, name, captionKey);
    // The number component sits on the label's own node and is given that label to write to.
    auto& number = value.GetNode().Add<CustomNumberTextUI>(value);
    // The sprite tag goes in front of the figure, so the coin is part of the text and moves with
    // it as the number grows.
    number.SetPrefix("<sprite name=\"Coin\">");
    return number;
}

GameResultView& BuildResultWindow(Node& root) {
    Node& holder = root.AddChild("GameResult").Stretch().SetSortOrder(Layout::k_windowLayer);
    Node& messageRoot = holder.AddChild("Result").Stretch();
    AddDimmer(messageRoot);
    Node& panel = AddPanel(messageRoot, "Window", {880, 760}).GetNode();
    // The panel starts at its hidden height, not at its resting place. This window has no clip
    // player, so its position is what the view works with.
    panel.SetAnchoredPosition({0, GameResultView::k_hiddenY});
    AddBanner(panel, UIText("HudResultTitle"));

    Node& column = AddColumn(panel, "Lines", k_gap).GetNode();
    column.Place({0.5f, 1}, {0, -90}, {760, 0});
    Label& round = AddStatLine(column, "Rounds", "HudResultRounds");
    auto& total = AddMoneyLine(column, "Total", "HudResultTotal");
    auto& best = AddMoneyLine(column, "BestRound", "HudResultBestRound");

    // The caption over the facility's name, then its picture and its reward.
    Node& mvp = AddPanel(column, "Mvp", {760, 150}, PanelStyle::Inset).GetNode();
    AddLabel(mvp, "Caption", UIText("HudResultMvp"), {270, 56}, TextStyle::Body)
        .SetAlign(TextAlign::Left)
        .GetNode()
        .Place({0, 0.5f}, {28, 30}, {270, 56});
    // Caption and name are each 56 high and centred 30 above and 30 below the middle, which leaves
    // 4 units between them.
    Label& facilityName = AddLabel(mvp, "Name", "", {270, 56}, TextStyle::Heading);
    facilityName.SetAlign(TextAlign::Left).GetNode().Place({0, 0.5f}, {28, -30}, {270, 56});
    // From the left edge of the 760 wide line, the texts take 28 to 298, the picture 330 to 450
    // and the value 532 to 732. Widening one of them means checking the next. The picture has no
    // sprite until a result is shown.
    Image& facility = AddIcon(mvp, "Facility", "", 120);
    facility.GetNode().Place({1, 0.5f}, {-310, 0}, {120, 120});
    Label& mvpValue = AddLabel(mvp, "Value", "0", {200, 56}, TextStyle::Heading);
    mvpValue.SetAlign(TextAlign::Right).GetNode().Place({1, 0.5f}, {-28, 0}, {200, 56});
    auto& mvpReward = mvpValue.GetNode().Add<CustomNumberTextUI>(mvpValue);
    mvpReward.SetPrefix("<sprite name=\"Coin\">");

    Image& badge = AddPanel(panel, "BestScore", {380, 72}, PanelStyle::Pill);
    badge.SetColor(k_red);
    // The button row below reaches 44 + 96 = 140 from the panel's bottom, so the badge at 166
    // clears it by 26. The tilt of 3 degrees lowers one end of the 380 wide badge by about 10,
    // which still fits.
    badge.GetNode().Place({0.5f, 0}, {0, 166}, {380, 72}).SetRotation(-3);
    Outlined(AddLabel(badge.GetNode(), "Label", UIText("HudResultBestScore"), {340, 56}, TextStyle::Heading),
             k_lightInk)
        .outlineColor = k_ink;
    // Off by default, so the view has to switch it on for a best score.
    badge.GetNode().SetActive(false);

    Node& buttons = AddRow(panel, "Buttons", k_gapLarge).GetNode();
    buttons.Place({0.5f, 0}, {0, 44}, {0, 96});
    Button& retry = AddButton(buttons, "Retry", UIText("HudResultRetry"), ButtonStyle::Positive);
    Button& title = AddButton(buttons, "Title", UIText("HudResultTitleButton"), ButtonStyle::Secondary);

    // Here the holder takes the window's role for the peek. It stays active, and the message root
    // and the map overlay are switched separately beneath it.
    BoardPeek peek = AddBoardPeek(holder, messageRoot, panel);
    messageRoot.SetActive(false);
    return holder.Add<GameResultView>(GameResultView::Parts{.messageRoot = &messageRoot,
                                                            .windowRoot = &panel,
                                                            .roundText = &round,
                                                            .totalReward = &total,
                                                            .roundMaxReward = &best,
                                                            .mvpFacilityReward = &mvpReward,
                                                            .mvpFacilityName = &facilityName,
                                                            .mvpFacilityImage = &facility,
                                                            .retryButton = &retry,
                                                            .titleButton = &title,
                                                            .bestScoreObject = &badge.GetNode(),
                                                            .peek = peek});
}

GameClearWindow& BuildGameClearWindow(Node& root) {
    Node& holder = root.AddChild("GameClear").Stretch().SetSortOrder(Layout::k_windowLayer);
    // Same split as in the message window: the component lives on the holder, and the clips switch
    // this node.
    Node& window = holder.AddChild("Window").Stretch();
    Node& messageRoot = window.AddChild("Clear").Stretch();
    AddDimmer(messageRoot);
    Node& panel = AddPanel(messageRoot, "Panel", {960, 640}).GetNode();
    AddBanner(panel, UIText("HudClearTitle"), 560, k_gold);
    // The message and the link buttons, centred together between the banner and the confirm button.
    auto& body = AddColumn(panel, "Body", k_gap, Vec2{840, 420});
    body.alignment = {0.5f, 0.5f};
    // The body runs from 64 to 484 below the top of the 640 high panel. Above the confirm button's
    // margin of 44 that leaves 112 units for the button.
    body.GetNode().Place({0.5f, 1}, {0, -64}, {840, 420});
    AddIcon(body.GetNode(), "Trophy", "Sprite/UI/Hud/Trophy.png", 128);
    AddLabel(body.GetNode(), "Text", UIText("HudClearMessage"), {840, 140}, TextStyle::Paragraph)
        .SetFontSize(k_textHeading)
        .SetAlign(TextAlign::Center);
    Node& links = AddRow(body.GetNode(), "Links", k_gap).GetNode();
    // The two link buttons take 760 of the body's 840, so the gap between them may be at most 80.
    Button& wishlist = AddButton(links, "Wishlist", UIText("HudClearWishlist"), ButtonStyle::Info, {380, 88});
    Button& chat = AddButton(links, "ChatServer", UIText("HudClearChatServer"), ButtonStyle::Info, {380, 88});
    Button& confirm = AddButton(panel, "Confirm", UIText("HudClearConfirm"), ButtonStyle::Primary);
    confirm.GetNode().Place({0.5f, 0}, {0, 44}, k_buttonSize);

    BoardPeek peek = AddBoardPeek(window, messageRoot, panel);
    ClipPlayer& clips = AddWindowClips(window, panel);
    return holder.Add<GameClearWindow>(GameClearWindow::Parts{.animation = &clips,
                                                              .windowButton = &confirm,
                                                              .peek = peek,
                                                              .wishlistButton = &wishlist,
                                                              .chatServerButton = &chat});
}

UpdateRankingView& BuildUpdateRanking(Node& root) {
    Node& holder = root.AddChild("UpdateRanking").Stretch().SetSortOrder(Layout::k_windowLayer);
    Image& backdrop = AddDimmer(holder, "Backdrop");
    // The backdrop's node is itself the popup. It serves as the root to show, the home of the clip
    // and the surface that takes the closing click, and the panel is its child.
    Node& popup = backdrop.GetNode();
    Node& panel = AddPanel(popup, "Panel", {760, 520}).GetNode();
    AddBanner(panel, UIText("HudNewRecord"), 520, k_gold);
    Label& score = AddLabel(panel, "Score", "0", {600, 110}, TextStyle::Title);
    score.GetNode().SetAnchoredPosition({0, 90});
    // The caption ends and the rank begins either side of the middle, so they read as one line.
    Node& rankCaption = AddLabel(panel, "RankCaption", UIText("HudRank"), {236, 60}, TextStyle::Heading)
                            .SetAlign(TextAlign::Right)
                            .GetNode()
                            .SetAnchoredPosition({-132, -40});
    // The caption is 236 wide around -132 and so ends at -14, while the rank is 140 wide around 70
    // and starts at 0. The 14 units between them act as the space in the line.
    Label& rank = AddLabel(panel, "Rank", "", {140, 80}, TextStyle::Title);
    rank.SetAlign(TextAlign::Left).GetNode().SetAnchoredPosition({70, -40});
    Label& prompt = AddLabel(panel, "Prompt", UIText("HudTapToGoOn"), {600, 50}, TextStyle::Body);
    prompt.GetNode().SetAnchoredPosition({0, -190});

    auto& clips = popup.Add<ClipPlayer>();
    clips.IsUnscaled = true;
    // The panel grows from nothing to full size with a slight overshoot. Unlike the clips of the
    // other windows, this state does not activate the popup, so ShowTask has to do that before
    // playing it.
    clips.AddState("in", 0.4f, [&panel](float t) { panel.SetScale(Evaluate(Ease::OutBack, t)); });
    // These parts would give the result away during the entry. ShowTask switches them on in turn:
    // the score, then the caption with the rank, then the prompt.
    for (Node* hidden : {&score.GetNode(), &rankCaption, &rank.GetNode(), &prompt.GetNode()})
        hidden->SetActive(false);
    popup.SetActive(false);
    return holder.Add<UpdateRankingView>(UpdateRankingView::Parts{.root = &popup,
                                                                  .scoreNumberText = &score,
                                                                  .rankingText = &rankCaption,
                                                                  .rankingNumberText = &rank,
                                                                  .bgImage = &backdrop,
                                                                  .gotoHomeText = &prompt,
                                                                  .animation = &clips});
}

UpgradeButtonView& BuildUpgradeButtons(Node& root) {
    Node& holder = root.AddChild("UpgradeButtons").Place({0.5f, 0}, {0, 40}, {1040, 120});
    holder.SetSortOrder(Layout::k_hudLayer);
    Node& row = AddRow(holder, "Row", k_gap).GetNode();
    UpgradeButtonView::Parts parts;
    // The name serves as both the node's name and the end of the text key, so "Map" looks up
    // "HudUpgradeMap". Renaming a button therefore needs a matching text entry.
    const auto add = [&row](const char* name) {
        Button& button = AddButton(row, name, UIText(std::string("HudUpgrade") + name), ButtonStyle::Positive);
        return &button;
    };
    parts.upgradeFacilityButton = add("Facility");
    parts.upgradeMapButton = add("Map");
    parts.upgradeCharacterButton = add("Character");
    // The money texts are the labels found inside the buttons, and no separate ones are built.
    // Writing an amount to one therefore replaces what that label showed.
    parts.upgradeFacilityMoneyText = parts.upgradeFacilityButton->GetNode().GetInChildren<Label>();
    parts.upgradeMapMoneyText = parts.upgradeMapButton->GetNode().GetInChildren<Label>();
    parts.upgradeCharacterMoneyText = parts.upgradeCharacterButton->GetNode().GetInChildren<Label>();
    // No screen offers these.
    holder.SetActive(false);
    return holder.Add<UpgradeButtonView>(parts);
}

} // namespace

WindowViews BuildWindowViews(Node& root) {
    // Braced initialisers run from left to right, so the windows are created in this order as
    // children of the root. The struct holds references into that tree and must not be used after
    // the tree is gone.
    return {.message = BuildMessageWindow(root),
            .result = BuildResultWindow(root),
            .gameClear = BuildGameClearWindow(root),
            .updateRanking = BuildUpdateRanking(root),
            .upgradeButtons = BuildUpgradeButtons(root)};
}

} // namespace Torv::App::InGame::View
