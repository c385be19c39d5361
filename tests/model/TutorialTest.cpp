/*
 * Checks the scripted tutorial run: which dialogue sections play and when, the fixed facility
 * draws, and the lesson on the info panel. ManualDialogue stands in for the dialogue view; it
 * notes the sections asked for and hands out tasks that stay pending until a test calls Finish, so
 * a test decides how long the logic waits. The fixture defines the facilities the script names
 * before it creates and sets up the logic.
 */
#include "LogicFixture.h"
#include "model/run/TutorialGameLogic.h"

namespace Torv::Testing {
namespace {

/// Notes each section, which then plays until the test finishes it.
class ManualDialogue : public ITutorialDialogueView {
public:
    Task<> PlayDialogueTask(std::string key, bool manualEndDialogue) override {
        calls.push_back(manualEndDialogue ? key + " kept open" : key);
        // Sections started before the next Finish share this completion, so one call ends them
        // all.
        return AsTask(m_playing);
    }
    Task<> DelayPlayDialogueTask(std::string key, float delay, bool manualEndDialogue) override {
        // The delay is written into the note and not waited for, so tests can check it without
        // stepping the time.
        return PlayDialogueTask(fmt::format("{} after {}", key, delay), manualEndDialogue);
    }
    Task<> EndDialogueTask() override {
        calls.emplace_back("end");
        return {};
    }

    // A fresh completion is put in place before the old one is completed. Code that resumes inside
    // SetResult and starts the next section therefore waits on the new one, not on one already
    // finished.
    void Finish() { std::exchange(m_playing, {}).SetResult(); }

    std::vector<std::string> calls;

private:
    TaskCompletion<> m_playing;
};

class TutorialTest : public LogicFixture {
protected:
    void SetUp() override {
        for (const char* id : {"GameShop", "ProteinShop", "ChickenFactory", "Casino", "AlpacaFarm", "EnergyFactory",
                               "Restaurant", "EnergyShop"})
            DefineFacility(id);
        // Asks for characters in two ways, so that the empty character list expected in the first
        // test shows that the tutorial leaves them out.
        master.Game.DefaultCharacterCount = 2;
        Stage(0).AddCharacterPositions = {0};
        playData.IsContinue = true;
        logic = std::make_unique<TutorialGameLogic>(*abilityBuilder, dialogue);
        logic->Setup();
    }

    void PublishTileEvent(TileUpdateType type) { Context().OnUpdateTileSubject.OnNext({.UpdateType = type}); }

    ManualDialogue dialogue;
};

TEST_F(TutorialTest, TheFirstStageWaitsForItsDialogueAndNothingIsSaved) {
    logic->StartStage();
    StepSeconds(1);
    // A full second has been stepped, yet the time stays stopped until the dialogue is finished.
    EXPECT_TRUE(timeScale.IsStop());
    dialogue.Finish();
    EXPECT_FALSE(timeScale.IsStop());

    NextStage();
    EXPECT_TRUE(Context().IsStageStarted);
    NextStage();
    EXPECT_THAT(dialogue.calls, ElementsAre("Section2 after 1", "Section3", "Section13 after 1"));
    // Two stage changes have passed without leaving a snapshot to resume from.
    EXPECT_FALSE(userData.InterruptionData);
    EXPECT_THAT(Context().CharacterManager->Characters(), IsEmpty());
}

TEST_F(TutorialTest, TheFirstThreeDrawsAreScripted) {
    Recorded draws(logic->SendUpgradeFacilityInfo());
    for (int i = 0; i < 4; ++i) {
        logic->UpgradeFacility(0);
        // Takes the first card and places it on the middle tile, which closes this draw so that
        // the next can open.
        logic->ExecuteUpgradeFacility({false, 0, {2, 2}});
    }
    EXPECT_THAT(IDs(draws[0].FacilityDataList), ElementsAre("GameShop", "ProteinShop", "ChickenFactory"));
    EXPECT_THAT(IDs(draws[1].FacilityDataList), ElementsAre("Casino", "AlpacaFarm", "ChickenFactory"));
    // In the second draw the first card may go on one tile alone, the one just built on; in the
    // third the whole board of 5 x 5 is open again.
    EXPECT_THAT(draws[1].FacilityDataList[0]->PlaceableTileIndex, ElementsAre(Vec2Int{2, 2}));
    EXPECT_THAT(IDs(draws[2].FacilityDataList), ElementsAre("EnergyFactory", "Restaurant", "EnergyShop"));
    EXPECT_THAT(draws[2].FacilityDataList[0]->PlaceableTileIndex, SizeIs(25));
    // The script is over: what the fourth draw offers is open, except that the cards of the third
    // do not return at once.
    EXPECT_THAT(IDs(draws[3].FacilityDataList),
                Each(::testing::Not(AnyOf("EnergyFactory", "Restaurant", "EnergyShop"))));
}

TEST_F(TutorialTest, TheInfoLessonEndsWhenAFacilityIsInspected) {
    Place(2, 2, "GameShop");
    // Placing the facility may already have called for dialogue, which is not part of this lesson.
    dialogue.calls.clear();
    Recorded panels(logic->OnShowTileInfoPanel());
    // The panel is refused before the lesson starts, and again below while its section is still
    // playing.
    logic->UpdateTileInfoPanel({2, 2});
    PublishTileEvent(TileUpdateType::WorkStart);
    logic->UpdateTileInfoPanel({2, 2});
    EXPECT_THAT(panels, IsEmpty());

    dialogue.Finish();
    // Looking at an empty tile does not end the lesson: the section stays open until the tile with
    // the facility is inspected.
    logic->UpdateTileInfoPanel({0, 0});
    EXPECT_THAT(dialogue.calls, ElementsAre("Section6 kept open"));
    logic->UpdateTileInfoPanel({2, 2});
    logic->UpdateTileInfoPanel({2, 2});
    EXPECT_THAT(panels, SizeIs(2));
    dialogue.Finish();
    logic->UpdateTileInfoPanel({2, 2});
    EXPECT_THAT(panels, SizeIs(3));

    // The events are sent twice, but each section they set off may play just once.
    for (int repeat = 0; repeat < 2; ++repeat)
        for (const auto type : {TileUpdateType::WorkStart, TileUpdateType::WorkEnd, TileUpdateType::Resource})
            PublishTileEvent(type);
    EXPECT_THAT(dialogue.calls,
                ElementsAre("Section6 kept open", "end", "Section6_2", "Section7 after 0.5", "Section9 after 1"));
}

} // namespace
} // namespace Torv::Testing
