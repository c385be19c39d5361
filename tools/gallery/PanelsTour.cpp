/*
 * Registers the "panels" tour, which shoots the draw, shop, picker and hover panels in a scene
 * built from the views alone, with no game logic behind them. The tour stands in for the model: it
 * fills in the offers, choices and tile records by hand, picking the rows with the longest texts
 * so that the panels are shown at their fullest. Most screens follow one pattern, in which a task
 * is started, its panel is tapped and shot, and a last tap ends the task so that Await can collect
 * it. The tile views and the Grid of tile records are separate and have to be changed together,
 * and the screens run in order on the same views.
 */
#include "Gallery.h"
#include "StageHeader.h"

#include "core/run/PlayData.h"
#include "core/settings/FacilityLevelSetting.h"
#include "core/settings/GroundSetting.h"
#include "core/settings/ItemSetting.h"
#include "core/settings/SpecialSetting.h"
#include "core/text/TextTable.h"
#include "core/text/TextUtility.h"
#include "engine/runtime/Palette.h"
#include "ingame/board/rewards/ItemView.h"
#include "ingame/board/rewards/ItemViewManager.h"
#include "ingame/board/rewards/RewardViews.h"
#include "ingame/board/rewards/TokenView.h"
#include "ingame/board/tiles/BoardViews.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/cards/MouseOverInfo.h"
#include "ingame/flow/hud/HudViews.h"
#include "ingame/panels/PanelViews.h"
#include "ingame/panels/cards/ItemInfoPanelView.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ingame/panels/gauge/DevelopmentLevelView.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ingame/panels/shop/ShopView.h"
#include "ui/input/DoubleClickChecker.h"

