/*
 * Checks the tutorial's dialogues in two parts. The DialoguePages tests need no scene: they read
 * the section data and verify page splitting, texts in the locales, balloon positions and
 * spotlight areas. The DialogueViewTest tests build the dialogue layer alone in a scene, start
 * dialogues as tasks and press the key for the player, watching typing, holding, queued dialogues
 * and the pause, which is read from the game-wide time scale. The last test counts live audio
 * voices to see whether typing sounds cut each other off.
 */
#include "core/common/TimeScaleManager.h"
#include "core/text/TextUtility.h"
#include "engine/scene/AudioOutput.h"
#include "engine/scene/AudioSource.h"
#include "engine/text/Localization.h"
#include "ingame/InGameLayout.h"
#include "ingame/flow/tutorial/SimpleDialogue.h"
#include "ingame/flow/tutorial/TutorialDialogueView.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"
#include "ui/input/DoubleClickChecker.h"

#include <gtest/gtest.h>

namespace Torv::Testing {
namespace {

using namespace App::InGame::View;

/// The dialogue layer alone in a scene of the real game.
class DialogueViewTest : public ::testing::Test, public GameSession {
protected:
    // The view pointer is set by the scene's builder, so it stays null until the scene has been
    // loaded; the short wait lets that happen before a test uses it.
    DialogueViewTest() {
        GetEngine().Scenes().AddScene("Dialogue", [this](Node& root) { m_view = &BuildTutorialDialogueView(root); });
        GetEngine().Scenes().LoadScene("Dialogue");
        Wait(0.1f);
    }

    TutorialDialogueView& View() { return *m_view; }
    // Asks the global time scale and not the view, so a pause held by anyone else counts too.
    bool IsPaused() { return TimeScaleManager::Instance()->IsStop(); }

    /// Presses "NextDialogue" once each page has been typed, until the task ends; the number of presses.
    int PressThrough(const Task<>& task, int maxPresses = 40) {
        const SimpleDialogue& balloon = *View().GetParts().dialog;
        int presses = 0;
        for (; presses < maxPresses && !task.IsDone(); ++presses) {
            // Ends when the page is fully typed or when the task is over, since after the last
            // page no typing will follow.
            GetEngine().StepUntil([&] { return task.IsDone() || !balloon.IsTyping(); });
            // A balloon that is not typing may also be between two pages. The extra steps give the
            // next page time to start, so that the press does not land in the gap.
            GetEngine().Step(3);
            if (balloon.IsTyping()) {
                // Another page has started, so this round made no press. The decrement cancels the
                // loop's increment: a count of 1 drops to 0 and returns to 1.
                --presses;
                continue;
            }
            // The task may have ended during the steps above, and then there is no page left to
            // dismiss.
            if (!task.IsDone())
                GetEngine().PressControl("Key/Space");
            Wait(0.05f);
        }
        // Gives the layer time to close before a caller checks which nodes are active.
        Wait(0.5f);
        return presses;
    }

    /// Presses until no dialogue plays its pages; the keys shown on the way.
    std::vector<std::string> PressUntilIdle(float maxSeconds = 30) {
        std::vector<std::string> keys;
        // Polls every 0.4 seconds of game time, so the default limit of 30 allows about 75 rounds.
        for (float t = 0; t < maxSeconds; t += 0.4f) {
            Wait(0.4f);
            // Notes a key when it differs from the last one, so a dialogue seen over several polls
            // or pages appears once in the list.
            if (View().IsPlaying() && (keys.empty() || keys.back() != View().CurrentKey()))
                keys.push_back(View().CurrentKey());
            // However many dialogues are queued, they must share a single pause; a second one
            // could be left behind.
            EXPECT_LE(View().PauseCount(), 1);
            // A held dialogue gets no press, as it waits for something else. The loop ends only
            // when nothing plays and nothing waits, so a gap before a delayed dialogue does not
            // stop it early.
            if (View().IsPlaying() && !View().IsHeld())
                GetEngine().PressControl("Key/Space");
            else if (!View().IsPlaying() && View().WaitingCount() == 0)
                break;
        }
        return keys;
    }

