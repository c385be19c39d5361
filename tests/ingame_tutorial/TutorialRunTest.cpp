/*
 * Plays the tutorial through the real game with nothing but taps and checks both how it runs and
 * how it ends. The engine's wait loop calls the player's decision function again and again; each
 * call looks at what is on screen, checks it, and makes at most one move. Whatever has to be
 * judged at the end, such as the dialogue keys met and the pages seen over messages, is gathered
 * in the fixture on the way. One test plays through to the title and relaunches, the other closes
 * the game at the last message. The player's choices come from a generator of their own with a
 * constant seed.
 */
#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/run/RunLevel.h"
#include "core/save/UserData.h"
#include "engine/runtime/Random.h"
#include "ingame/InGameScene.h"
#include "ingame/board/scenery/CharacterCountView.h"
#include "ingame/board/tiles/TileView.h"
#include "ingame/board/tiles/TileViewManager.h"
#include "ingame/flow/menu/MainMenuView.h"
#include "ingame/flow/menu/RecordWindowView.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "model/board/CharacterManager.h"
#include "model/board/LandTile.h"
#include "model/run/GameLogic.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Torv::Testing {
namespace {

using App::InGame::View::TileViewManager;
using App::InGame::View::TutorialDialogueView;

constexpr std::string_view k_balloon = "TutorialDialogue/Root/Balloon";
constexpr std::string_view k_cards = "FacilitySelect/Root/Cards";
constexpr std::string_view k_drawSkip = "FacilitySelect/Root/Buttons/Skip";
constexpr std::string_view k_drawRelottery = "FacilitySelect/Root/Buttons/Relottery";
constexpr std::string_view k_tilePicker = "TileSelect/Overlay";
constexpr std::string_view k_tileCancel = "TileSelect/Overlay/Prompt/Buttons/Cancel";
constexpr std::string_view k_messageButton = "MessageWindow/Window/Message/Panel/Buttons/Button";
constexpr std::string_view k_shopClose = "Shop/Root/Window/Buttons/Skip";
constexpr std::string_view k_messagePanel = "MessageWindow/Window/Message/Panel";

// Edges that only touch do not overlap: a box from 0 to 10 and one starting at 10 give 10 < 10,
// which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Shared edges still count as inside, so a balloon flush with the screen border passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// How a newcomer plays the tutorial: which card the first draw takes, and how often they do something else.
struct Player {
    int firstCard = 0;
    /// Chance, per decision, of a skip, a re-draw, a cancelled tile pick or a tap anywhere.
    float mischief = 0;
};

/// The real game from an empty save folder, played from the title's first Start by taps alone.
class TutorialRunTest : public ::testing::TestWithParam<Player>, public GameSession {
protected:
    TutorialRunTest() : GameSession(7), m_random(11) {}

    // Null both when the node is missing and when it or a parent is inactive, so callers need a
    // single check.
    Node* Shown(std::string_view path) {
        Node* node = GetEngine().Scenes().Find(path);
        return node && node->IsActiveInHierarchy() ? node : nullptr;
    }
    // False when the node is hidden and also when the engine reports that the tap did not land.
    bool TapIfShown(std::string_view path) {
        Node* node = Shown(path);
        return node && GetEngine().Tap(*node);
    }
    bool IsOnTitle() { return GetEngine().Scenes().IsSceneLoaded("Title_Mobile"); }
    TutorialDialogueView* Dialogue() { return GetEngine().Scenes().FindComponent<TutorialDialogueView>(); }
    // Null whenever no InGameScene is found, as on the title, so callers must test it. The cast is
    // unchecked and relies on the scene handing out this very type.
    App::InGame::Model::GameLogic* Logic() {
        auto* scene = GetEngine().Scenes().FindComponent<App::InGame::InGameScene>();
        return scene ? static_cast<App::InGame::Model::GameLogic*>(scene->GameLogic()) : nullptr;
    }
    // With mischief 0 this is never true, because no draw lies below 0.
    bool Chance() { return std::uniform_real_distribution<float>(0, 1)(m_random) < GetParam().mischief; }

