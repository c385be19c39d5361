/*
 * Pins down the results of the shared helpers: single instances, stacked values, the time scale,
 * random picks, short forms of big numbers, icon markup and the reset of a run. Several tests walk
 * a table of inputs and expected outputs, so a new rule can often be covered by a new row. Tests
 * that need frames, master data or play data use CoreFixture through the alias Common, and the
 * others run without it. The seeded cases check the generator's state as well as its result,
 * because a replay depends on both.
 */
#include "core/common/BigIntegerExtensions.h"
#include "core/common/IEnumerableExtensions.h"
#include "core/common/RandomExtensions.h"
#include "core/text/TextUtility.h"
#include "engine/runtime/Palette.h"
#include "support/CoreFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Torv::Core {
namespace {

using namespace ::testing;
using Common = Testing::CoreFixture;

BigInteger Ten(unsigned exponent) {
    return pow(BigInteger(10), exponent);
}

TEST(SingletonComponent, TheFirstObjectIsTheInstanceWhileItLives) {
    struct Service : SingletonComponent<Service> {};
    const LogCapture log;
    {
        Service first;
        // A second object comes and goes while the first lives. Its destructor must leave the
        // instance alone, or the next line would find null.
        std::make_unique<Service>().reset();
        EXPECT_EQ(Service::Instance(), &first);
    }
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Service"), HasSubstr("Service")));
}

TEST(StackedValue, PublishesOnlyWhatChangesTheValueInForce) {
    Utils::StackedValue<int> stack(1);
    std::vector<int> seen;
    const auto subscription = stack.OnChangeValueAsObservable().Subscribe([&](int value) { seen.push_back(value); });

    // Nothing is published in this block except the 0: removing from an empty stack, adding values
    // equal to the 1 in force, and changing or disposing entries below the top all leave the value
    // in force as it was.
    stack.RemoveCurrentValue();
    const auto bottom = stack.AddValue();
    const auto middle = stack.AddValue(1);
    stack.AddValue(0);
    bottom->SetValue(3);
    middle->Dispose();
    EXPECT_THAT(seen, ElementsAre(0));

    // Removing the 0 uncovers bottom, and the 3 written while it was covered is published now.
    // After Clear the old handle has no hold on the stack, so its 9 never appears.
    stack.RemoveCurrentValue();
    stack.Clear();
    stack.Clear();
    bottom->SetValue(9);
    bottom->Dispose();
    EXPECT_THAT(seen, ElementsAre(0, 3, 1, 1));

    stack.Dispose();
    EXPECT_THROW(stack.AddValue(), std::logic_error);
}

TEST_F(Common, APauseCoversTheGameSpeedUntilItIsPopped) {
    const float fixedStep = Time::FixedDeltaTime();
    const auto speed = timeScale.AddTimeScale(2);
    timeScale.AddTimeScale(0);
    // The write lands below the pause, so the game stays stopped and the fixed step keeps the
    // value it had at speed 2. The 3 takes effect once the pause is removed.
    speed->SetValue(3);
    EXPECT_TRUE(timeScale.IsStop());
    EXPECT_EQ(Time::FixedDeltaTime(), fixedStep * 2);

    timeScale.RemoveCurrentTimeScale();
    EXPECT_EQ(Time::Scale(), 3);
    timeScale.ResetTimescale();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(XorShiftRandom, DrawsFromTheStateBeforeTheStep) {
    auto random = XorShiftRandom::FromSeed(1);
    // FromSeed already takes one step, so seed 1 gives state 270369.
    EXPECT_EQ(random.state, 270369u);
    // The draw scales the state to the range: 270369 / 2^32 * 100 is about 0.006, so 0. The state
    // after the step, 67634689, would have given 1.
    EXPECT_EQ(random.NextInt(100), 0);
    EXPECT_EQ(random.state, 67634689u);
    // 0xC0000000 is three quarters of 2^32, and the range from -2 up to 6 holds 8 values: -2 +
    // 0.75 * 8 = 4.
    EXPECT_EQ(XorShiftRandom{0xC0000000}.NextInt(-2, 6), 4);
    EXPECT_EQ(XorShiftRandom{0}.NextInt(5, 9), 5);
}

TEST(RandomExtensions, SeededPicksTakeExactlyTheStepsThatAReplayReliesOn) {
    struct Case {
        std::vector<int> weights;
        std::uint32_t state;
        int index;
        bool steps;
    };
    // Empty and single lists are settled without a draw, while all-zero weights still draw and
    // fall to the last index. With weights 1, 0, 3 the total is 4, so 0x3FFFFFFF lands just below
    // 1 and picks index 0, and 0x40000000 lands on 1, passes over the zero weight and picks index
    // 2.
    const Case cases[] = {
        {{}, 5, -1, false},
        {{9}, 5, 0, false},
        {{0, 0, 0}, 5, 2, true},
        {{1, 0, 3}, 0x3FFFFFFF, 0, true},
        {{1, 0, 3}, 0x40000000, 2, true},
        {{1, 0, 3}, 0xFFFFFFFF, 2, true},
    };
    for (const auto& [weights, state, index, steps] : cases) {
        XorShiftRandom byIndex{state};
        XorShiftRandom byElement{state};
        EXPECT_EQ(RandomExtensions::WeightedRandom(weights, byIndex), index);
        EXPECT_EQ(RandomExtensions::WeightedRandom(weights, std::identity(), byElement),
                  index < 0 ? 0 : weights[index]);
        // FromSeed(state) is the same state moved one step, so this compares the number of steps
        // taken and not only the pick.
        EXPECT_EQ(byIndex, steps ? XorShiftRandom::FromSeed(state) : XorShiftRandom{state});
        EXPECT_EQ(byElement, byIndex);
    }

    XorShiftRandom random{5};
    // Unlike a weighted pick, a plain pick from an empty list still takes its step.
    EXPECT_EQ(RandomExtensions::Random(std::vector<int*>(), random), nullptr);
    EXPECT_EQ(random, XorShiftRandom::FromSeed(5));
}

TEST_F(Common, UnseededPicksAndSequenceHelpers) {
    const std::vector<int> pair{2, 0};
    std::set<std::vector<int>> orders;
    std::set<int> picks;
    // With two equally likely outcomes, 100 rounds miss one of them with a chance of about 2^-99,
    // so the size checks below do not flicker.
    for (int i = 0; i < 100; ++i) {
        orders.insert(Shuffle(pair));
        picks.insert(RandomExtensions::Random(pair));
        EXPECT_EQ(RandomExtensions::WeightedRandom(pair, std::identity()), 2);
        EXPECT_EQ(RandomExtensions::InverseWeightedRandom(pair, std::identity()), 0);
    }
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_TRUE(IsOutOfRange(pair, -1) && IsOutOfRange(pair, 2) && !IsOutOfRange(pair, 1));

    std::vector<int> seen;
    // Do is lazy: the callback runs when an element is pulled, not here. AsyncForEach pulls the
    // first element at once and the second only after the awaited frame.
    const auto tapped = Do(pair, [&](int value) { seen.push_back(value); });
    EXPECT_THAT(seen, IsEmpty());
    const auto task = AsyncForEach(tapped, [](int) { return NextFrame(); });
    EXPECT_THAT(seen, ElementsAre(2));
    StepFrames(2);
    EXPECT_EQ(seen, pair);
    EXPECT_TRUE(task.IsDone());
}

TEST(BigNumbers, ShortForm) {
    // showDigit is the least number of whole digits before a suffix: with 2, 1234567 stays 1234.5K
    // and 12345678 becomes 12.3M. Decimals are cut, not rounded, the sign does not count as a
    // digit, and from 10^36 on the text is Infinity.
    const std::tuple<BigInteger, int, const char*> cases[] = {
        {0, 2, "0"},
        {9999, 2, "9999"},
        {12345, 2, "12.3K"},
        {123456, 2, "123.4K"},
        {1234567, 2, "1234.5K"},
        {12345678, 2, "12.3M"},
        {1000000, 2, "1000.0K"},
        {Ten(10), 2, "10.0B"},
        {Ten(12) - 1, 2, "999.9B"},
        {-12345, 2, "-12.3K"},
        {Ten(36) - 1, 2, "999.9Dc"},
        {Ten(36), 2, "Infinity"},
        {1234, 1, "1.2K"},
        {12345, 3, "12345"},
        {123456, 3, "123.4K"},
        {-123456, 3, "-123.4K"},
        {-12345, 3, "-12345"},
    };
    for (const auto& [value, showDigit, text] : cases)
        EXPECT_EQ(ToCustomString(value, showDigit), text);

    // The last five digits hold the figures and the second argument the length of the amount:
    // 12345 stretched to nine digits is 123450000, so 123.4M. With length 3, 00123 reads as 123.
    EXPECT_EQ(ToCustomString_Ranking(912345, 9), "123.4M");
    EXPECT_EQ(ToCustomString_Ranking(500123, 3), "123");
    EXPECT_EQ(ToCustomString_Ranking(0, 4), "0");
}

TEST(BigNumbers, ReadingTheShortForm) {
    // Reading back gives the value of the text, not the amount it was made from: 12345 prints as
    // 12.3K and returns as 12300. Infinity returns as 10^36, the smallest amount printed that way.
    const std::pair<const char*, BigInteger> cases[] = {
        {"", 0},
        {"1234", 1234},
        {"12.3K", 12300},
        {"-1.5M", -1500000},
        {"0.9K", 900},
        {"12.3Qa", 123 * Ten(14)},
        {"999.9Dc", 9999 * Ten(32)},
        {"Infinity", Ten(36)},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CustomStringToBigInteger(text), value) << text;
    EXPECT_THROW(CustomStringToBigInteger("12.3X"), std::invalid_argument);
}

TEST(BigNumbers, Conversions) {
    // Large values are capped at 2147483646, one below the largest int.
    for (const BigInteger& large : {BigInteger(2147483646), BigInteger(2147483647), Ten(30)})
        EXPECT_EQ(ToInt(large), 2147483646);
    EXPECT_EQ(ToInt(-5), -5);
    // The factor is cut to two decimals before multiplying: 0.999 counts as 0.99, so 1000 gives
    // 990. The product is cut as well, so 7 * 0.5 gives 3.
    EXPECT_EQ(Mul(1000, 0.999f), 990);
    EXPECT_EQ(Mul(100, 2.5f), 250);
    EXPECT_EQ(Mul(7, 0.5f), 3);
    EXPECT_EQ(Mul(5, 1.5f), 7);
    EXPECT_EQ(ToDigit(1000), 4);
    // The first digit is the length of the number, 9, and the other five are its leading digits,
    // 12345.
    EXPECT_EQ(ToSignificantFigures(123456789), 912345);
}

TEST_F(Common, MarkupBecomesRichText) {
    master.FacilityGroup.SetData({{"Farms", {"A", "B"}}, {"Nothing", {}}});
    const auto icon = [](const char* id) { return fmt::format(R"(<link="{0}"><sprite name="{0}"></link>)", id); };
    const auto span = [](PaletteEntry color, const std::string& text) {
        return fmt::format("<color=#{}>{}</color>", Palette::ToHex(color), text);
    };
    using enum PaletteEntry;
    // A group name between # signs becomes the icons of its members, none for an empty group, and
    // any other name becomes its own icon. A # or [ without a partner stays as text. The sign
    // after [ picks the colour, yellow when there is none, and icons inside the brackets are still
    // converted.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"#Farms##Nothing#", icon("A") + icon("B")},
        {"#X# と #X#", icon("X") + " と " + icon("X")},
        {"#X#Y# [open", icon("X") + "Y# [open"},
        {"[$a][*b][!c][d]", span(Blue, "a") + span(Red, "b") + span(Orange, "c") + span(Yellow, "d")},
        {"[一\n#X#]", span(Yellow, "一\n" + icon("X"))},
    };
    for (const auto& [markup, richText] : cases)
        EXPECT_EQ(App::TextUtility::ConvertTagText(markup), richText);
}

TEST_F(Common, ANewRunKeepsTheTitlesChoicesAndNothingElse) {
    playData.TownID = "LuckyTown";
    playData.IsTuorial = true;
    playData.Money = 5;
    playData.PlayRecordData.itemList = {"Item"};
    // This handle belongs to the old run. Writing 4 through it after the reset must not reach the
    // new run's list, whose value stays 0.
    const auto oldRate = playData.GetResourceRateUPList[1];

    playData.ResetData();
    oldRate->SetValue(4);

    EXPECT_EQ(playData.TownID, "LuckyTown");
    EXPECT_TRUE(playData.IsTuorial);
    EXPECT_EQ(playData.Money, 0);
    EXPECT_THAT(playData.PlayRecordData.itemList, IsEmpty());
    EXPECT_EQ(playData.GetResourceRateUPList[1]->Value(), 0);
}

} // namespace
} // namespace Torv::Core
