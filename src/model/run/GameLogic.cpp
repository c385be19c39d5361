// The life of a run: its set-up, the set-up and start of each stage, and the tear-down.

#include "model/run/GameLogic.h"

#include "core/save/UserData.h"
#include "core/settings/GameSetting.h"
#include "core/settings/TestSetting.h"
#include "core/settings/TileSetting.h"
#include "model/board/CharacterManager.h"
#include "model/board/DevelopmentLevelManager.h"
#include "model/board/LandTile.h"
#include "model/items/ItemManager.h"
#include "model/rules/BoardQueries.h"
#include "model/rules/FacilityDraw.h"
#include "model/rules/Pools.h"
#include "model/rules/RandomManager.h"
#include "model/run/Snapshot.h"

namespace Torv::App::InGame::Model {
namespace {

// Setup runs before the caller stores the manager in the context, so a manager cannot find itself
// there during its own Setup.
template <class Manager>
std::unique_ptr<Manager> CreateManager(GameLogicContext& context) {
    auto manager = std::make_unique<Manager>();
    manager->Setup(context);
    return manager;
}

/// The run may be ending from inside one of the manager's own calls.
template <class Manager>
void DropManager(std::unique_ptr<Manager>& manager) {
    // Null when the run ends before the manager was built.
    if (!manager)
        return;
    manager->Clear();
    DestroyLater(std::move(manager));
}

template <class... Subjects>
void DisposeAll(Subjects&... subjects) {
    (subjects.Dispose(), ...);
}

/// A saved list may be shorter or longer than the run's counters.
template <class Counters>
void RestoreCounters(const std::vector<int>& saved, Counters& counters) {
    // Only the common length is copied. Three saved values and five counters set the first three
    // and leave the other two as ResetData made them.
    std::copy_n(saved.begin(), std::min(saved.size(), counters.size()), counters.begin());
}

} // namespace

GameLogic::GameLogic(IAbilityBuilder& abilityBuilder) : m_context(abilityBuilder) {}

// Ends a run that is still alive; after an explicit GameEnd this does nothing.
GameLogic::~GameLogic() {
    GameEnd();
}

GameSetupArgs GameLogic::Setup() {
    if (!BuildEmptyRun())
        return {};
    m_context.LevelItemMaager = CreateManager<ItemManager>(m_context);
    // The level's items sit in a manager of their own, apart from the player's, and are not
    // announced.
    for (const std::string& id : Pools::CurrentLevel().ItemIDList)
        m_context.LevelItemMaager->AddItem(id, false);

    if (PlayData::Instance()->IsContinue) {
        // ResumeRun sets the stage up itself, so both branches leave a planned stage that waits
        // for StartStage.
        ResumeRun();
    } else {
        SetupStage(false);
        AddDefaultCharacters();
        AddTownItems();
    }
    // Runs after either branch, so a resumed run receives the test content as well.
    AddTestContent();
    return {};
}

bool GameLogic::BuildEmptyRun() {
    // No phase leads back to Unbuilt, so one GameLogic serves one run, even after GameEnd.
    if (m_stagePhase != StagePhase::Unbuilt) {
        Log::Error("The run has been set up already");
        return false;
    }
    // The streams have to be in the context before the managers are set up, since Setup receives
    // that context.
    m_context.OnStagePreStartObservable = m_onStagePreStartSubject.AsStream();
    m_context.OnStageStartObservable = m_onStageStartSubject.AsStream();
    m_context.OnStageTimerEndObservable = m_onStageTimerEndSubject.AsStream();
    m_context.OnStageEndObservable = m_onStageEndSubject.AsStream();

    PlayData& play = *PlayData::Instance();
    RandomManager::Instance().ShuffleSeed();
    play.ResetData();

    // at() throws when the saved speed index lies outside the list; a negative one becomes a huge
    // index and throws too.
    const int speed = GameSetting::Instance()->GameSpeedList.at(static_cast<size_t>(play.PreviousGameSpeed));
    m_currentGameSpeed = TimeScaleManager::Instance()->AddTimeScale(static_cast<float>(speed));
    // The 0 goes on top of the run's speed and holds the game still until ReleaseStage takes it
    // off.
    TimeScaleManager::Instance()->AddTimeScale(0);
    // Ended is a phase that BeginStageSetup accepts, so the first stage is set up like any later
    // one.
    m_stagePhase = StagePhase::Ended;

    m_context.CharacterManager = CreateManager<CharacterManager>(m_context);
    m_context.DevelopmentLevelManager = CreateManager<DevelopmentLevelManager>(m_context);
    m_context.Tiles.Build(TileSetting::Instance()->TileWidth, TileSetting::Instance()->TileHeight, m_context);
    m_context.ItemManager = CreateManager<ItemManager>(m_context);
    return true;
}

void GameLogic::ResumeRun() {
    // A copy, so that nothing done while the run is rebuilt can change the values still to be
    // read.
    const InterruptionData snapshot = UserData::Instance()->InterruptionData.value();
    PlayData& play = *PlayData::Instance();
    play.StageLevel = snapshot.currentRound;
    play.Money = snapshot.currentMoney;
    RestoreCounters(snapshot.resourceCount, play.ResourceCount);
    RestoreCounters(snapshot.tokenCount, play.TokenCount);
    play.NextRareFacilityCount = snapshot.nextRareFacilityCount;
    // The seeds must be back before SetupStage, because planning the stage draws the rare levels
    // from FacilitySelectRandom.
    RandomManager::Instance().LoadSeed();
    play.PlayRecordData = snapshot.playRecordData;
    play.StageRecordList = snapshot.stageRecordData;

    // The schedule needs the extra draws now, before the abilities that grant them are rebuilt.
    play.AddFacilityUpgradeCount = snapshot.AddFacilityUpgradeCount.value_or(play.AddFacilityUpgradeCount);
    SetupStage(false);

    AddDefaultCharacters();
    // SetupStage has already added the current stage's characters, so only earlier stages are made
    // up for. At stage 3 these are 0, 1 and 2; at stage 12 with a last index of 9 they are 0 to 8.
    for (int stage = 0; stage < std::min(play.StageLevel, LastStageIndex()); ++stage)
        AddStageCharacters(stage);
    // An entry whose position has no tile is passed over.
    for (const auto& facility : snapshot.facilityList)
        if (LandTile* tile = FindTile({facility.posX, facility.posY}))
            tile->SetupFacility(facility);
    for (const auto& ground : snapshot.groundList)
        AddGround(ground.posX, ground.posY, ground.groundID);
    for (const auto& item : snapshot.itemList)
        AnnounceItem(m_context.ItemManager->SetupContinueItem(item));
    // The snapshot holds only the ID and the hold mark of a card. The tiles are worked out again,
    // which has to wait until the facilities and grounds are back on the board.
    m_choiceFacilityData.clear();
    for (const auto& saved : snapshot.choiceFacilityList.value_or(std::vector<ChoiceFacilityInterruptionData>())) {
        auto card = GameLogicUtility::GetChoiceFacilityData(saved.facilityID, m_context.Tiles);
        card->IsHold = saved.isHold;
        m_choiceFacilityData.push_back(std::move(card));
    }

    // Those abilities have just counted their draws a second time.
    play.AddFacilityUpgradeCount = snapshot.AddFacilityUpgradeCount.value_or(play.AddFacilityUpgradeCount);
}

void GameLogic::AddDefaultCharacters() {
    for (int i = 0; i < GameSetting::Instance()->DefaultCharacterCount; ++i)
        m_context.CharacterManager->AddCharacter(0, false);
}

void GameLogic::AddStageCharacters(int stage) {
    for (const int position : StageRow(stage).AddCharacterPositions)
        m_context.CharacterManager->AddCharacter(position, false);
}

void GameLogic::AddTownItems() {
    for (const std::string& id : Pools::CurrentTown().ItemIDList)
        AnnounceItem(AddItem(id));
}

void GameLogic::AddTestContent() {
    const TestSetting& test = *TestSetting::Instance();
    // Entries without an ID are blank and are skipped.
    for (const auto& facility : test.DefaultFacilityList)
        if (!facility.FacilityID.empty())
            AddFacility(facility.PosX, facility.PosY, facility.FacilityID);
    for (const std::string& id : test.DefaultItemList)
        AnnounceItem(AddItem(id));
}

void GameLogic::AnnounceItem(const ItemBase* item) {
    // Tolerates null, so the result of adding an item can be passed on directly.
    if (item)
        m_context.OnAddItemSubject.OnNext({item->ID(), item->Index()});
}

void GameLogic::SetupStage(bool isSave) {
    if (!BeginStageSetup())
        return;
    // New seeds are saved before anything is drawn from them, so a resumed run plans this stage
    // with the same draws. The snapshot also precedes the stage's characters and its record.
    // ResumeRun calls SetupStage again and adds both then; saved any later, the record would
    // appear twice.
    if (isSave) {
        RandomManager::Instance().ShuffleSeed();
        UserData::Instance()->InterruptionData =
            BuildSnapshot(m_context.Tiles, *m_context.ItemManager, m_choiceFacilityData);
        UserData::Instance()->SaveUserData();
    }
    // Comes before the planning, so a change that a subscriber makes to PlayData still counts in
    // the target and the schedule.
    AnnounceStage();
    const PlayData& play = *PlayData::Instance();
    PlanStage(play.GameLevelID == "Challenge" ? ChallengeTarget(play.StageLevel) : RegularTarget(play.StageLevel));
    AddStageCharacters(play.StageLevel);
    PublishStage();
}

bool GameLogic::BeginStageSetup() {
    // Planned is accepted too, so a stage that has not started can be set up again.
    if (m_stagePhase != StagePhase::Ended && m_stagePhase != StagePhase::Planned) {
        Log::Error("{}", m_stagePhase == StagePhase::Running ? "A stage cannot be set up while one runs"
                                                             : "There is no run to set a stage up in");
        return false;
    }
    // Whatever was left open between the stages is closed here. The regular cards in
    // m_choiceFacilityData stay, because held ones carry over and the snapshot needs them.
    m_stagePhase = StagePhase::Planned;
    m_isShopOpen = false;
    m_choiceFacilityDataCapsule.clear();
    m_pendingGroundID.reset();
    return true;
}

bool GameLogic::AcceptStageStart() {
    // Only a set-up stage has a pause of its own to lift; another start would lift somebody else's.
    if (m_stagePhase != StagePhase::Planned) {
        Log::Error("{}", m_stagePhase == StagePhase::Running ? "The stage has started already"
                                                             : "No stage has been set up to start");
        return false;
    }
    m_stagePhase = StagePhase::Running;
    return true;
}

void GameLogic::AnnounceStage() {
    m_context.IsStageHalfEnd.SetValue(false);
    m_onStagePreStartSubject.OnNext();
}

void GameLogic::PlanStage(BigInteger target) {
    PlayData& play = *PlayData::Instance();
    const auto& row = StageRow(play.StageLevel);
    // Replaces the whole plan, so the draws of the previous stage do not linger in the list.
    m_currentStageData = {std::move(target), static_cast<float>(row.TimeLimit)};
    m_stageTimer = 0;

    // The draws are spread evenly from the start of the stage. With 60 seconds and 3 draws they
    // fall at 0, 20 and 40, none at the very end. A count of 0 or less skips the loop, and with it
    // the division.
    const int drawCount = SaturatingAdd(row.FacilityUpgradeCount, play.AddFacilityUpgradeCount);
    for (int i = 0; i < drawCount; ++i) {
        FacilityLotteryInfo draw{m_currentStageData.TimeLimit / static_cast<float>(drawCount) * static_cast<float>(i)};
        // The first draw takes its level from the stage row. Later ones roll for it, but only from
        // stage 1 on; in stage 0 they keep the default level and use no random number.
        if (i == 0)
            draw.Level = row.NextRareFacilityCount;
        else if (row.Stage >= 1)
            draw.Level = RandomExtensions::WeightedRandom(GameSetting::Instance()->SpecialLotteryRate,
                                                          RandomManager::Instance().FacilitySelectRandom);
        m_currentStageData.FacilityUpgradeInfo.push_back(draw);
    }
    play.StageTime = row.TimeLimit;
}

void GameLogic::PublishStage() {
    PlayData& play = *PlayData::Instance();
    const auto& row = StageRow(play.StageLevel);
    m_context.OnStageStartSubject.OnNext({m_currentStageData.TargetAmount, row.TimeLimit, row.AddCharacterPositions,
                                          m_currentStageData.FacilityUpgradeInfo});
    // The record is added at set-up and holds just the target for now. ReleaseStage later fills in
    // the facilities through back(), so no other record may be added in between.
    auto record = std::make_shared<StageRecordData>();
    record->targetAmount = m_currentStageData.TargetAmount;
    play.StageRecordList.push_back(std::move(record));
}

void GameLogic::StartStage() {
    if (!AcceptStageStart())
        return;
    // The clock is started and the subscribers are told while the pause still holds; lifting it
    // comes last.
    StartClock();
    m_onStageStartSubject.OnNext();
    ReleaseStage();
}

void GameLogic::StartClock() {
    // GameEnd ends m_updateCts, the source of this token, and so stops the clock.
    const CancellationToken token = m_updateCts.Renew();
    token.Spawn(GameUpdateTask(token));
}

void GameLogic::ReleaseStage() {
    TimeScaleManager::Instance()->RemoveCurrentTimeScale();
    // Records the board as it stands when play begins. back() needs a non-empty list, which the
    // Planned phase ensures, since SetupStage has then added a record.
    PlayData::Instance()->StageRecordList.back()->faciityRecordList =
        GameLogicUtility::GetFaciityRecordList(m_context.Tiles);
    m_context.IsStageStarted = true;
}

void GameLogic::GameEnd() {
    // The destructor calls this as well, so a second call must do nothing. The life is ended
    // before the rest is torn down, which also stops a call made from within the tear-down.
    if (!m_life.IsAlive())
        return;
    m_life.End();
    m_updateCts.End();
    m_updateTileInfoDisposable.End();
    // Every window closes with the run, so that a late command finds nothing to act on.
    m_stagePhase = StagePhase::Over;
    m_isDrawOpen = m_isShopOpen = false;
    m_choiceFacilityDataCapsule.clear();
    m_pendingGroundID.reset();

    GameLogicContext& c = m_context;
    // The subjects go before the tiles and the managers, so that clearing the board is not
    // announced as ordinary removals.
    DisposeAll(c.OnShowTileInfoPanelSubject, c.OnShowItemInfoPanelSubject, m_onStagePreStartSubject,
               m_onStageStartSubject, m_onStageTimerEndSubject, m_onStageEndSubject, c.OnAddedFacilitySubject,
               c.OnRemoveFacilitySubject, c.OnAddedGroundSubject, c.OnRemoveGroundSubject,
               c.OnAddNewFacilityCheckSubject, c.OnGetResourceSubject, c.OnUseResourceSubject, c.OnGetTokenSubject,
               c.OnUseTokenSubject, c.OnFacilitySkipSubject, c.OnFacilityLotterySubject, c.OnFacilityOverwriteSubject,
               c.OnFacilityLevelUpSubject);

    // The tiles are cleared while both item managers still exist, and the characters are gone
    // before the tiles they move on.
    DropManager(c.CharacterManager);
    DropManager(c.DevelopmentLevelManager);
    c.Tiles.Clear();
    DropManager(c.ItemManager);
    DropManager(c.LevelItemMaager);
}

} // namespace Torv::App::InGame::Model
