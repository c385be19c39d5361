// The player's commands on the board: draws, replaces, placement, the info panels and the game speed.

#include "core/settings/GameSetting.h"
#include "model/Retire.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/GameLogicUtility.h"
#include "model/rules/TokenUtility.h"
#include "model/run/GameLogic.h"

namespace Torv::App::InGame::Model {
namespace {

// The limit is inclusive: SetHoldFacility accepts a card of rarity 2 and turns down one of rarity
// 3.
constexpr int k_highestHoldableRarity = 2;

// Two facilities of one ID at levels 2 and 2 merge; at levels 2 and 3, or with both at the
// maximum, they swap. A missing facility on either side also means no merge, so a move onto an
// empty tile takes the swap path.
bool CanMerge(const FacilityBase* source, const FacilityBase* destination) {
    return source && destination && source->ID() == destination->ID() &&
           source->CurrentLevel() == destination->CurrentLevel() && !source->IsMaxLevel();
}

} // namespace

// With a count of 3, indices 0 to 2 pass, while 3 and -1 are logged. An empty list refuses every
// index, so callers need no separate check for it.
bool GameLogic::CheckIndex(int index, size_t count, std::string_view what) {
    if (index >= 0 && static_cast<size_t>(index) < count)
        return true;
    Log::Error("There is no {} {}", what, index);
    return false;
}

LandTile* GameLogic::FindTile(Vec2Int position) const {
    LandTile* tile = m_context.Tiles.At(position);
    if (!tile)
        Log::Error("There is no tile ({}, {})", position.x, position.y);
    return tile;
}

// Only looks at the stock. SpendTokens does the charging, so a command can still be refused for
// another reason between the two without costing anything.
bool GameLogic::CheckToken(TokenType type) {
    if (TokenUtility::GetTokenCount(type) >= 1)
        return true;
    Log::Error("There is no token of type {} to spend", ToIndex(type));
    return false;
}

bool GameLogic::CheckDraw() const {
    if (!m_isDrawOpen)
        Log::Error("No facility draw is open");
    return m_isDrawOpen;
}

bool GameLogic::CheckCapsule() const {
    if (m_choiceFacilityDataCapsule.empty())
        Log::Error("No capsule waits for its facility");
    return !m_choiceFacilityDataCapsule.empty();
}

// A tile off the board is logged by FindTile and a tile missing from the card's own list is logged
// here, so a refusal leaves one error in either case.
bool GameLogic::CheckPlacement(const ChoiceFacilityData& card, Vec2Int tile) const {
    if (!FindTile(tile))
        return false;
    if (std::ranges::find(card.PlaceableTileIndex, tile) != card.PlaceableTileIndex.end())
        return true;
    Log::Error("The facility {} cannot be placed on ({}, {})", card.ID, tile.x, tile.y);
    return false;
}

// Does not check that the stock suffices; callers run CheckToken first. The stock is lowered
// before the event goes out, so listeners read the new count.
void GameLogic::SpendTokens(TokenType type, int count) {
    int& stock = PlayData::Instance()->TokenCount[ToIndex(type)];
    stock = SaturatingSubtract(stock, count);
    m_context.OnUseTokenSubject.OnNext(type);
}

// The 0 pushed here is popped at the end of ExecuteUpgradeFacility. Clearing the last offer keeps
// a free re-draw of the previous draw from leaking into this one.
void GameLogic::PauseForDraw(int lotteryLevel) {
    PlayData& play = *PlayData::Instance();
    // Each draw adds its level here and its answer takes LotteryFacilityCount off again. A count
    // of 4 and a level of 3 give 7; with a LotteryFacilityCount of 5, the answer leaves 2.
    play.NextRareFacilityCount = SaturatingAdd(play.NextRareFacilityCount, lotteryLevel);
    TimeScaleManager::Instance()->AddTimeScale(0);
    m_updateTileInfoDisposable.End();
    m_isDrawOpen = true;
    m_currentUpgradeFacilityArgs = {};
}

UpgradeFacilityArgs GameLogic::DescribeDraw(const FacilityDeal& cards) const {
    return {.CurrentTileDataList = GameLogicUtility::GetTileDataList(m_context.Tiles),
            .FacilityDataList = cards,
            .RelotteryTokenCount = TokenUtility::GetTokenCount(TokenType::FacilityRelottery),
            .ReplaceTokenCount = TokenUtility::GetTokenCount(TokenType::FacilityReplace)};
}

void GameLogic::UpgradeFacility(int lotteryLevel) {
    PauseForDraw(lotteryLevel);
    // The previous deal goes in as well, because that is where the held cards are. Assigning the
    // result replaces it only after the lottery has read it.
    m_choiceFacilityData = GameLogicUtility::FacilityLottery(m_context, m_choiceFacilityData, false);
    m_context.OnFacilityLotterySubject.OnNext();

    // Read after the lottery event, so token or free-draw counts that its listeners change are
    // already in the published offer.
    const PlayData& play = *PlayData::Instance();
    UpgradeFacilityArgs draw = DescribeDraw(m_choiceFacilityData);
    draw.LotteryLevel = lotteryLevel;
    // Either counter makes the first re-draw free. After a re-draw only RareFacilityFirstLottery
    // counts, so FacilityFreeLottery alone gives one free re-draw per draw.
    draw.IsFreeRelottery = play.FacilityFreeLottery > 0 || play.RareFacilityFirstLottery > 0;
    // Stored before it is published, so a re-draw or replace called from a listener finds this
    // offer and not the cleared one.
    m_currentUpgradeFacilityArgs = draw;
    m_context.SendUpgradeFacilityInfoSubject.OnNext(draw);
}

void GameLogic::ExecuteUpgradeFacility(const SelectedUpgradeFacilityArgs& args) {
    // A stray or late answer must not lift the pause of whatever window is open now.
    if (!CheckDraw())
        return;
    // Cleared before anything is placed, so a second answer stops at CheckDraw and the pause is
    // popped only once.
    m_isDrawOpen = false;
    // An answer that cannot be placed still closes the draw, as a skip: the draw's pause must go.
    const bool isSkip = args.IsSkip || !CheckIndex(args.SelectFacilityIndex, m_choiceFacilityData.size(), "card") ||
                        !CheckPlacement(*m_choiceFacilityData[args.SelectFacilityIndex], args.TileIndex);

    PlayData& play = *PlayData::Instance();
    // Clamped at zero: a count of 3 less 5 becomes 0, not a debt for later draws. A skip pays this
    // and the counter below just as a placement does.
    play.NextRareFacilityCount =
        std::max(0, SaturatingSubtract(play.NextRareFacilityCount, GameSetting::Instance()->LotteryFacilityCount));
    if (play.RareFacilityFirstLottery > 0)
        --play.RareFacilityFirstLottery;

    if (isSkip) {
        m_context.OnFacilitySkipSubject.OnNext();
    } else {
        const auto card = m_choiceFacilityData[args.SelectFacilityIndex];
        // The deal stays in m_choiceFacilityData as input for the next draw, so a placed card that
        // kept its hold would be carried over.
        card->IsHold = false;
        AddFacility(args.TileIndex.x, args.TileIndex.y, card->ID);
        Log::Info("施設配置：{0}:{1},{2}", card->ID, args.TileIndex.x, args.TileIndex.y);
    }
    // Pops whatever entry is on top, so nothing called above may leave a time scale of its own
    // behind.
    TimeScaleManager::Instance()->RemoveCurrentTimeScale();
}

void GameLogic::ExecuteReLotteryFacility(bool isFree) {
    if (!CheckDraw())
        return;
    // Whether it is free is the model's to say; the screen's flag only tells what the player was shown.
    const bool isFreeHere = m_currentUpgradeFacilityArgs.IsFreeRelottery;
    if (isFree && !isFreeHere) {
        Log::Error("This draw has no free re-draw left");
        return RefuseDrawCommand();
    }
    if (!isFreeHere && !CheckToken(TokenType::FacilityRelottery))
        return RefuseDrawCommand();
    // A screen that asked for a paid re-draw while a free one is left is not charged.
    isFree = isFreeHere;
    if (!isFree)
        SpendTokens(TokenType::FacilityRelottery, 1);
    Log::Info("施設再抽選");
    m_choiceFacilityData = GameLogicUtility::FacilityLottery(m_context, m_choiceFacilityData, true);

    UpgradeFacilityArgs draw = DescribeDraw(m_choiceFacilityData);
    draw.IsRelottery = true;
    draw.PrevFreeRelottery = isFree;
    draw.IsFreeRelottery = PlayData::Instance()->RareFacilityFirstLottery > 0;
    m_currentUpgradeFacilityArgs = draw;
    m_context.SendReLotteryFacilityInfoSubject.OnNext(draw);
}

// The free flag is copied because DescribeDraw does not fill it in. The refused offer is not
// stored, so the next command still works from the last real one.
void GameLogic::RefuseDrawCommand() {
    UpgradeFacilityArgs draw = DescribeDraw(m_choiceFacilityData);
    draw.IsRefused = true;
    draw.IsFreeRelottery = m_currentUpgradeFacilityArgs.IsFreeRelottery;
    m_context.SendReLotteryFacilityInfoSubject.OnNext(draw);
}

void GameLogic::SetHoldFacility(int index) {
    if (!CheckDraw())
        return;
    HoldFacilityResultArgs result;
    if (CheckIndex(index, m_choiceFacilityData.size(), "card")) {
        ChoiceFacilityData& card = *m_choiceFacilityData[index];
        if (FacilitySetting::Instance()->GetFacilityRarity(card.ID) <= k_highestHoldableRarity) {
            // Toggles, so a second call on the same card releases it.
            card.IsHold = !card.IsHold;
            result = {.IsSuccess = true, .IsHold = card.IsHold, .Index = index};
        }
    }
    // Sent for a bad index or a card that is too rare as well, then with the result's default
    // values, so the request gets an answer either way.
    m_context.SendHoldFacilityResultSubject.OnNext(result);
}

// Both answer even a move that cannot be made, while their screen is open: it waits for the cards to come back.
void GameLogic::ExecuteReplaceFacility(const ReplaceFacilityArgs& args) {
    if (!CheckDraw())
        return;
    UpgradeFacilityArgs draw = PayAndReplace(args, m_choiceFacilityData);
    draw.IsFreeRelottery = m_currentUpgradeFacilityArgs.IsFreeRelottery;
    draw.PrevFreeRelottery = m_currentUpgradeFacilityArgs.PrevFreeRelottery;
    m_context.SendReLotteryFacilityInfoSubject.OnNext(draw);
}

// The capsule has a deal of its own that does not depend on m_isDrawOpen. It stays usable, for
// several replaces if the tokens allow, until AddFacility clears it.
void GameLogic::ExecuteReplaceFacilityCapsule(const ReplaceFacilityArgs& args) {
    if (!CheckCapsule())
        return;
    m_context.SendReplaceFacilityCapsuleInfoSubject.OnNext(PayAndReplace(args, m_choiceFacilityDataCapsule));
}

UpgradeFacilityArgs GameLogic::PayAndReplace(const ReplaceFacilityArgs& args, const FacilityDeal& cards) {
    // Both checks come before the charge. ReplaceFacility repeats the second one and would
    // otherwise refuse a move that was already paid for.
    const bool isPaid = CheckToken(TokenType::FacilityReplace) && CheckReplace(args);
    if (isPaid) {
        SpendTokens(TokenType::FacilityReplace, 1);
        Log::Info("施設入れ替え");
        ReplaceFacility(args);
    }
    // Must stay below the move, as the cards are updated against the board as it now stands. A
    // refusal runs it too, on the unchanged board.
    UpgradeFacilityArgs draw = DescribeDraw(GameLogicUtility::UpdateFacilityChoiceData(cards, m_context.Tiles));
    draw.IsReplace = true;
    draw.IsRefused = !isPaid;
    return draw;
}

bool GameLogic::CheckReplace(const ReplaceFacilityArgs& args) const {
    if (!FindTile(args.SrcIndex))
        return false;
    if (args.DestIndex == args.SrcIndex) {
        // It would merge with itself and vanish.
        Log::Error("A facility cannot be moved onto its own tile");
        return false;
    }
    // The two removal markers are tested before FindTile, which would log them as tiles off the
    // board.
    return args.DestIndex == ReplaceFacilityArgs::k_RemoveFacility ||
           args.DestIndex == ReplaceFacilityArgs::k_RemoveGround || FindTile(args.DestIndex);
}

void GameLogic::ReplaceFacility(const ReplaceFacilityArgs& args) {
    if (!CheckReplace(args))
        return;
    LandTile* source = m_context.Tiles.At(args.SrcIndex);
    // Looked up without FindTile, since a removal marker is no error here. The pointer may be used
    // only after both marker cases are ruled out.
    LandTile* destination = m_context.Tiles.At(args.DestIndex);
    if (args.DestIndex == ReplaceFacilityArgs::k_RemoveFacility) {
        source->RemoveFacility(false);
    } else if (args.DestIndex == ReplaceFacilityArgs::k_RemoveGround) {
        source->RemoveGround();
    } else if (CanMerge(source->Facility(), destination->Facility())) {
        // The source's share of the development level is taken off before it leaves its tile,
        // because its facility can no longer be read afterwards. A level of 3 is added as -3.
        m_context.DevelopmentLevelManager->AddDevelopmentLevel(
            SaturatingSubtract(0, source->Facility()->GetDevelopmentLevel()));
        Retire(source->PreReplaceRemove());
        destination->LevelUpFacility(false);
    } else {
        // Both tiles are emptied before either is filled, so neither facility is set down on a
        // tile that is still occupied.
        auto fromSource = source->PreReplaceRemove();
        auto fromDestination = destination->PreReplaceRemove();
        source->ReplaceFacility(std::move(fromDestination));
        destination->ReplaceFacility(std::move(fromSource));
    }
}

// Each check returns before the deal is cleared, so after a refused tile the capsule still waits
// and the player can pick another.
void GameLogic::AddFacility(const AddFacilityArgs& args) {
    if (!CheckCapsule())
        return;
    const auto card = std::ranges::find(m_choiceFacilityDataCapsule, args.ID, &ChoiceFacilityData::ID);
    if (card == m_choiceFacilityDataCapsule.end()) {
        Log::Error("The capsule holds no facility {}", args.ID);
        return;
    }
    if (!CheckPlacement(**card, args.TileIndex))
        return;
    // Cleared before placing, so one capsule cannot place two facilities. This also invalidates
    // the card iterator, which is why args.ID is used below.
    m_choiceFacilityDataCapsule.clear();
    AddFacility(args.TileIndex.x, args.TileIndex.y, args.ID);
}

void GameLogic::AddFacility(int x, int y, const std::string& id) {
    if (LandTile* tile = FindTile({x, y}))
        tile->AddFacility(id, false);
}

void GameLogic::AddGround(const AddGroundArgs& args) {
    // An empty optional equals no ID, so this also refuses a call when no ground was bought.
    if (m_pendingGroundID != args.ID) {
        Log::Error("No bought ground {} waits for its tile", args.ID);
        return;
    }
    const auto tiles = GameLogicUtility::PlaceableGroundTileIndex(args.ID, m_context.Tiles);
    if (std::ranges::find(tiles, args.TileIndex) == tiles.end()) {
        Log::Error("The ground {} cannot be laid on ({}, {})", args.ID, args.TileIndex.x, args.TileIndex.y);
        return;
    }
    // Reset only once the tile is accepted; a refused tile leaves the purchase waiting and the
    // shop blocked.
    m_pendingGroundID.reset();
    AddGround(args.TileIndex.x, args.TileIndex.y, args.ID);
}

void GameLogic::AddGround(int x, int y, const std::string& id) {
    if (LandTile* tile = FindTile({x, y}))
        tile->AddGround(id);
}

ItemBase* GameLogic::AddItem(const std::string& id) {
    return m_context.ItemManager->AddItem(id, true);
}

void GameLogic::UpdateTileInfoPanel(Vec2Int tileIndex) {
    const LandTile* tile = FindTile(tileIndex);
    if (!tile)
        return;
    // Replaces the refresh of the tile shown before, so one panel is updated at a time. A tile
    // without a facility is shown once and gets no refresh.
    const CancellationToken refresh = m_updateTileInfoDisposable.Renew();
    m_context.OnShowTileInfoPanelSubject.OnNext({TileExtension::ToTileData(*tile), tileIndex});
    if (tile->Facility())
        refresh.Spawn(RefreshTileInfoTask(tile));
}

// Has no exit of its own: it runs until its lifetime ends, and the tile must exist for that long.
// While the game is paused it sends nothing.
Task<> GameLogic::RefreshTileInfoTask(const LandTile* tile) {
    while (true) {
        co_await Delay(1);
        if (Time::Scale() > 0)
            m_context.OnUpdateTileInfoPanelSubject.OnNext({TileExtension::ToTileData(*tile)});
    }
}

void GameLogic::UpdateItemInfoPanel(const std::string& itemID) {
    if (!m_context.ItemManager) {
        Log::Error("There is no run whose item {} could be shown", itemID);
        return;
    }
    // The item bar shows a spent item until its animation is over.
    if (const ItemBase* item = m_context.ItemManager->FindItemByID(itemID))
        m_context.OnShowItemInfoPanelSubject.OnNext({itemID, item->StatusCommonText});
    else
        Log::Warning("The item {} is not held", itemID);
}

void GameLogic::ChangePlayMode(int index) {
    const auto& speeds = GameSetting::Instance()->GameSpeedList;
    if (!CheckIndex(index, speeds.size(), "game speed"))
        return;
    // Before the set-up there is no entry yet; it will start at the remembered speed.
    if (m_currentGameSpeed)
        m_currentGameSpeed->SetValue(static_cast<float>(speeds[index]));
    // Saved as a position in GameSpeedList, not as a speed, so reordering that list changes what a
    // remembered choice means.
    PlayData::Instance()->PreviousGameSpeed = index;
}

} // namespace Torv::App::InGame::Model