    /// Taps the cells in board order, the lesson's first, until one takes the tap.
    bool TapCell(bool withFacility) {
        auto* board = GetEngine().Scenes().FindComponent<TileViewManager>();
        auto* logic = Logic();
        if (!board || !logic)
            return false;
        // The cell (2, 2) comes up again in the loop below, which only means a second try at it.
        std::vector<Vec2Int> cells{{2, 2}};
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                cells.push_back({x, y});
        for (const Vec2Int cell : cells) {
            const auto* tile = logic->Context().Tiles.At(cell.x, cell.y);
            if (withFacility && (!tile || !tile->Facility()))
                continue;
            if (GetEngine().Tap(board->GetTile(cell)->GetNode()))
                return true;
        }
        return false;
    }

    /// One decision of the player; false once the tutorial is over and the title is back.
    bool Act() {
        // The title is seen twice, before the run and after it. m_isInRun tells them apart: while
        // it is false the player presses Start, and a tap that fails is simply tried again at the
        // next decision.
        if (IsOnTitle()) {
            if (m_isInRun)
                return false;
            TapIfShown("TitleButtons/Start");
            return true;
        }
        m_isInRun = true;
        // Neither the menu nor the records open at any moment of the tutorial, so no way out of the scene but the
        // stage end's own ever cuts it short.
        auto& scenes = GetEngine().Scenes();
        if (auto* menu = scenes.FindComponent<App::InGame::View::MainMenuView>()) {
            m_life.Spawn(menu->OpenMenuTask());
            EXPECT_FALSE(menu->IsOpen());
        }
        if (auto* records = scenes.FindComponent<App::InGame::View::RecordWindowView>()) {
            m_life.Spawn(records->OpenWindowTask());
            EXPECT_FALSE(records->IsOpen());
        }
        TutorialDialogueView* dialogue = Dialogue();
        if (dialogue) {
            EXPECT_LE(dialogue->PauseCount(), 1);
            // Recorded before any tap and for held dialogues too, so a key counts as soon as its
            // dialogue is seen playing.
            if (dialogue->IsPlaying())
                m_keys.insert(dialogue->CurrentKey());
            // A dialogue that is not held is answered before anything else, so mischief never
            // strikes while one is playing. The engine is stepped first, and the layout is judged
            // only once the dialogue waits for a press.
            if (dialogue->IsPlaying() && !dialogue->IsHeld()) {
                GetEngine().Step(6);
                // A dialogue that comes with a message leaves the message readable.
                const Node* balloon = Shown(k_balloon);
                if (const Node* screen = Shown("TutorialDialogue/Root");
                    screen && balloon && dialogue->GetParts().dialog->IsWaitingForPress())
                    EXPECT_TRUE(Inside(balloon->WorldRect(), screen->WorldRect())) << dialogue->CurrentKey();
                if (const Node* message = Shown(k_messagePanel);
                    message && balloon && dialogue->GetParts().dialog->IsWaitingForPress()) {
                    // Counts how often the overlap check really ran; the test demands more than
                    // zero, so that check cannot pass by never being reached.
                    ++m_pagesOverMessages;
                    EXPECT_FALSE(Overlap(balloon->WorldRect(), message->WorldRect())) << dialogue->CurrentKey();
                }
                TapIfShown(k_balloon);
                return true;
            }
        }
        // A choice whose button is not shown does nothing, yet it still uses up the decision.
        if (Chance()) {
            switch (std::uniform_int_distribution<int>(0, 3)(m_random)) {
            case 0:
                TapIfShown(k_drawSkip);
                break;
            case 1:
                TapIfShown(k_drawRelottery);
                break;
            case 2:
                TapIfShown(k_tileCancel);
                break;
            default:
                GetEngine().Tap(Vec2{std::uniform_real_distribution<float>(0, 1280)(m_random),
                                     std::uniform_real_distribution<float>(0, 720)(m_random)});
            }
            return true;
        }
        // Comes before the cards, so an open tile pick is finished before another card is taken.
        if (Shown(k_tilePicker)) {
            GetEngine().Step(20);
            TapCell(false);
            return true;
        }
        if (Node* cards = Shown(k_cards); cards && cards->ChildCount() > 0 && !Shown(k_tilePicker)) {
            GetEngine().Step(30);
            // While a draw holds the clock, the worker counter shows the workers the run has.
            if (auto* count = GetEngine().Scenes().FindComponent<App::InGame::View::CharacterCountView>();
                count && Logic())
                EXPECT_EQ(count->current, std::ssize(Logic()->Context().CharacterManager->Characters()));
            // The count rises only when a tap lands, so a missed first tap tries the same card
            // again. Player{2, 0} takes card 2 once and card 0 from then on, even after a
            // cancelled tile pick. An index beyond the cards shown taps nothing.
            const int card = m_draws == 0 ? GetParam().firstCard : 0;
            if (card < cards->ChildCount()) {
                if (Node* body = cards->Child(card).Find("Body"); body && GetEngine().Tap(*body))
                    ++m_draws;
            }
            return true;
        }
        // Only a held dialogue can get here while playing, since the others returned above.
        if (dialogue && dialogue->IsHeld()) {
            // What the spotlight asks for: a look at a facility.
            GetEngine().Step(10);
            TapCell(true);
            return true;
        }
        // The shop is closed only if no message button took the tap, so one decision never presses
        // both.
        if (TapIfShown(k_messageButton) || TapIfShown(k_shopClose))
            return true;
        // Nothing wants a tap, so time moves on.
        GetEngine().Step();
        return true;
    }

