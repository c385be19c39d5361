/*
 * Runs the game's saves against folders whose write permission has been taken away, and checks
 * that a refused save costs only the file: a warning is logged, the old files keep their bytes and
 * memory keeps the new data. ReadOnlyTree takes the permission away for a scope and, through
 * PermissionsBind, makes that count for root as well. Both tests write good saves first, snapshot
 * the folder with Contents, act inside the scope and compare the snapshot before leaving it. The
 * first calls the save methods on a fixture, the second plays a whole session through its scenes.
 */
#include "core/common/TimeScaleManager.h"
#include "core/run/PlayData.h"
#include "core/save/ScreenShotUtility.h"
#include "ingame/InGameScene.h"
#include "model/run/GameLogic.h"
#include "support/CoreFixture.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <map>
#include <sys/syscall.h>
#include <unistd.h>

namespace Torv::App {
namespace {

using namespace ::testing;

/// Every file below a folder, with its content.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    // Keys are paths relative to the folder, so two snapshots are equal exactly when the same
    // files hold the same bytes. Folders themselves leave no entry.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder)] = ReadFile(entry.path());
    return files;
}

/// Holds this thread to the permissions of files while it lives. Root passes over them by two capabilities, which
/// leave its effective set meanwhile: it still reads and writes what its owner may, and only that, so it needs no other
/// user, who might not reach the build's own files. The game does its file work on the main thread.
class PermissionsBind {
public:
    PermissionsBind() {
        Get();
        // The untouched sets are kept so that the destructor puts back what the thread had, which
        // for an ordinary user may be nothing.
        m_original = m_data;
        // Both capabilities have numbers below 32 (1 and 2), so their bits lie in the first data
        // element, and the mask is 2 + 4 = 6.
        constexpr std::uint32_t k_passOver = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        // Only the effective set loses the bits. The permitted set keeps them, and without that
        // the destructor could not raise them again.
        m_data[0].effective &= ~k_passOver;
        Set();
    }
    // Deleting the move also rules out copies, so the sets are restored once for each time they
    // were lowered.
    PermissionsBind(PermissionsBind&&) = delete;
    ~PermissionsBind() {
        m_data = m_original;
        Set();
    }

private:
    void Get() { EXPECT_EQ(::syscall(SYS_capget, &m_header, m_data.data()), 0) << std::strerror(errno); }
    void Set() { EXPECT_EQ(::syscall(SYS_capset, &m_header, m_data.data()), 0) << std::strerror(errno); }

    // Process id 0 means the calling thread, so an instance has to be destroyed on the thread that
    // made it.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface splits each set into two 32-bit words, and the kernel fills or
    // reads both elements.
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_data{};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_original{};
};

/// Makes every folder below `root` read-only while it lives, for root too.
class ReadOnlyTree {
public:
    explicit ReadOnlyTree(std::filesystem::path root) : m_root(std::move(root)) { SetWritable(false); }
    ReadOnlyTree(ReadOnlyTree&&) = delete;
    ~ReadOnlyTree() { SetWritable(true); }

private:
    void SetWritable(bool writable) const {
        // Changes the owner's write bit alone and leaves the other bits as they were. Without it
        // no entry of the folder can be created, renamed or deleted, while listing and reading go
        // on working, which the walk below relies on.
        const auto change = [&](const std::filesystem::path& folder) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                         writable ? std::filesystem::perm_options::add
                                                  : std::filesystem::perm_options::remove);
        };
        change(m_root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root))
            if (entry.is_directory())
                change(entry.path());
    }

    std::filesystem::path m_root;
    // As a member it is built before the constructor's body removes the write bits and destroyed
    // after the destructor's body has added them back. Changing the mode needs ownership of the
    // folder, not the two dropped capabilities.
    PermissionsBind m_bind;
};

struct ReadOnlySaves : Testing::CoreFixture, IScreenCapture {
    // Lays down the old state while the folder is still writable: a streak of 1, one history entry
    // and a score of 10. The test later tells old from new by these values.
    ReadOnlySaves() {
        userData.SetScreenCapture(this);
        userData.StatisticsData.maxWinStreak = 1;
        userData.HistoryDataList.emplace_back().timeStamp = "20240131235959";
        userData.SaveUserData();
        userData.SaveRecordHistory();
        gamesService.Authenticate([](bool) {});
        gamesService.ReportScore(10, "normal_OfficeTown", [](bool) {});
    }

    // Finishes without waiting for a frame and needs no renderer; one pixel is enough to reach the
    // point where the screenshot is written.
    Task<RgbImage> Capture() override { co_return RgbImage{1, 1, {1, 2, 3}}; }
};

