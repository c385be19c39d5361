// The moves of a player who means to win: simple rules of thumb, played through the screens by taps alone.

#include "RandomPlayer.h"

#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/settings/FacilitySetting.h"
#include "core/settings/GameSetting.h"
#include "ingame/InGameScene.h"
#include "ingame/board/tiles/TileSelectView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/hud/PlayModeButtonView.h"
#include "ingame/panels/draw/FacilitySelectView.h"
#include "ingame/panels/draw/SpecialFacilitySelectView.h"
#include "ingame/panels/pickers/GroundTileSelectView.h"
#include "ingame/panels/pickers/ReplaceTileSelectView.h"
#include "ingame/panels/shop/ShopView.h"
#include "model/board/FacilityBase.h"
#include "model/board/LandTile.h"
#include "model/run/GameLogic.h"
#include "ui/input/DoubleClickChecker.h"

#include <fmt/format.h>

namespace Torv::Testing {
namespace {

using namespace App::InGame;
using App::InGame::Data::PlayData;

constexpr std::string_view k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
// Shown only when a message offers two answers. MoveSensibly tries this path before the first
// button's, and falls back to the first when the tap here is not made.
constexpr std::string_view k_messageSecondButton = "MessageWindow/Window/Message/Panel/Buttons/Button2";
constexpr std::string_view k_resultTitle = "GameResult/Result/Window/Buttons/Title";
constexpr std::string_view k_resultRetry = "GameResult/Result/Window/Buttons/Retry";
/// More offers of a kind than any shop shows.
constexpr int k_shopSlots = 8;

bool IsShown(const Node* node) {
    return node && node->IsActiveInHierarchy();
}

// Null outside a run: either no InGameScene is loaded or the scene holds no logic yet. The cast is
// unchecked, so it relies on the scene's logic being a Model::GameLogic.
Model::GameLogic* LogicOf(SceneManager& scenes) {
    auto* scene = scenes.FindComponent<InGameScene>();
    return scene ? static_cast<Model::GameLogic*>(scene->GameLogic()) : nullptr;
}

// The cell must lie on the board, since the tile is dereferenced without a check; the callers pass
// cells from Cells. Null means that the cell is free.
const Model::FacilityBase* FacilityAt(Model::GameLogic& logic, Vec2Int cell) {
    return logic.Context().Tiles.At(cell.x, cell.y)->Facility();
}

/// The board's cells, in board order.
std::vector<Vec2Int> Cells(Model::GameLogic& logic) {
    std::vector<Vec2Int> cells;
    // Column by column: a board of 2 by 2 gives (0, 0), (0, 1), (1, 0), (1, 1).
    for (int x = 0; x < logic.Context().Tiles.Width(); ++x)
        for (int y = 0; y < logic.Context().Tiles.Height(); ++y)
            cells.push_back({x, y});
    return cells;
}

int Neighbours(Model::GameLogic& logic, Vec2Int cell) {
    int count = 0;
    for (const Vec2Int step : {Vec2Int{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const Vec2Int next = cell + step;
        // Beyond the board's edge there is no tile, so a corner cell counts at most 2 and an inner
        // one at most 4. Diagonal cells do not count.
        const Model::LandTile* tile = logic.Context().Tiles.At(next);
        count += tile && tile->Facility() ? 1 : 0;
    }
    return count;
}

/// What a facility earns a second at that status; one without workers earns nothing by itself.
double Income(const std::string& facilityID, const Data::FacilityStatus& status) {
    // The 1.5 added to the work time keeps the divisor above zero for instant work and stands for
    // a pause between jobs: a reward of 100 in 3.5 s counts as 100 / 5 = 20. An unknown ID earns
    // 0, like a facility without workers.
    const auto* row = App::Settings::FacilitySetting::Instance()->FindFacilityData(facilityID);
    return row && row->IsWork ? status.WorkReward.convert_to<double>() / (status.WorkTime + 1.5) : 0;
}

/// A rule of thumb for what a facility is worth on a cell: its income against the median of the board's, a little
/// for abilities and for neighbours, whose abilities reach it and whom its own reach.
double Worth(const Data::UpgradeFacilityArgs& draw, const std::string& facilityID, const Data::FacilityStatus& status,
             Vec2Int cell) {
    // Facilities that earn nothing are left out, or a board full of them would pull the median
    // down to zero.
    std::vector<double> incomes;
    for (const Data::TileData& tile : draw.CurrentTileDataList)
        if (tile.Facility)
            if (const double income = Income(tile.Facility->ID, tile.Facility->Status); income > 0)
                incomes.push_back(income);
    std::ranges::sort(incomes);
    // For an even count this takes the upper of the middle two: 2, 4, 10, 20 gives 10. The floor
    // of 1 covers an empty board and keeps tiny incomes from blowing up the quotient below.
    const double typical = incomes.empty() ? 1 : std::max(1.0, incomes[incomes.size() / 2]);
    int neighbours = 0;
    for (const Vec2Int step : {Vec2Int{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        neighbours +=
            draw.CurrentTileDataList.Contains(cell + step) && draw.CurrentTileDataList.At(cell + step).Facility ? 1 : 0;
    const int rarity = App::Settings::FacilitySetting::Instance()->GetFacilityRarity(facilityID);
    // With an income of 20 against a typical 10, rarity 2, level 1 and two neighbours, this is 2 +
    // 0.6 + 0.1 = 2.7.
    return Income(facilityID, status) / typical + 0.3 * rarity * status.Level + 0.05 * neighbours;
}

// As built, it means "no placement": card stays at -1 until some gain exceeds 0, and ChooseCard
// reads that as a reason to skip.
struct Placement {
    int card = -1;
    Vec2Int cell{};
    double gain = 0;
};

/// The card and cell that raise the board's worth the most, if any does.
Placement BestPlacement(const Data::UpgradeFacilityArgs& draw) {
    Placement best;
    for (int card = 0; card < std::ssize(draw.FacilityDataList); ++card) {
        const Data::ChoiceFacilityData& choice = *draw.FacilityDataList[card];
        // Cells and statuses are paired by index: status i is what the facility would have on cell
        // i. The shorter list sets the end, so a cell without a status is not considered.
        for (std::size_t i = 0; i < choice.PlaceableTileIndex.size() && i < choice.PlacedFacilityStatus.size(); ++i) {
            const Vec2Int cell = choice.PlaceableTileIndex[i];
            // On an occupied cell only the improvement counts, and it weighs half as much again
            // when the card matches the facility there. A worth of 2.7 over an old 1.7 gains 1.0,
            // or 1.5 for the same ID.
            double gain = Worth(draw, choice.ID, choice.PlacedFacilityStatus[i], cell);
            if (const auto& old = draw.CurrentTileDataList.At(cell).Facility)
                gain = (gain - Worth(draw, old->ID, old->Status, cell)) * (old->ID == choice.ID ? 1.5 : 1.0);
            // The comparison is strict, so the earlier card and cell win a tie, and a placement
            // that gains nothing or loses worth is not taken.
            if (gain > best.gain)
                best = {card, cell, gain};
        }
    }
    return best;
}

/// Free cells among others first, where the abilities of neighbours reach.
std::vector<Vec2Int> FreeCells(Model::GameLogic& logic) {
    std::vector<std::pair<int, Vec2Int>> ranked;
    for (const Vec2Int cell : Cells(logic))
        if (!FacilityAt(logic, cell))
            ranked.push_back({Neighbours(logic, cell), cell});
    // Ties are broken by x, then y, because the sort is not stable and a seed has to replay the
    // same game. Ranks 1 at (0, 2), 3 at (2, 1) and 1 at (0, 0) come out as (2, 1), (0, 0), (0,
    // 2).
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first
                                  : std::pair(a.second.x, a.second.y) < std::pair(b.second.x, b.second.y);
    });
    std::vector<Vec2Int> cells;
    for (const auto& [rank, cell] : ranked)
        cells.push_back(cell);
    return cells;
}

} // namespace

// True says that the tap was made, not that the game accepted it; PickCell therefore looks at the
// screen afterwards. Only the centre is tested, and a hit on a descendant, such as a label on a
// button, counts as a hit on the node.
bool RandomPlayer::TapNode(const Node& node, std::string_view what) {
    const Vec2 centre = node.LocalToScreen(node.LocalRect().Center());
    const Node* hit = m_game.GetEngine().Scenes().HitTest(centre);
    if (!IsShown(&node) || !hit || !hit->IsWithin(node))
        return false;
    // Noted before the tap, so that a fault which the tap sets off finds this move among the last
    // ones.
    Note(fmt::format("sensibly tap {} {}", what, PathOf(node)));
    ++m_report.sensibleMoves;
    Tap(centre);
    // The first tap may already have closed the screen, so the second is made only while the node
    // is still shown. Both together count as one sensible move.
    if (DoubleClickChecker::NeedDoubleClick() && IsShown(&node)) {
        Wait(2);
        Tap(centre);
    }
    return true;
}

bool RandomPlayer::TapShown(std::string_view path) {
    const Node* node = m_game.GetEngine().Scenes().Find(path);
    return node && TapNode(*node, "");
}

// Makes at most one move a call, from the first rule that applies. The order follows what lies on
// top: questions, then the result, then the choices of the run, and only then speed and waiting.
bool RandomPlayer::MoveSensibly() {
    SceneManager& scenes = m_game.GetEngine().Scenes();
    // A question stands over everything; the level clear's answers go on endless or end the run.
    if (IsShown(scenes.Find(k_messageSecondButton)) && Chance(0.35) && TapShown(k_messageSecondButton))
        return true;
    if (TapShown(k_messageButton))
        return true;
    if (scenes.Root().Name() != "InGame_Mobile")
        return MoveOnTitle();
    // One time in five the run is played again, else it goes back to the title. While the result
    // is up nothing below is tried, even when the tap is not made.
    if (IsShown(scenes.Find(k_resultTitle)))
        return TapShown(Chance(0.2) ? k_resultRetry : k_resultTitle);
    Model::GameLogic* logic = LogicOf(scenes);
    if (!logic)
        return false;
    // Must stay behind the check of the logic above, which PickCell dereferences without one of
    // its own. A card chosen in one call leaves its cell for PickCell in a later one.
    if (ChooseCard() || PickCell() || VisitShop())
        return true;
    if (auto* replace = scenes.FindComponent<View::ReplaceTileSelectView>();
        replace && IsShown(replace->GetParts().overlay.root))
        return TapNode(replace->GetParts().cancelButton->GetNode(), "the replace's cancel");

    // The top speed, from any other, the stopped one too: a stage at speed 0 waits for the player.
    const int topSpeed = static_cast<int>(App::Settings::GameSetting::Instance()->GameSpeedList.size()) - 1;
    // One tap a call, repeated on later calls until the speed's index is the last of the list:
    // with four speeds, until it is 3.
    if (auto* speed = scenes.FindComponent<View::PlayModeButtonView>();
        speed && logic->Context().IsStageStarted && PlayData::Instance()->PreviousGameSpeed != topSpeed &&
        TapNode(speed->GetNode(), "the speed"))
        return true;
    // Letting frames pass would get nowhere while no stage runs or time stands still, so closing a
    // window is the only move left; false tells the caller that there was none.
    if (!logic->Context().IsStageStarted || TimeScaleManager::Instance()->IsStop())
        return CloseWindow();
    const int frames = Between(30, 240);
    Note(fmt::format("let the stage run for {} frames", frames));
    Wait(frames);
    return true;
}

bool RandomPlayer::MoveOnTitle() {
    // Now and then another mode, town or level; else start.
    std::vector<Target> starts, choices;
    for (const Target& target : Controls()) {
        const std::string& name = target.node->Name();
        if (name == "Start")
            starts.push_back(target);
        else if (name == "Prev" || name == "Next" || name.starts_with("Mode"))
            choices.push_back(target);
    }
    // With both kinds on the screen, a start is picked seven times in ten. With neither, the pool
    // is the empty starts, any_of is false and only a window can be closed.
    auto& pool = !choices.empty() && (starts.empty() || Chance(0.3)) ? choices : starts;
    std::ranges::shuffle(pool, m_random);
    return std::ranges::any_of(pool, [&](const Target& target) { return TapNode(*target.node, ""); }) || CloseWindow();
}

bool RandomPlayer::CloseWindow() {
    std::vector<Target> closes = Controls();
    std::erase_if(closes, [](const Target& target) {
        const std::string& name = target.node->Name();
        return name != "Close" && name != "Return" && name != "Cancel";
    });
    // Several windows may be open at once. TapNode refuses the covered buttons, so the search goes
    // on to one that can be reached.
    std::ranges::shuffle(closes, m_random);
    return std::ranges::any_of(closes, [&](const Target& target) { return TapNode(*target.node, "close"); });
}

void RandomPlayer::WatchDraws() {
    SceneManager& scenes = m_game.GetEngine().Scenes();
    Model::GameLogic* logic = LogicOf(scenes);
    // The address alone is not enough: a new run's logic may be allocated where the last one lay.
    // The count of scene loads tells the two apart.
    if (logic == m_watchedLogic && m_report.sceneLoads == m_watchedScene)
        return;
    m_watchedLogic = logic;
    m_watchedScene = m_report.sceneLoads;
    // The old subscriptions and the old draw go together, also when the run has ended, so that
    // ChooseCard cannot match cards against a deal of an earlier run.
    m_drawWatch.Clear();
    m_draw = {};
    if (!logic)
        return;
    // Each deal overwrites the one before, whichever stream it comes by, as ChooseCard needs only
    // the deal now on the screen.
    const auto keep = [this](const Data::UpgradeFacilityArgs& draw) { m_draw = draw; };
    m_drawWatch.Add(logic->SendUpgradeFacilityInfo().Subscribe(keep));
    m_drawWatch.Add(logic->SendReLotteryFacilityInfo().Subscribe(keep));
    m_drawWatch.Add(logic->SendReplaceFacilityCapsuleInfo().Subscribe(keep));
    // A purchase may be empty or carry no facility data; the draw kept so far then stands.
    m_drawWatch.Add(logic->SendBuySpecialInfo().Subscribe([this](const std::optional<Data::BuySpecialArgs>& bought) {
        if (bought && bought->ExecuteSpecialData.FacilityData)
            m_draw = *bought->ExecuteSpecialData.FacilityData;
    }));
}

bool RandomPlayer::ChooseCard() {
    SceneManager& scenes = m_game.GetEngine().Scenes();
    const auto choose = [&](const View::FacilityCardScreen* screen, const View::FacilityCardScreen::Parts& parts) {
        if (!screen || !IsShown(parts.facilitySelectViewRoot) || screen->Cards().empty())
            return false;
        // A deal dealt before the run was watched is not known: any card, then.
        const bool isKnown = std::ranges::all_of(screen->Cards(), [&](const View::FacilitySelectUI* card) {
            // One card that is missing, without data or absent from the kept draw makes the whole
            // deal unknown, since BestPlacement would then judge other cards than those shown.
            return card && card->FacilityData() && std::ranges::any_of(m_draw.FacilityDataList, [&](const auto& entry) {
                       return entry->ID == card->FacilityData()->ID;
                   });
        });
        Placement best = BestPlacement(m_draw);
        if (!isKnown) {
            // Between includes both ends, hence the - 1; the check for an empty screen above keeps
            // the range valid.
            const auto* any = screen->Cards()[static_cast<std::size_t>(Between(0, std::ssize(screen->Cards()) - 1))];
            const Node* body = any ? any->GetNode().Find("Body") : nullptr;
            return body && TapNode(*body, "a card of an unknown deal");
        }
        if (best.card < 0)
            return parts.skipButton && TapNode(parts.skipButton->GetNode(), "skip, no card pays,");
        const std::string& id = m_draw.FacilityDataList[static_cast<std::size_t>(best.card)]->ID;
        // The card is looked up by ID, so the order on the screen need not match that of the draw.
        const auto card = std::ranges::find_if(screen->Cards(), [&](const View::FacilitySelectUI* each) {
            return each && each->FacilityData() && each->FacilityData()->ID == id;
        });
        const Node* body = card != screen->Cards().end() ? (*card)->GetNode().Find("Body") : nullptr;
        if (!body || !TapNode(*body, fmt::format("{} for ({}, {})", id, best.cell.x, best.cell.y)))
            return false;
        // Remembered only once the tap is made; a covered card must not leave a cell for some
        // other pick.
        m_chosenCell = best.cell;
        return true;
    };
    const auto* draw = scenes.FindComponent<View::FacilitySelectView>();
    const auto* capsule = scenes.FindComponent<View::SpecialFacilitySelectView>();
    return (draw && choose(draw, draw->GetParts())) || (capsule && choose(capsule, capsule->GetParts()));
}

bool RandomPlayer::PickCell() {
    SceneManager& scenes = m_game.GetEngine().Scenes();
    // Needs a running logic; MoveSensibly has checked for one before it calls.
    Model::GameLogic& logic = *LogicOf(scenes);
    auto* board = scenes.FindComponent<View::TileViewManager>();
    auto* facilityPicker = scenes.FindComponent<View::TileSelectView>();
    auto* groundPicker = scenes.FindComponent<View::GroundTileSelectView>();
    const bool isFacility = facilityPicker && IsShown(facilityPicker->GetParts().overlay.root);
    const bool isGround = groundPicker && IsShown(groundPicker->GetParts().overlay.root);
    if (!board || (!isFacility && !isGround))
        return false;
    const Node* overlay = isFacility ? facilityPicker->GetParts().overlay.root : groundPicker->GetParts().overlay.root;
    std::vector<Vec2Int> cells;
    if (isFacility) {
        cells = FreeCells(logic);
        // The wish is taken and cleared in one step, so it serves a single pick. It goes in front
        // because it may be an occupied cell, as for an upgrade, which FreeCells does not list.
        if (m_chosenCell)
            cells.insert(cells.begin(), *std::exchange(m_chosenCell, std::nullopt));
    } else {
        // A ground goes under a facility.
        for (const Vec2Int cell : Cells(logic))
            if (FacilityAt(logic, cell))
                cells.push_back(cell);
        std::ranges::shuffle(cells, m_random);
    }
    // Only a cell that takes the facility ends the pick.
    for (const Vec2Int cell : cells) {
        if (View::TileView* tile = board->GetTile(cell);
            tile && TapNode(tile->GetNode(), fmt::format("cell ({}, {})", cell.x, cell.y))) {
            // Gives the picker two frames to react. An overlay that is still shown after them
            // means that the cell was refused, and the next one is tried.
            Wait(2);
            if (!IsShown(overlay))
                return true;
        }
    }
    if (isFacility && facilityPicker->GetParts().cancelButton)
        TapNode(facilityPicker->GetParts().cancelButton->GetNode(), "cancel, no cell takes it,");
    // True even when no cell was accepted, so that MoveSensibly tries nothing else in the same
    // call while a picker is open.
    return true;
}

bool RandomPlayer::VisitShop() {
    SceneManager& scenes = m_game.GetEngine().Scenes();
    auto* shop = scenes.FindComponent<View::ShopView>();
    if (!shop || !IsShown(shop->GetParts().shopWindowRoot) || !IsShown(&shop->GetParts().skipButton->GetNode()))
        return false;
    // Items, capsules and grounds, the kinds in any order, whatever the money stretches to.
    using Slot = View::ShopItemUI* (View::ShopView::*)(int) const;
    // Pointers to the shop's three lookups, which share one signature, so that a single loop can
    // go through the kinds in shuffled order.
    std::array<Slot, 3> kinds{&View::ShopView::ItemSlot, &View::ShopView::SpecialSlot, &View::ShopView::GroundSlot};
    std::ranges::shuffle(kinds, m_random);
    // Buys one thing a call and then returns, because the purchase changes the money and may open
    // a picker. Later calls start over, until nothing on offer can be bought and the shop is left.
    for (const Slot kind : kinds)
        for (int index = 0; index < k_shopSlots; ++index) {
            // Indices without an offer may give null, which is passed over like a slot that is
            // sold out or too dear.
            const View::ShopItemUI* slot = (shop->*kind)(index);
            if (slot && !slot->IsSoldOut() && !slot->IsUnaffordableShown() && slot->GetParts().buyButton &&
                TapNode(*slot->GetParts().buyButton, "buy"))
                return true;
        }
    return TapNode(shop->GetParts().skipButton->GetNode(), "leave the shop");
}

} // namespace Torv::Testing