namespace Torv {
namespace {

namespace TextTable = App::TextTable;
namespace Settings = App::Settings;
using namespace App::InGame::Data;
using namespace App::InGame::View;

// The scene must hold a T, as the pointer is dereferenced without a check. The reference belongs
// to the scene and is good only while that scene is loaded.
template <class T>
T& Find() {
    return *SceneManager::Instance().Root().GetInChildren<T>();
}

// Steps the engine itself until the task is done, for 600 frames at most. A task that waits for a
// tap must therefore get that tap before it is handed over here, since nothing taps during the
// loop.
template <class T>
T Await(Gallery& gallery, Task<T> task) {
    for (int frame = 0; frame < 600 && !task.IsDone(); ++frame)
        gallery.GetEngine().Step();
    return task.Result();
}

// Taps and hovers take screen positions, so the centre is found in the node's own space and then
// converted.
Vec2 ScreenCentre(const Node& node) {
    return node.LocalToScreen(node.LocalRect().Center());
}

/// The rows whose texts are longest in the current locale, longest first.
template <class Row, class Text>
std::vector<const Row*> Longest(const std::vector<Row>& rows, Text text, std::size_t count) {
    // Each pair holds a text's size and the row's distance from the end, so that sorting downwards
    // puts the earlier row first among equal sizes. Sizes 10, 20, 20 give (10, 3), (20, 2), (20,
    // 1), which sort to (20, 2), (20, 1), (10, 3), that is rows 1, 2, 0.
    std::vector<std::pair<std::size_t, std::size_t>> lengths;
    for (std::size_t i = 0; i < rows.size(); ++i)
        lengths.emplace_back(text(rows[i]).size(), rows.size() - i);
    std::ranges::sort(lengths, std::greater{});
    // The pointers lead into `rows`, which must outlive them. Fewer rows than `count` gives all of
    // them.
    std::vector<const Row*> longest;
    for (std::size_t i = 0; i < std::min(count, lengths.size()); ++i)
        longest.push_back(&rows[rows.size() - lengths[i].second]);
    return longest;
}

/// The facilities whose level-1 descriptions are longest, and a rare one to show a card without a hold mark.
std::vector<std::string> DrawnFacilities() {
    const auto& levels = Settings::FacilityLevelSetting::Instance()->FacilityDataList;
    std::vector<Settings::FacilityLevelData> firsts;
    for (const auto& level : levels)
        if (level.Level == 1)
            firsts.push_back(level);
    // The IDs are copied out because the rows found here lie in `firsts`, which ends with this
    // function.
    std::vector<std::string> ids;
    for (const auto* row :
         Longest(firsts, [](const auto& level) { return TextTable::GetFacilityDescription(level.ID); }, 2))
        ids.push_back(row->FacilityID);
    for (const auto& row : Settings::FacilitySetting::Instance()->FacilityDataList)
        if (row.Rarity >= 4 && row.IsWork) {
            // The rare one goes second, so the order is longest, rare, second longest. The callers
            // count on it: ids[0] is the held card, and ids[2] and the back are the second
            // longest.
            ids.insert(ids.begin() + 1, row.ID);
            break;
        }
    return ids;
}

// The two lists run in parallel, one status for each placeable tile. A caller that replaces the
// tiles has to replace the statuses to match, as PickerScreens does.
std::shared_ptr<ChoiceFacilityData> Entry(std::string id, bool isHold = false) {
    auto entry = std::make_shared<ChoiceFacilityData>();
    entry->ID = std::move(id);
    entry->IsHold = isHold;
    entry->PlaceableTileIndex = {{1, 1}, {2, 2}};
    entry->PlacedFacilityStatus = {{.Level = 1}, {.Level = 1}};
    return entry;
}

std::shared_ptr<ShopData> Offers() {
    auto data = std::make_shared<ShopData>();
    // Turns a lookup by ID into one by row, which is what Longest calls.
    const auto text = [](auto describe) { return [describe](const auto& row) { return describe(row.ID); }; };
    for (const auto* row : Longest(Settings::ItemSetting::Instance()->ItemDataList,
                                   text([](const std::string& id) { return TextTable::GetItemDescription(id); }), 3))
        data->ItemDataList.push_back({.ID = row->ID, .Price = row->Price});
    for (const auto* row : Longest(Settings::SpecialSetting::Instance()->SpecialDataList,
                                   text([](const std::string& id) { return TextTable::GetSpecialDescription(id); }), 3))
        data->SpecialDataList.push_back({.ID = row->ID, .Price = row->Price});
    for (const auto* row : Longest(Settings::GroundSetting::Instance()->GroundDataList,
                                   text([](const std::string& id) { return TextTable::GetGroundDescription(id); }), 1))
        data->GroundDataList.push_back({.ID = row->ID, .Price = 12});
    // Marks the second item as held, so the item table needs at least two rows.
    data->ItemDataList[1].IsHold = true;
    data->RelotteryPrice = 2;
    data->TokenPrice = {1, 3};
    return data;
}

/// A facility placed on the board, and the same as the views' record of the tile.
void Place(Gallery& gallery, Grid<TileData>& board, Vec2Int tile, const std::string& id, int level) {
    // The view is finished before the record is written, and both get the same ID and level, so
    // that panels which read the record agree with the board on screen.
    Await(gallery, Find<TileViewManager>().GetTile(tile)->SetFacilityTask(id, level, false));
    // The level's own work, with a little more reward, as a neighbour's ability would give.
    const auto* row = Settings::FacilityLevelSetting::Instance()->FindFacilityLevelData(id, level);
    // A level that has no row, or no reward of its own, stays at 0. A reward of 10 becomes 15.
    const int reward = row && row->WorkReward > 0 ? row->WorkReward + 5 : 0;
    board.At(tile).Facility =
        FacilityData{.ID = id, .Status = {.Level = level, .WorkTime = row ? row->WorkTime : 0, .WorkReward = reward}};
}

void DrawScreens(Gallery& gallery, Lifetime& life, const Grid<TileData>& board) {
    auto& screen = Find<FacilitySelectView>();
    const auto ids = DrawnFacilities();
    UpgradeFacilityArgs args{.CurrentTileDataList = board, .RelotteryTokenCount = 2, .ReplaceTokenCount = 1};
    // Only the first card is held, which leaves the rare second one without the mark.
    for (std::size_t i = 0; i < ids.size(); ++i)
        args.FacilityDataList.push_back(Entry(ids[i], i == 0));
    Await(gallery, screen.SetupTask(args, true, false, false, [](int) {}));
    // Kept in a variable and not awaited yet, because the taps below need the selection to be
    // open. The skip tap is its answer.
    Task<int> answer = screen.SelectFacilityAsync();
    // The player's tap-twice option is on: the first tap lifts a card.
    gallery.GetEngine().Tap(ScreenCentre(*screen.Cards()[2]->GetParts().rect));
    gallery.Wait(0.3f);
    gallery.Shoot("draw");
    gallery.GetEngine().Tap(ScreenCentre(*screen.GetParts().enhanceCheckBox));
    gallery.Wait(0.3f);
    gallery.Shoot("draw-preview");
    gallery.GetEngine().Tap(ScreenCentre(screen.GetParts().showTileViewButton->GetNode()));
    gallery.Wait(0.3f);
    gallery.Shoot("draw-peek");
    // The peek at the board is still open from the last shot, so it is cancelled before the skip
    // button is tapped.
    gallery.GetEngine().Tap(ScreenCentre(screen.GetParts().cancelButton->GetNode()));
    gallery.GetEngine().Tap(ScreenCentre(screen.GetParts().skipButton->GetNode()));
    Await(gallery, std::move(answer));

    // The same arguments again with one flag changed, to show the draw when its relottery is free.
    args.IsFreeRelottery = true;
    Await(gallery, screen.SetupTask(args, true, false, false, [](int) {}));
    // Spawned, as this answer is not read. The wait after the skip tap gives the panel time to
    // finish before the next one is set up.
    life.Spawn(screen.SelectFacilityAsync());
    gallery.Shoot("draw-free");
    gallery.GetEngine().Tap(ScreenCentre(screen.GetParts().skipButton->GetNode()));
    gallery.Wait(0.2f);

    auto& capsule = Find<SpecialFacilitySelectView>();
    // This screen offers a single facility, so the list is replaced and not added to.
    args.FacilityDataList = {Entry(ids.back())};
    Await(gallery, capsule.SetupTask(args, true, false));
    Task<int> choice = capsule.SelectFacilityTask();
    gallery.Shoot("capsule");
    gallery.GetEngine().Tap(ScreenCentre(capsule.GetParts().skipButton->GetNode()));
    Await(gallery, std::move(choice));
}

void ShopScreens(Gallery& gallery, Lifetime& life) {
    auto& play = *App::InGame::Data::PlayData::Instance();
    play.TokenCount[2] = 9;
    auto& shop = Find<ShopView>();
    // Static, because the shop is given their addresses and may keep them after this function
    // returns. One subject of indexes serves for all seven places, as nothing is sent through them
    // here.
    static const Subject<> relottery;
    static const Subject<int> indexes;
    // With this on, a first tap only selects, so each single tap below leaves an offer selected
    // for its picture.
    DoubleClickChecker::EnableDoubleClick();
    Await(gallery, shop.ShowShopTask(
                       Offers(), {&relottery, &indexes, &indexes, &indexes, &indexes, &indexes, &indexes, &indexes}));
    // The index counts from zero, so this is the last of the three specials. The availability is
    // updated afterwards so that it takes the sold-out offer into account.
    shop.ShowSoldOutUI_Special(2);
    shop.UpdatePurchaseAvailability();
    gallery.GetEngine().Tap(ScreenCentre(*shop.ItemSlot(0)->GetParts().buyButton));
    gallery.Wait(0.5f);
    gallery.Shoot("shop");
    gallery.GetEngine().Tap(ScreenCentre(*shop.SpecialSlot(0)->GetParts().buyButton));
    gallery.Wait(0.5f);
    gallery.Shoot("shop-special");
    gallery.GetEngine().Tap(ScreenCentre(*shop.GroundSlot(0)->GetParts().buyButton));
    gallery.Wait(0.5f);
    gallery.Shoot("shop-ground");
    // The setting is shared by all panels, so it is put back before the skip button is tapped and
    // the next screens begin.
    DoubleClickChecker::DisableDoubleClick();
    // Started before the tap, so that the shop is already waiting when the skip button is pressed.
    Task<> closing = shop.WaitShopTask();
    gallery.GetEngine().Tap(ScreenCentre(shop.GetParts().skipButton->GetNode()));
    Await(gallery, std::move(closing));
    (void)life;
}

// The board is a copy: the records changed here do not reach the caller's board, while the tile
// views keep their changes.
void PickerScreens(Gallery& gallery, Lifetime& life, Grid<TileData> board) {
    auto& tiles = Find<TileViewManager>();
    const auto ids = DrawnFacilities();
    const std::string ground = Settings::GroundSetting::Instance()->GroundDataList.front().ID;
    Await(gallery, tiles.GetTile({3, 1})->SetGroundTask(ground));
    board.At(3, 1).GroundID = ground;

    // A drawn facility goes where the same one stands, on the ground: all three cards are up.
    auto& place = Find<TileSelectView>();
    const auto& facilities = Settings::FacilitySetting::Instance()->FacilityDataList;
    // A second level is needed, since the card for the occupied tile shows the facility raised
    // from level 1 to 2.
    const auto& raised =
        *std::ranges::find_if(facilities, [](const auto& row) { return row.IsWork && row.MaxLevel >= 2; });
    Place(gallery, board, {0, 0}, raised.ID, 1);
    board.At(0, 0).GroundID = ground;
    Await(gallery, tiles.GetTile({0, 0})->SetGroundTask(ground));
    auto choice = Entry(raised.ID);
    choice->PlaceableTileIndex = {{0, 0}, {2, 2}, {0, 4}};
    // As the model tells it: the level's own work, which no ability changes yet.
    const auto status = [&](int level) {
        // Used without a null check: levels 1 and 2 are the only ones asked for, and `raised` was
        // chosen to have both.
        const auto* row = Settings::FacilityLevelSetting::Instance()->FindFacilityLevelData(raised.ID, level);
        return FacilityStatus{.Level = level, .WorkTime = row->WorkTime, .WorkReward = row->WorkReward};
    };
    // In the order of the tiles above: {0, 0} already holds the facility at level 1 and would go
    // to 2, while the two empty tiles would get a new one at level 1.
    choice->PlacedFacilityStatus = {status(2), status(1), status(1)};
    const UpgradeFacilityArgs placing{.CurrentTileDataList = board};
    tiles.SetCollider(true);
    Await(gallery, place.SetupTask(placing, choice));
    Task<Vec2Int> placed = place.SelectTileAsync(placing, choice);
    gallery.GetEngine().Tap(ScreenCentre(tiles.GetTile({0, 0})->GetNode()));
    gallery.Wait(0.5f);
    gallery.Shoot("place");
    // Cancelling ends the selection, so the await below returns and the facility is not placed.
    gallery.GetEngine().Tap(ScreenCentre(place.GetParts().cancelButton->GetNode()));
    Await(gallery, std::move(placed));
    tiles.SetCollider(false);
    gallery.Wait(0.5f);

    // With confirmation asked for, a first tap focuses a tile and a second picks it.
    DoubleClickChecker::EnableDoubleClick();
    auto& replace = Find<ReplaceTileSelectView>();
    life.Spawn(replace.ReplaceSelectTileAsync({.CurrentTileDataList = board}));
    // This tile got its facility at the start of the tour, so there is something to move.
    gallery.GetEngine().Tap(ScreenCentre(tiles.GetTile({1, 3})->GetNode()));
    gallery.Wait(0.5f);
    gallery.Shoot("replace-source");
    // The second tap on the same tile picks it as the source. The tap on {3, 1} that follows is a
    // first one again, so the destination is only focused when its picture is taken.
    gallery.GetEngine().Tap(ScreenCentre(tiles.GetTile({1, 3})->GetNode()));
    gallery.Wait(0.1f);
    gallery.GetEngine().Tap(ScreenCentre(tiles.GetTile({3, 1})->GetNode()));
    gallery.Wait(0.5f);
    gallery.Shoot("replace-destination");
    gallery.GetEngine().Tap(ScreenCentre(replace.GetParts().cancelButton->GetNode()));
    gallery.Wait(0.5f);

    auto& grounds = Find<GroundTileSelectView>();
    tiles.SetCollider(true);
    // The tile {3, 1} was the last one focused above and is also the first one tapped below.
    // Without this reset, that tap could count as the second and pick the tile before its picture
    // is taken.
    DoubleClickChecker::SetSelectObject(nullptr);
    Task<Vec2Int> pick = grounds.SelectTileAsync({.ID = Settings::GroundSetting::Instance()->GroundDataList.back().ID,
                                                  .PlaceableTileIndex = {{3, 1}, {1, 3}, {2, 2}},
                                                  .CurrentTileDataList = board});
    gallery.GetEngine().Tap(ScreenCentre(tiles.GetTile({3, 1})->GetNode()));
    gallery.Wait(0.5f);
    gallery.Shoot("ground");
    // The confirming tap, which lets the pending pick finish.
    gallery.GetEngine().Tap(ScreenCentre(tiles.GetTile({3, 1})->GetNode()));
    Await(gallery, std::move(pick));
    DoubleClickChecker::DisableDoubleClick();
    tiles.SetCollider(false);
    gallery.Wait(0.5f);
}

void HoverScreens(Gallery& gallery, Lifetime& life) {
    auto& gauge = Find<DevelopmentLevelView>();
    Await(gallery, gauge.SetupTask());
    // The play data already holds the new level when the gauge is told of the gain, and the two
    // numbers agree: a rise of 12 to level 12 starts from 0.
    App::InGame::Data::PlayData::Instance()->DevelopmentLevel = 12;
    life.Spawn(gauge.OnUpdateDevelopmentLevelTask({.AddDevelopmentLevel = 12, .ActivateAblityCount = 2}));
    gallery.Wait(1.5f);
    gallery.GetEngine().Hover(ScreenCentre(gauge.GetParts().frameButton->GetNode()) + Vec2{-120, 40});
    gallery.Wait(0.2f);
    gallery.Shoot("development");
    // Moves the pointer off the gauge into a corner, so that its hover panel does not stay in the
    // next pictures.
    gallery.GetEngine().Hover({4, 4});

    auto& info = *MouseOverInfo::Instance();
    life.Spawn(info.ShowFacilityInfoTask(DrawnFacilities().front(), {1300, 700}));
    gallery.Wait(0.2f);
    gallery.Shoot("hover-facility");
    // Each info panel is hidden before the next is shown, because they all go through the one
    // MouseOverInfo.
    info.HideInfo();
    info.ShowCommentaryPanel(TextTable::Follow(TextTable::GetCommentaryText, "DevGoldenAge"), {700, 300});
    gallery.Wait(0.2f);
    gallery.Shoot("hover-commentary");
    info.HideInfo();
    // Facilities that a text names by their group, or in a list, and what a group's name explains.
    for (const auto& [facility, shot] :
         {std::pair{"Apartment", "hover-facility-group"}, {"Consultancy", "hover-facility-list"}}) {
        life.Spawn(info.ShowFacilityInfoTask(facility, {1300, 700}));
        gallery.Wait(0.2f);
        gallery.Shoot(shot);
        info.HideInfo();
    }
    info.ShowCommentaryPanel(TextTable::Follow(TextTable::GetCommentaryText, "Gambling"), {700, 300});
    gallery.Wait(0.2f);
    gallery.Shoot("hover-group");
    info.HideInfo();

    auto& items = Find<ItemViewManager>();
    // The vector is a temporary, but the row it points to belongs to the item settings, so the
    // reference stays good.
    const auto& item = *Longest(
                            Settings::ItemSetting::Instance()->ItemDataList,
                            [](const auto& row) { return TextTable::GetItemDescription(row.ID); }, 1)
                            .front();
    Await(gallery, items.AddItemTask(item.ID, 0));
    gallery.Wait(0.5f);
    // Without an icon in the first slot, the picture is left out and the tour goes on.
    if (ItemView* icon = items.GetItem(0)) {
        gallery.GetEngine().Hover(ScreenCentre(icon->GetNode()));
        gallery.Wait(0.1f);
        life.Spawn(Find<ItemInfoPanelView>().ShowItemInfoPanelTask({.itemID = item.ID, .statusText = "3"}));
        gallery.Wait(0.2f);
        gallery.Shoot("item-info");
    }
    // The status lines that counting items write into their texts: how often one acted, and what one gives now.
    for (const auto& [itemID, status, shot] :
         {std::tuple{"RainCheck", fmt::format("({} : 3)", TextTable::GetUIText("ActivationCount")), "item-info-count"},
          {"Bonsai",
           fmt::format("({}:{})", TextTable::GetUIText("CurrentValue"), App::TextUtility::MultiplierText(1.3f)),
           "item-info-value"}}) {
        // The status is wrapped in a colour tag with the palette's blue as hex digits, so the
        // panel gets markup and not plain text.
        const std::string line = fmt::format("<color=#{}>{}</color>", Palette::ToHex(PaletteEntry::Blue), status);
        life.Spawn(Find<ItemInfoPanelView>().ShowItemInfoPanelTask({.itemID = itemID, .statusText = line}));
        gallery.Wait(0.2f);
        gallery.Shoot(shot);
    }
}

const Tour k_tour("panels", [](Gallery& gallery) {
    auto& play = *App::InGame::Data::PlayData::Instance();
    play.TownID = "OfficeTown";
    // Only names the scene and how to build it. The views can be found once LoadScene below has
    // loaded it.
    gallery.GetEngine().Scenes().AddScene("PanelsTour", [](Node& root) {
        Node& canvas = root.AddChild("Canvas").Stretch();
        BuildRewardViews(canvas);
        BuildBoardViews(canvas);
        BuildHudViews(canvas);
        BuildPanelViews(canvas);
    });
    gallery.GetEngine().Scenes().LoadScene("PanelsTour");
    gallery.Wait(0.1f);
    // The tiles have to be set up before Place asks for one of them.
    Await(gallery, Find<TileViewManager>().SetupTask());
    Lifetime header;
    ShowStageHeader(gallery, header, "Level1", 160);
    // Scaled game time stands still for the screens below. The scale is global, so it is set back
    // to 1 at the end for the tours that follow in the same process.
    Time::SetScale(0);

    Grid<TileData> board(5, 5);
    const auto ids = DrawnFacilities();
    Place(gallery, board, {1, 3}, ids[0], 1);
    // Level 2 where the facility has one, else level 1, so that a level beyond its maximum is
    // never asked for.
    Place(gallery, board, {3, 1}, ids[2],
          std::min(2, Settings::FacilitySetting::Instance()->FindFacilityData(ids[2])->MaxLevel));
    Place(gallery, board, {4, 4}, ids[0], 1);
    auto& tokens = Find<TokenView>();
    // The same counts as the panels are given: two relottery tokens and one replace token in
    // DrawScreens, and nine in ShopScreens.
    tokens.AddCount(TokenType::FacilityRelottery, 2);
    tokens.AddCount(TokenType::FacilityReplace, 1);
    tokens.AddCount(TokenType::ShopMoney, 9);

    // Declared after the board and so destroyed before it, along with any task that is still held.
    Lifetime life;
    DrawScreens(gallery, life, board);
    ShopScreens(gallery, life);
    PickerScreens(gallery, life, board);
    HoverScreens(gallery, life);
    Time::SetScale(1);
});

} // namespace
} // namespace Torv