    TutorialDialogueView* m_view = nullptr;
};

TEST(DialoguePages, BlankLinesCutATextIntoPages) {
    // A line holding just spaces, tabs or a carriage return counts as blank, and several blank
    // lines in a row make one cut. Leading spaces of the next page are kept, as in " two". A blank
    // line at the start or end gives an empty page there, and an empty text is still one page.
    const struct {
        std::string text;
        std::vector<std::string> pages;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one\ntwo", {"one\ntwo"}},
        {"one\n\ntwo", {"one", "two"}},
        {"one\r\n \t\r\n\n two", {"one", " two"}},
        {"\n\none", {"", "one"}},
        {"one\n\n", {"one", ""}},
    };
    for (const auto& [text, pages] : cases)
        EXPECT_EQ(SplitPages(text), pages) << text;
}

TEST(DialoguePages, OnlyASectionsFirstPageMovesTheSpotlightAndARepeatedPageShowsOnce) {
    // The same section is entered twice. Its text has two pages, and the repeat must add none, so
    // two pages come out and not four.
    ScriptableDialogSection dialogue{
        {{"Welcome", Rect{1, 2, 3, 4}, Vec2{5, 6}}, {"Welcome", Rect{1, 2, 3, 4}, Vec2{5, 6}}}};
    const auto pages = dialogue.GetSections();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].maskRect() && pages[0].windowPosition());
    // The second page carries neither mask nor position, which leaves the spotlight and the
    // balloon where the first page put them.
    EXPECT_FALSE(pages[1].maskRect() || pages[1].windowPosition());
    EXPECT_FALSE(pages[1].comment().empty());
}

TEST(DialoguePages, EveryKeyThatTheTutorialPlaysHasTextInEveryLocale) {
    const auto& group = InGameTutorialSections();
    // The keys are written out here and not taken from the map, so that one missing from the map
    // is noticed.
    for (const char* key : {"Section1", "Section2", "Section3", "Section4", "Section5", "Section5_2", "Section6",
                            "Section6_2", "Section7", "Section8", "Section8_2", "Section8_3", "Section9", "Section10",
                            "Section11", "Section12", "Section13", "Section14", "Section15"}) {
        // Has to stop the test, because the line below dereferences the result of find without a
        // further check.
        ASSERT_TRUE(group.m_sectionMap.contains(key)) << key;
        for (const auto& section : group.m_sectionMap.find(key)->second.m_sections)
            for (const Locale locale : k_locales) {
                // Find gives a null pointer where a locale has no entry, so the check tests the
                // pointer before the text. The locale is passed in, and the selected language
                // plays no part.
                const std::string* text = Localization::Find("Dialogue", section.m_localizedCommentKey, locale);
                EXPECT_TRUE(text && !text->empty()) << key << " " << section.m_localizedCommentKey;
            }
    }
}

TEST(DialoguePages, TheFirstCardPageSaysWhatAClickDoesUnderTheOption) {
    const auto& section = InGameTutorialSections().m_sectionMap.find("Section4")->second;
    // The option is a static shared by other tests, so its value is kept and put back at the end.
    const bool option = DoubleClickChecker::m_enabled;
    for (const auto& [isTwice, key] : {std::pair{true, "Cards_2"}, {false, "Cards_2_OneClick"}}) {
        DoubleClickChecker::m_enabled = isTwice;
        // Fetched again in each pass, after the option is set, because the option decides which
        // text the second page gets.
        const auto pages = section.GetSections();
        ASSERT_EQ(pages.size(), 2u);
        // The page's comment has its tags already converted, so the expected text goes through the
        // same conversion.
        EXPECT_EQ(pages[1].comment(), App::TextUtility::ConvertTagText(Localization::Get("Dialogue", key))) << key;
    }
    DoubleClickChecker::m_enabled = option;
}

TEST(DialoguePages, TheBalloonUnderARoundsMessageStandsOnTheBoardsCentreLine) {
    for (const char* key : {"Section2", "Section10", "Section11", "Section13"}) {
        const auto pages = InGameTutorialSections().m_sectionMap.find(key)->second.GetSections();
        ASSERT_TRUE(pages.front().windowPosition()) << key;
        // Only the horizontal position is fixed; the balloon may stand at any height.
        EXPECT_FLOAT_EQ(pages.front().windowPosition()->x, App::InGame::Layout::k_board.Center().x) << key;
    }
}