    bool m_isInRun = false;
    int m_draws = 0;
    int m_pagesOverMessages = 0;
    std::set<std::string> m_keys;
    std::mt19937 m_random;
    Lifetime m_life;
};

TEST_P(TutorialRunTest, TapsAlonePlayTheTutorialToItsEndAndBackToTheTitle) {
    ASSERT_TRUE(App::UserData::Instance()->IsFirstPlay);
    GetEngine().StepUntil([&] { return Shown("TitleButtons/Start") != nullptr; }, 10);
    // The condition itself plays the game: each check makes one decision, and the wait succeeds
    // once Act returns false on the title.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return !Act(); }, 900)) << "stuck with " << Dialogue()->CurrentKey();

    EXPECT_FALSE(App::UserData::Instance()->IsFirstPlay);
    EXPECT_FALSE(TimeScaleManager::Instance()->IsStop());
    // A relaunch on the same saves no longer starts the tutorial.
    Restart();
    EXPECT_FALSE(App::UserData::Instance()->IsFirstPlay);

    // Required of every player, however much mischief they get up to.
    for (const char* key : {"Section1", "Section2", "Section3", "Section4", "Section6", "Section7", "Section10",
                            "Section11", "Section12", "Section13"})
        EXPECT_TRUE(m_keys.contains(key)) << key;
    EXPECT_GT(m_pagesOverMessages, 0);
    // Only players without mischief must meet these keys as well; for the others a missing one is
    // no failure.
    if (GetParam().mischief == 0)
        for (const char* key :
             {"Section5", "Section5_2", "Section6_2", "Section9", "Section8", "Section8_2", "Section8_3"})
            EXPECT_TRUE(m_keys.contains(key)) << key;
}

// A suite of its own, so it can have its own players; it inherits the fixture but not the test
// above.
class TutorialQuitTest : public TutorialRunTest {};

TEST_P(TutorialQuitTest, ClosingTheGameAtTheLastClearsMessageEndsTheTutorialAsItsButtonWould) {
    GetEngine().StepUntil([&] { return Shown("TitleButtons/Start") != nullptr; }, 10);
    // Logic is asked for first, so on the title the stage level is not looked at.
    const auto isOverAndAsking = [&] {
        const auto* play = App::InGame::Data::PlayData::Instance();
        return Logic() && play->StageLevel >= App::InGame::Data::RunLevelStageCount() && Shown(k_messageButton);
    };
    // The state is checked before Act on purpose: Act would press the message button and close the
    // very message this test has to quit at.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return isOverAndAsking() || !Act(); }, 900));
    // The wait also ends when Act reports the title, so this tells the wanted ending from a
    // tutorial that ran past it.
    ASSERT_TRUE(isOverAndAsking());
    Restart();
    EXPECT_FALSE(App::UserData::Instance()->IsFirstPlay);
}

INSTANTIATE_TEST_SUITE_P(Newcomer, TutorialQuitTest, ::testing::Values(Player{0, 0}));
// Each of the three first cards is played both with and without mischief.
INSTANTIATE_TEST_SUITE_P(Players, TutorialRunTest,
                         ::testing::Values(Player{0, 0}, Player{1, 0}, Player{2, 0}, Player{0, 0.3f}, Player{1, 0.5f},
                                           Player{2, 0.3f}, Player{0, 0.6f}));

} // namespace
} // namespace Torv::Testing