TEST_F(ReadOnlySaves, EverySaveIsWarnedOfAndTheOldFilesAndTheDataInMemoryStay) {
    const auto before = Contents(saveFolder.Path());
    // Makes sure the set-up really reached the disk; comparing two empty snapshots would prove
    // nothing.
    ASSERT_EQ(before.size(), 3u);
    {
        const ReadOnlyTree readOnly(saveFolder.Path());
        const LogCapture log;
        userData.StatisticsData.maxWinStreak = 2;
        userData.SaveUserData();
        auto finish = userData.SaveRecordHistoryTask({.totalMoney = 5}, "OfficeTown", "Level1", true);
        StepFrames(3);
        ASSERT_TRUE(finish.IsDone());
        // Starts as true so that the check for false below also fails if the callback is never
        // called.
        bool scoreSaved = true;
        gamesService.ReportScore(20, "normal_OfficeTown", [&](bool saved) { scoreSaved = saved; });

        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_THAT(log.Warnings(), Contains(HasSubstr("Cannot save the user data")));
        EXPECT_THAT(log.Warnings(), Contains(HasSubstr("Cannot save the screenshot")));
        EXPECT_THAT(log.Warnings(), Contains(HasSubstr("Cannot save the play history")));
        EXPECT_THAT(log.Warnings(), Contains(HasSubstr("Cannot save the leaderboards")));
        EXPECT_FALSE(scoreSaved);
        EXPECT_EQ(userData.StatisticsData.maxWinStreak, 2);
        EXPECT_EQ(userData.HistoryDataList.size(), 2u);
        // The refused score of 20 still counts in memory, ahead of the saved 10.
        EXPECT_THAT(gamesService.Scores("normal_OfficeTown"), ElementsAre(20, 10));
        EXPECT_EQ(Contents(saveFolder.Path()), before);
    }
    // A second instance knows only what the files hold: a streak of 1 and one entry, where the
    // first instance has 2 and 2 in memory.
    UserData relaunched(saveFolder.Path(), SavePassword);
    relaunched.LoadUserData();
    relaunched.LoadRecordHistory();
    EXPECT_EQ(relaunched.StatisticsData.maxWinStreak, 1);
    EXPECT_EQ(relaunched.HistoryDataList.size(), 1u);
}

/// Whether a stage of a run is under way, its clock going.
bool IsRunning(Testing::GameSession& game) {
    auto* scene = game.GetEngine().Scenes().FindComponent<InGame::InGameScene>();
    auto* logic = scene ? static_cast<InGame::Model::GameLogic*>(scene->GameLogic()) : nullptr;
    return logic && logic->Context().IsStageStarted && !TimeScaleManager::Instance()->IsStop();
}

/// Answers whatever stops the stage clock, as a player in a hurry would, until it runs again.
bool Settle(Testing::GameSession& game) {
    // The condition has a side effect: each time it finds the clock stopped, it taps the listed
    // buttons that exist and are active. Returning false afterwards keeps the engine stepping, so
    // several windows in a row are answered by one call.
    return game.GetEngine().StepUntil(
        [&] {
            if (IsRunning(game))
                return true;
            for (const std::string_view path : {"MessageWindow/Window/Message/Panel/Buttons/Button",
                                                "FacilitySelect/Root/Buttons/Skip", "Shop/Root/Window/Buttons/Skip"})
                if (Node* node = game.GetEngine().Scenes().Find(path); node && node->IsActiveInHierarchy())
                    game.GetEngine().Tap(*node);
            return false;
        },
        60);
}

TEST(ReadOnlySaveFolder, TheGameLaunchesPlaysAndContinuesItsRunFromMemory) {
    Testing::GameSession game;
    UserData::Instance()->IsFirstPlay = false;
    UserData::Instance()->StatisticsData.maxWinStreak = 3;
    UserData::Instance()->SaveUserData();
    const auto before = Contents(game.SaveFolder());
    {
        const ReadOnlyTree readOnly(game.SaveFolder());
        const LogCapture log;
        // The restart already happens under the read-only folder, so launching is covered as well
        // as playing.
        game.Restart();
        game.Wait(1);
        auto& play = *InGame::Data::PlayData::Instance();
        play.TownID = "OfficeTown";
        play.GameLevelID = "Level1";
        play.IsTuorial = false;
        game.GetEngine().Scenes().LoadScene("InGame_Mobile");
        ASSERT_TRUE(Settle(game));
        // The first stage cleared, the second one's start suspends the run, which the folder refuses.
        for (int pause = 0; pause < 5 && play.StageLevel == 0; ++pause) {
            // Money is raised again on each pass, since a stop of the clock need not mean that the
            // stage is cleared. The loop ends once StageLevel leaves 0, or after five stops.
            play.Money = BigInteger(1) << 40;
            ASSERT_TRUE(game.GetEngine().StepUntil([&] { return !IsRunning(game); }, 120));
            ASSERT_TRUE(Settle(game));
        }
        // The suspended run has to be present in memory although its save was refused; Continue on
        // the title screen picks it up from there.
        ASSERT_TRUE(UserData::Instance()->InterruptionData.has_value()) << play.StageLevel;
        EXPECT_EQ(UserData::Instance()->InterruptionData->currentRound, 1);
        game.Wait(2);
        EXPECT_THAT(log.Warnings(), Contains(HasSubstr("Cannot save the user data")));

        game.GetEngine().Scenes().LoadScene("Title_Mobile");
        game.Wait(1);
        game.Tap("TitleButtons/Continue");
        game.Wait(1.5f);
        EXPECT_TRUE(game.GetEngine().Scenes().IsSceneLoaded("InGame_Mobile"));
        EXPECT_TRUE(play.IsContinue);
        EXPECT_EQ(UserData::Instance()->StatisticsData.maxWinStreak, 3);
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_EQ(Contents(game.SaveFolder()), before);
    }
}

} // namespace
} // namespace Torv::App