TEST(DialoguePages, EverySpotlightStaysWholeOnTheCanvasAndShowsTheHudPanelsWholeOrNotAtAll) {
    using namespace App::InGame::Layout;
    const std::pair<const char*, Rect> panels[] = {{"stage", k_stageInfo},        {"money", k_money},
                                                   {"round money", k_roundMoney}, {"timer", k_timer},
                                                   {"workers", k_characterCount}, {"development", k_developmentLevel},
                                                   {"resources", k_resources},    {"tokens", k_tokens}};
    for (const auto& [key, section] : InGameTutorialSections().m_sectionMap)
        for (const TutorialSection& page : section.GetSections()) {
            // A page without a mask does not move the spotlight, so it has no area to check.
            if (!page.maskRect())
                continue;
            const Rect& mask = *page.maskRect();
            // The mask gives its centre, while Rect starts at a corner. A mask at (100, 50) of
            // size 40 by 20 becomes a spot starting at (80, 40).
            const Rect spot{mask.x - mask.width / 2, mask.y - mask.height / 2, mask.width, mask.height};
            // The comparisons are strict, so a spotlight that touches the canvas edge fails as
            // well.
            EXPECT_TRUE(spot.x > k_canvasRect.x && spot.y > k_canvasRect.y && spot.Max().x < k_canvasRect.Max().x &&
                        spot.Max().y < k_canvasRect.Max().y)
                << key;
            // The shop's window itself stands over some of the HUD, and its spotlight is exactly the window.
            for (const auto& [name, area] : panels) {
                const Rect common = spot.Intersect(area);
                // Skips just the panel comparison for this section; the canvas check above has
                // already been applied to it.
                if (key == "Section12")
                    continue;
                EXPECT_TRUE(common.IsEmpty() || common == area) << key << " cuts through the " << name;
            }
        }
}

TEST_F(DialogueViewTest, ADialoguePausesTheGameUntilItsLastPageIsDismissed) {
    // The second argument says whether the dialogue is held open after its last page; false lets
    // it close.
    Task<> play = View().PlayDialogueTask("Section1", false);
    Wait(0.1f);
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(View().GetParts().blockMaskRect->IsActiveInHierarchy());
    // Two pages, each typed and then dismissed: a press while typing only completes the text.
    Wait(0.6f);
    // The press below tests what happens in the middle of typing. On a page already typed out it
    // would dismiss the page instead of completing it.
    ASSERT_TRUE(View().GetParts().dialog->IsTyping());
    GetEngine().PressControl("Key/Space");
    EXPECT_FALSE(View().GetParts().dialog->IsTyping());
    EXPECT_FALSE(play.IsDone());
    // The first page is complete but still open, so both pages remain to be dismissed and at least
    // two presses are needed.
    EXPECT_GE(PressThrough(play), 2);
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(View().GetParts().rootRect->IsActiveInHierarchy());
    EXPECT_FALSE(View().GetParts().blockMaskRect->IsActiveInHierarchy());
}

TEST_F(DialogueViewTest, AHeldDialogueKeepsThePauseButLetsInputThroughUntilItIsClosed) {
    Task<> play = View().PlayDialogueTask("Section5", true);
    PressThrough(play);
    // For a held dialogue the task ends when the last page has been shown, not when the layer
    // closes.
    ASSERT_TRUE(play.IsDone());
    EXPECT_TRUE(View().IsHeld());
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(View().GetParts().maskParentRect->IsActiveInHierarchy());
    // With the blocking mask gone the player can reach the game below, although time stands still
    // and the spotlight remains.
    EXPECT_FALSE(View().GetParts().blockMaskRect->IsActiveInHierarchy());
    EXPECT_GT(View().GetParts().unmaskRect->Size().x, 0);

    Task<> end = View().EndDialogueTask();
    Wait(0.5f);
    EXPECT_TRUE(end.IsDone());
    EXPECT_FALSE(IsPaused());
    // Closing again changes nothing, and takes no one else's pause away.
    auto other = TimeScaleManager::Instance()->AddTimeScale(0);
    // The pause added just above is now the only one. If a second close released a pause it did
    // not own, the game would be running at the end.
    Task<> again = View().EndDialogueTask();
    Wait(0.1f);
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(IsPaused());
}

