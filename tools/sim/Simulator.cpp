/*
 * Plays a whole run without a screen, in frames of fixed length. Play first resets the state that
 * runs share, the random source, the time scale and the play data, and then PlayStages creates the
 * logic and a player and alternates between them until a stage fails, the last one is cleared or
 * the limit is reached.
 */
#include "Simulator.h"

#include "GreedyPlayer.h"
#include "RandomPlayer.h"
#include "engine/runtime/Paths.h"
#include "model/run/TutorialGameLogic.h"

namespace Torv::Sim {
namespace {

constexpr float k_frameSeconds = 1.0f / 60;
/// An hour of frames: a stage that takes longer is stuck in a pause.
constexpr int k_maxFramesPerStage = 60 * 60 * 60;

// TutorialGameLogic asks for a dialogue view; this one gives back empty tasks, as nobody is there
// to read.
class SkippedDialogue final : public ITutorialDialogueView {
public:
    Task<> PlayDialogueTask(std::string, bool) override { return {}; }
    Task<> DelayPlayDialogueTask(std::string, float, bool) override { return {}; }
    Task<> EndDialogueTask() override { return {}; }
};

// The greedy player rolls nothing and so takes no seed.
std::unique_ptr<Player> CreatePlayer(PlayerKind kind, IGameLogic& logic, std::uint32_t seed) {
    if (kind == PlayerKind::Random)
        return std::make_unique<RandomPlayer>(logic, seed);
    return std::make_unique<GreedyPlayer>(logic);
}

} // namespace

Simulator::Simulator() {
    m_settings.LoadSettings(AssetRoot() / "data");
}

RunResult Simulator::Play(const std::string& townID, const std::string& levelID, PlayerKind kind, std::uint32_t seed,
                          int maxStages) {
    // Seeded for each run, so a result does not depend on the runs played before it.
    m_runtime.RandomSource().seed(seed);
    m_timeScale.ResetTimescale();
    m_playData.TownID = townID;
    m_playData.GameLevelID = levelID;
    m_playData.IsTuorial = LevelSetting::Instance()->GetLevelData(levelID)->Type == GameLevelType::Tutorial;
    m_playData.PreviousGameSpeed = 1;

    // Kept outside the try, so the stages finished before an exception still reach the caller.
    RunResult result;
    try {
        PlayStages(kind, seed, maxStages, result);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    m_runtime.EndFrame();
    return result;
}

void Simulator::PlayStages(PlayerKind kind, std::uint32_t seed, int maxStages, RunResult& result) {
    // The order of these locals matters: the player refers to the logic and the logic to the
    // dialogue, and they are destroyed in reverse.
    SkippedDialogue dialogue;
    const std::unique_ptr<IGameLogic> logic = m_playData.IsTuorial
                                                  ? std::make_unique<TutorialGameLogic>(m_abilityBuilder, dialogue)
                                                  : std::make_unique<GameLogic>(m_abilityBuilder);
    // The inverted seed keeps the player's rolls from starting at the seed of the game's own
    // random source. Created before Setup, so that its subscriptions miss nothing.
    const auto player = CreatePlayer(kind, *logic, ~seed);
    const bool isChallenge =
        LevelSetting::Instance()->GetLevelData(m_playData.GameLevelID)->Type == GameLevelType::Challenge;
    const int stageCount = isChallenge ? k_challengeStages : LastStageIndex() + 1;

    logic->Setup();
    while (true) {
        // Subscribed before the stage starts, so its end cannot slip by.
        auto end = logic->OnStageEnd().First();
        logic->StartStage();
        for (int frame = 0; !end.IsDone(); ++frame) {
            // Play catches this, logs it and returns the stages completed so far.
            if (frame == k_maxFramesPerStage)
                throw std::runtime_error(fmt::format("Stage {} never ends", m_playData.StageLevel + 1));
            player->Update();
            m_runtime.Step(k_frameSeconds);
            result.GameSeconds += Time::DeltaTime();
        }
        result.StageTotals.push_back(m_playData.StageRecordList.back()->stageMoney);
        const bool isCleared = end.Result().IsCleared;
        // Winning a stage is not enough: the run counts as cleared only with the last one. A limit
        // of 5 in a run of 10 stages ends with five totals and IsCleared false.
        result.IsCleared = isCleared && m_playData.StageLevel >= stageCount;
        if (!isCleared || result.IsCleared || std::ssize(result.StageTotals) >= maxStages)
            break;
        // The shop data arrived with the end of the stage, and the purchases have to be made
        // before the next one is set up.
        player->VisitShop();
        logic->SetupStage(true);
    }
    logic->GameEnd();
}

} // namespace Torv::Sim
