/*
 * Checks how texts are looked up by table and key, on CSV files that each test writes into a
 * temporary folder. The fixture points the global Localization at that folder, so a test writes
 * its files first, then selects locales and calls Get. The captured log shows which lookups
 * complain, and how often.
 */
#include "engine/text/Localization.h"
#include "engine/runtime/TempFolder.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Torv {
namespace {

class LocalizationTest : public testing::Test {
protected:
    // The body runs once both members exist, so the folder is there and messages are already
    // captured. The destructor's body runs before they go, so Localization lets go of the folder
    // first.
    LocalizationTest() { Localization::Reset(m_folder.Path()); }
    ~LocalizationTest() override { Localization::Reset(); }

    void Write(const char* file, const char* text) { std::ofstream(m_folder.Path() / file) << text; }

    TempFolder m_folder;
    LogCapture m_log;
};

TEST_F(LocalizationTest, FollowsTheLocaleAndFallsBackToEnglish) {
    Write("Words.csv", "key,ja,en,zh-CN,zh-TW\nShop,店,\"Shop, open\",商店,\n");
    std::vector<std::string> seen;
    const auto watch = Localization::OnChanged().Subscribe([&] { seen.push_back(Localization::Get("Words", "Shop")); });
    // The second ja changes nothing and the unknown fr only warns, so neither notifies. The zh-TW
    // cell is empty and gives the quoted English text, comma included.
    for (const char* code : {"ja", "ja", "fr", "zh-CN", "zh-TW"})
        Localization::Select(code);
    EXPECT_EQ(seen, (std::vector<std::string>{"店", "商店", "Shop, open"}));
    // Counted before the lookup of Nothing, which logs a warning of its own.
    EXPECT_EQ(m_log.Warnings().size(), 1u);
    EXPECT_EQ(Localization::Get("Words", "Nothing"), "");
    EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(LocalizationTest, AMissingTextIsLoggedOncePerTableAndKey) {
    using testing::HasSubstr;
    Write("Words.csv", "key,ja,en,zh-CN,zh-TW\nShop,店,Shop,商店,\n");
    Write("Other.csv", "key,ja,en,zh-CN,zh-TW\nShop,店,Shop,商店,\n");
    for (const char* code : {"en", "ja"}) {
        Localization::Select(code);
        EXPECT_EQ(Localization::Get("Words", "Nothing"), "");
        EXPECT_EQ(Localization::Get("Words", "Else"), "");
        EXPECT_EQ(Localization::Get("Other", "Nothing"), "");
        EXPECT_EQ(Localization::GetIfAny("Words", "Optional"), "");
    }
    // The fallback for an empty cell is silent, so the warnings from the loop stay the only ones.
    Localization::Select("zh-TW");
    EXPECT_EQ(Localization::Get("Words", "Shop"), "Shop");
    EXPECT_THAT(m_log.Warnings(), testing::ElementsAre(HasSubstr("Words has no text \"Nothing\""),
                                                       HasSubstr("Words has no text \"Else\""),
                                                       HasSubstr("Other has no text \"Nothing\"")));
    // TestMain fails a test on the warnings that this predicate accepts, so it has to match the
    // real wording.
    for (const std::string& warning : m_log.Warnings())
        EXPECT_TRUE(Localization::IsMissingTextWarning(warning)) << warning;
    EXPECT_FALSE(Localization::IsMissingTextWarning("Unknown locale \"fr\""));
}

TEST_F(LocalizationTest, ABadTableIsLoggedOnce) {
    // The header order is fixed: with ja and en swapped the whole table is refused, and A reads as
    // empty.
    Write("Swapped.csv", "key,en,ja,zh-CN,zh-TW\nA,1,2,3,4\n");
    Write("Twice.csv", "key,ja,en,zh-CN,zh-TW\nA,1,2,3,4\nA,5,6,7,8\n");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Localization::Get("Missing", "A"), "");
        EXPECT_EQ(Localization::Get("Swapped", "A"), "");
        // The first row of a repeated key stands: its en cell is 2, while the second row has 6.
        EXPECT_EQ(Localization::Get("Twice", "A"), "2");
    }
    EXPECT_EQ(m_log.Errors().size(), 3u);
}

TEST_F(LocalizationTest, ATableGathersTheFilesOfItsFolder) {
    Write("Words.csv", "key,ja,en,zh-CN,zh-TW\nA,1,2,3,4\n");
    std::filesystem::create_directory(m_folder.Path() / "Words");
    // A is also in Words.csv, whose 2 wins over the 6 here and costs the one error. The .txt file
    // adds none.
    Write("Words/Shop.csv", "key,ja,en,zh-CN,zh-TW\nB,1,shop,3,4\nA,5,6,7,8\n");
    Write("Words/Board.csv", "key,ja,en,zh-CN,zh-TW\nC,1,board,3,4\n");
    Write("Words/Notes.txt", "not a table");
    EXPECT_EQ(Localization::Get("Words", "A"), "2");
    EXPECT_EQ(Localization::Get("Words", "B"), "shop");
    EXPECT_EQ(Localization::Get("Words", "C"), "board");
    EXPECT_EQ(m_log.Errors().size(), 1u);
}

} // namespace
} // namespace Torv