TEST_F(DialogueViewTest, TheClickPromptShowsOnlyWhileAClickEndsThePage) {
    const SimpleDialogue& balloon = *View().GetParts().dialog;
    const Node& prompt = *balloon.GetNode().Find("Next");
    // Two pages, and held after the last, which asks the player to pick a card.
    Task<> play = View().PlayDialogueTask("Section4", true);
    ASSERT_TRUE(GetEngine().StepUntil([&] { return balloon.IsTyping(); }, 2));
    EXPECT_FALSE(prompt.IsActiveInHierarchy());
    ASSERT_TRUE(GetEngine().StepUntil([&] { return balloon.IsWaitingForPress(); }, 10));
    EXPECT_TRUE(prompt.IsActiveInHierarchy());
    GetEngine().PressControl("Key/Space");
    // The last page waits for what it asks, not for a click on the balloon: it never offers to go on.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return balloon.IsTyping(); }, 2));
    // Waits for either outcome, so that a page wrongly asking for a press fails at the next check
    // and does not run into the limit.
    ASSERT_TRUE(GetEngine().StepUntil([&] { return play.IsDone() || balloon.IsWaitingForPress(); }, 10));
    EXPECT_TRUE(play.IsDone());
    EXPECT_TRUE(View().IsHeld());
    EXPECT_TRUE(balloon.GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(prompt.IsActiveInHierarchy());
    EXPECT_FALSE(View().GetParts().blockMaskRect->IsActiveInHierarchy());
}

// Whether the page was typing or waiting for its press, it shows whole in the new language, in a balloon that fits it.
TEST_F(DialogueViewTest, APageFollowsAChangeOfLanguage) {
    for (const bool whileTyping : {true, false}) {
        SCOPED_TRACE(whileTyping ? "while typing" : "once typed");
        // Needed in each pass, since the previous one ends in Japanese.
        Localization::Select(Locale::English);
        const SimpleDialogue& balloon = *View().GetParts().dialog;
        Label& text = *balloon.GetNode().Find("Text")->Get<Label>();
        Task<> play = View().PlayDialogueTask("Section1", false);
        ASSERT_TRUE(GetEngine().StepUntil([&] { return balloon.IsTyping(); }, 2));
        if (!whileTyping)
            ASSERT_TRUE(GetEngine().StepUntil([&] { return balloon.IsWaitingForPress(); }, 10));
        // Copied, so that it keeps the English text after the label has changed.
        const std::string english = text.Text();

        Localization::Select(Locale::Japanese);
        std::vector<std::string> japanese;
        // Read after the language switch, because the comments are made in the language selected
        // at that moment.
        for (const TutorialSection& page : InGameTutorialSections().GetSections("Section1"))
            japanese.push_back(page.comment());
        EXPECT_EQ(text.Text(), japanese.front());
        EXPECT_NE(text.Text(), english);
        EXPECT_FALSE(balloon.IsTyping());
        // A label without a limit on visible characters counts as 0 here, so the balloon must have
        // set one that covers the whole text.
        EXPECT_GE(text.visibleCharacters.value_or(0), std::ssize(text.Parsed().characters));
        EXPECT_GE(text.GetNode().Size().y, std::ceil(text.PreferredSize().y));
        // The language change completed the page but did not dismiss it, so the dialogue still
        // needs pressing through.
        EXPECT_GE(PressThrough(play), 1);
        ASSERT_TRUE(play.IsDone());
    }
    // The selected language is shared by the whole process, so later tests get English back.
    Localization::Select(Locale::English);
}

TEST_F(DialogueViewTest, OverlappingDialoguesTakeTurnsAndLeaveNoPauseBehind) {
    // As the first payout and the first resource may come together, or a held dialogue meet the next one.
    const struct {
        const char* name;
        std::function<std::vector<Task<>>(TutorialDialogueView&)> start;
        // The keys in the order in which they are expected to play.
        std::vector<std::string> keys;
    } cases[] = {
        {"two delayed",
         [](TutorialDialogueView& view) {
             std::vector<Task<>> tasks;
             // The delays overlap: Section9 falls due half a second after Section7 starts, and has
             // to wait until Section7 has been dismissed.
             tasks.push_back(view.DelayPlayDialogueTask("Section7", 0.5f, false));
             tasks.push_back(view.DelayPlayDialogueTask("Section9", 1, false));
             return tasks;
         },
         {"Section7", "Section9"}},
        {"held, then another",
         [](TutorialDialogueView& view) {
             std::vector<Task<>> tasks;
             // Held, and nobody closes it. It has to give way by itself once the next dialogue's
             // turn comes.
             tasks.push_back(view.PlayDialogueTask("Section4", true));
             tasks.push_back(view.DelayPlayDialogueTask("Section8", 1, true));
             // Asked for without a delay, yet expected after Section8, which has a delay of one
             // second: turns follow the order of the calls.
             tasks.push_back(view.PlayDialogueTask("Section9", false));
             return tasks;
         },
         {"Section4", "Section8", "Section9"}},
    };
    for (const auto& [name, start, keys] : cases) {
        SCOPED_TRACE(name);
        // The tasks are kept until the pass is over, so that the dialogues stay owned while they
        // play and can be checked afterwards.
        std::vector<Task<>> tasks = start(View());
        EXPECT_EQ(PressUntilIdle(), keys);
        for (const Task<>& task : tasks)
            EXPECT_TRUE(task.IsDone());
        EXPECT_FALSE(View().IsPlaying());
        // Section9, last in both cases, is not held, so no pause may remain after it.
        EXPECT_FALSE(IsPaused());
    }
}

TEST_F(DialogueViewTest, AnUnknownKeyWarnsAndPlaysOneEmptyPage) {
    LogCapture log;
    Task<> play = View().PlayDialogueTask("NoSuchSection", false);
    Wait(1);
    EXPECT_TRUE(View().GetParts().rootRect->IsActiveInHierarchy());
    // The empty page still waits for a press like any other, so a missing text does not end the
    // dialogue unseen.
    EXPECT_FALSE(play.IsDone());
    GetEngine().PressControl("Key/Space");
    Wait(0.5f);
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(IsPaused());
    // Stops the test on any other count, since the next line reads the first warning.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("NoSuchSection"), std::string::npos);
}

TEST_F(DialogueViewTest, ClosingAHeldToBeDialogueBeforeItsLastPageClosesItAfterThatPage) {
    Task<> play = View().PlayDialogueTask("Section5", true);
    // Long enough for the dialogue to begin, but well before its last page, so the request to
    // close arrives early.
    Wait(0.2f);
    Task<> end = View().EndDialogueTask();
    // The pages still have to be pressed through: closing early does not cut them short, it only
    // cancels the hold that would follow.
    PressThrough(play);
    EXPECT_TRUE(end.IsDone());
    EXPECT_FALSE(View().IsPlaying());
    EXPECT_FALSE(IsPaused());
}

/// Counts the voices that sound at once.
class CountingAudioOutput : public AudioOutput {
public:
    // Any address gives a clip, so the test needs no sound file.
    std::optional<AudioClip> Load(const std::string& address) override { return AudioClip{address, 1}; }

    // Counts up here and down again in the voice's destructor, so the number follows how long the
    // source keeps its voices and not how often it played.
    std::unique_ptr<IAudioVoice> Play(const AudioClip&, bool, float, std::string_view) override {
        ++*m_live;
        return std::make_unique<Voice>(m_live);
    }

    int Live() const { return *m_live; }

private:
    struct Voice : IAudioVoice {
        explicit Voice(std::shared_ptr<int> live) : live(std::move(live)) {}
        ~Voice() override { --*live; }
        void SetVolume(float) override {}
        // Shared with the output, so a voice destroyed after the output still has a counter to
        // decrease.
        std::shared_ptr<int> live;
    };

    std::shared_ptr<int> m_live = std::make_shared<int>(0);
};

TEST_F(DialogueViewTest, BlipsCutThePreviousOneOrWithoutInterruptionOverlapIt) {
    CountingAudioOutput output;
    Node& node = View().GetNode().AddChild("Voice");
    auto& source = node.Add<AudioSource>();
    // A single clip leaves the writer no choice of sound, so the passes differ only in the
    // interrupt setting.
    auto& writer = node.Add<DialogSoundWriter>(&source, nullptr, std::vector<AudioClip>{{"Blip", 1}});
    for (const bool interrupt : {true, false}) {
        SCOPED_TRACE(interrupt);
        writer.interruptPreviousSound = interrupt;
        // Drops the voices of the previous pass; the count would otherwise start above zero.
        source.Stop();
        for (int blip = 0; blip < 3; ++blip) {
            writer.OnCharacter('a');
            // Slightly longer than the writer's minimum delay, so that the next character is not
            // passed over as coming too soon.
            Wait(writer.minSoundDelay + 0.05f);
        }
        // Three blips leave one voice when each cuts the one before, and three when they may
        // overlap.
        EXPECT_EQ(output.Live(), interrupt ? 1 : 3);
        EXPECT_TRUE(source.IsPlaying());
    }
    source.Stop();
    // Stopping releases the overlapping voices together, not just the latest.
    EXPECT_EQ(output.Live(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace Torv::Testing
