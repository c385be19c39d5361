/*
 * Checks that saves survive failed writes and damaged files, that encoded text reveals any change,
 * and that JSON records and images convert correctly. The store tests write through a file system
 * that can be told to fail at one step, then read back through a second store on the real one, so
 * they see what is on disk and not what the first store remembers. The codec, JSON and image tests
 * need no files.
 */
#include "engine/runtime/TempFolder.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/RgbImage.h"
#include "support/FailingFileSystem.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Torv {
namespace {

using namespace ::testing;
using Step = Testing::FailingFileSystem::Step;

struct SaveStoreTest : Test {
    void SaveNumber(int number) {
        auto writer = store.CreateWriter("Root");
        writer.Write("number", number);
        writer.Commit();
    }

    int NumberAtNextLaunch() { return SaveStore(folder.Path(), "secret").CreateReader("Root").Read<int>("number"); }

    // `store` is built from the two members above it, so it has to be declared after them.
    TempFolder folder;
    Testing::FailingFileSystem files;
    SaveStore store{folder.Path(), "secret", files};
};

TEST_F(SaveStoreTest, AWriterStartsFromTheFileAndChangesItOnlyAtCommit) {
    EXPECT_THROW(store.CreateReader("Root"), DataError);
    SaveNumber(1);

    auto writer = store.CreateWriter("Root");
    writer.Write("volume", 0.1f);
    writer.Write("gone", true);
    writer.Delete("gone");
    // A reader made before the commit must not see the pending change.
    EXPECT_FALSE(store.CreateReader("Root").Exists("volume"));
    writer.Commit();

    const auto reader = store.CreateReader("Root");
    // Not written by this writer: it was carried over from the existing file.
    EXPECT_EQ(reader.Read<int>("number"), 1);
    EXPECT_EQ(reader.Read<float>("volume"), 0.1f);
    EXPECT_THROW(reader.Read<bool>("gone"), DataError);

    store.Delete("Root");
    EXPECT_FALSE(store.Exists("Root"));
}

TEST_F(SaveStoreTest, AFailedCommitLeavesTheWholeOldSave) {
    SaveNumber(1);
    for (const Step step : {Step::Open, Step::ShortWrite, Step::LostWrite, Step::Sync, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        files.failing = step;
        // `LostWrite` reports success without writing anything, so the commit has to check the
        // result and not just the return values.
        EXPECT_THROW(SaveNumber(2), std::system_error);
        EXPECT_EQ(NumberAtNextLaunch(), 1);
        // One entry means that the failed attempt left no partial file beside the save.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.Folder()), {}), 1);
    }
    files.failing = Step::None;
    SaveNumber(2);
    EXPECT_EQ(NumberAtNextLaunch(), 2);
}

TEST_F(SaveStoreTest, AnEmptyFileHasNoKeysAndDamagedOnesAreKeptAside) {
    const std::string path = store.PathOf("Root");
    files.Replace(path, "");
    EXPECT_FALSE(store.CreateReader("Root").Exists("number"));

    const LogCapture log;
    // Opening a writer on unreadable content moves the file aside and starts afresh, with one
    // logged error each time. The number in the name goes up, so the second damaged file does not
    // overwrite the first.
    for (const char* damage : {"first", "second"}) {
        files.Replace(path, damage);
        SaveNumber(3);
    }
    EXPECT_EQ(ReadFile(path + ".unreadable-1"), "first");
    EXPECT_EQ(ReadFile(path + ".unreadable-2"), "second");
    EXPECT_EQ(NumberAtNextLaunch(), 3);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(SaveCodec, NeverRepeatsItselfAndNoticesAnyDamage) {
    const SaveCodec codec("secret");
    const std::string content = codec.Encode("{\"a\":1}");
    EXPECT_EQ(codec.Decode(content), "{\"a\":1}");
    EXPECT_NE(codec.Encode("{\"a\":1}"), content);
    EXPECT_THROW(SaveCodec("other").Decode(content), DataError);

    // Covers each position but the last four. Adding to `i` instead of subtracting from the size
    // avoids wrapping round on short content.
    for (std::size_t i = 0; i + 4 < content.size(); ++i) {
        std::string changed = content;
        // Picks a letter that differs from the present one, so the text really changes each time.
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        EXPECT_THROW(codec.Decode(changed), DataError) << i;
        EXPECT_THROW(codec.Decode(content.substr(0, i)), DataError) << i;
    }
}

struct Sample {
    int count = 7;
    std::uint32_t seed = 0;
    BigInteger money;
    std::array<int, 2> pair{};
};
// Conversion goes by this list: a member missing here is neither read nor written, and the output
// follows its order.
BOOST_DESCRIBE_STRUCT(Sample, (), (count, seed, money, pair))

Sample ReadSample(std::string_view text) {
    return FromJson<Sample>(ParseJsonObject(text, "test"), "sample");
}

TEST(JsonRecord, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // 4294967295 is the largest value `seed` can hold. `-010` is read as decimal and comes out as
    // `-10`.
    const Sample sample = ReadSample(R"({"other":1,"seed":4294967295,"money":{"stringValue":"-010"}})");
    EXPECT_EQ(ToJson(sample).dump(), R"({"count":7,"seed":4294967295,"money":{"stringValue":"-10"},"pair":[0,0]})");
}

TEST(JsonRecord, AMemberThatDoesNotConvertFailsTheRead) {
    for (const char* text :
         {R"({"count":"1"})", R"({"count":1.5})", R"({"count":2147483648})", R"({"seed":-1})", R"({"money":5})",
          R"({"money":{}})", R"({"money":{"stringValue":"0x10"}})", R"({"pair":[1]})", "[]", "{"})
        EXPECT_THROW(ReadSample(text), DataError) << text;
    // Unknown members are ignored, but extreme nesting inside one must still end in a `DataError`
    // rather than exhaust the stack.
    EXPECT_THROW(ReadSample("{\"other\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), DataError);
}

TEST(RgbImage, ScalesBilinearlyAndSurvivesPng) {
    // The four columns sample the source at 0, 0.5, 1 and 1.5. The second is the average of both
    // pixels, and the last is held at the right one.
    const RgbImage image = RgbImage{2, 1, {0, 10, 200, 100, 20, 0}}.Resized(4, 1);
    EXPECT_THAT(image.Pixels, ElementsAre(0, 10, 200, 50, 15, 100, 100, 20, 0, 100, 20, 0));

    const std::string png = image.EncodePng();
    EXPECT_EQ(RgbImage::DecodePng(png).value().Pixels, image.Pixels);
    // Cuts off the twelve-byte end chunk of the PNG and twelve bytes before it.
    EXPECT_FALSE(RgbImage::DecodePng(png.substr(0, png.size() - 24)));
    EXPECT_FALSE(RgbImage::DecodePng(""));
}

} // namespace
} // namespace Torv
