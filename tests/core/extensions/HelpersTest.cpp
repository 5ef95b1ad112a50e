/*
 * Checks small helpers on plain values: dictionary lookup, text, number ranges and setting fields
 * by name. Most cases sit on an edge, such as an end of a range, an empty text or a null value,
 * because that is where the helpers' rules differ. The field tests use two described classes, one
 * derived from the other, to tell apart what can be reached from the derived type.
 */
#include "core/extensions/MathExt.h"
#include "core/extensions/Range.h"
#include "core/extensions/ReflectionExt.h"
#include "core/extensions/StringExt.h"
#include "core/functional/DictionaryExt.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <unordered_map>

using namespace Qeld;

namespace {

TEST(DictionaryExt, LookupIsPresentOnlyForAStoredKey) {
    const std::map<std::string, float> tuning{{"speed", 0.5f}};
    EXPECT_EQ(DictionaryExt::Lookup(tuning, "speed"), Functional::Some(0.5f));
    EXPECT_TRUE(DictionaryExt::Lookup(tuning, "armour") == None);

    // The key is stored but its value is null. That throws instead of giving None, so None keeps
    // the single meaning that the key is missing.
    const std::unordered_map<int, std::shared_ptr<int>> holders{{1, nullptr}};
    EXPECT_THROW(DictionaryExt::Lookup(holders, 1), NullValue);
}

TEST(StringExt, TruncateCountsUtf16Units) {
    const struct {
        std::string text;
        int maxLength;
        std::string expected;
    } cases[] = {
        {"abcdef", 3, "abc"}, {"abcdef", 6, "abcdef"}, {"abcdef", 60, "abcdef"}, {"", 0, ""},
        {"", -1, ""},         {"héllo", 2, "hé"}, // One unit, two bytes.
        {"a🦈b", 2, "a"},                         // The shark takes two units, and is not cut in half.
        {"a🦈b", 3, "a🦈"},
    };
    for (const auto& [text, maxLength, expected] : cases)
        EXPECT_EQ(StringExt::Truncate(text, maxLength), expected) << text << " to " << maxLength;
    // A negative length is refused only when there is text to cut: the table above has an empty
    // text with -1, which gives an empty text.
    EXPECT_THROW(StringExt::Truncate("abc", -1), std::out_of_range);
}

TEST(StringExt, ContainsFollowsTheComparisonGiven) {
    EXPECT_TRUE(StringExt::ContainsIgnoreCase("Great White", "WHITE", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StringExt::ContainsIgnoreCase("Great White", "WHITE", StringComparison::Ordinal));
    // An empty search text is found in any text, even an empty one.
    EXPECT_TRUE(StringExt::ContainsIgnoreCase("Great White", "", StringComparison::Ordinal));
    EXPECT_TRUE(StringExt::ContainsIgnoreCase("", "", StringComparison::OrdinalIgnoreCase));
}

TEST(MathExt, ToleranceRangesAndClamping) {
    // The tolerance near 1 lies between these cases: a difference of about 0.0000005 passes and
    // one of 0.00001 does not.
    EXPECT_TRUE(MathExt::IsAboutEqualTo(1.0f, 1.0000005f));
    EXPECT_FALSE(MathExt::IsAboutEqualTo(1.0f, 1.00001f));
    // The tested value comes last here, after min and max, whereas Clamp takes it first.
    EXPECT_TRUE(MathExt::IsInRange(0, 1, 1));
    EXPECT_TRUE(MathExt::IsInRange(0, 1, 0));
    EXPECT_FALSE(MathExt::IsInRange(0, 1, 1.01f));
    EXPECT_EQ(MathExt::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathExt::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(MathExt::Clamp(2, 0, 3), 2);
    // Crossed bounds: below min gives min, anything else max.
    EXPECT_EQ(MathExt::Clamp(1, 5, 2), 5);
    EXPECT_EQ(MathExt::Clamp(9, 5, 2), 2);
}

class RangeTest : public EngineTest {};

TEST_F(RangeTest, EndsCountShiftKeepsTheVolumeAndDrawsStayInside) {
    const Range range{1, 2};
    EXPECT_TRUE(RangeExt::IsInRange(range, 1));
    EXPECT_TRUE(RangeExt::IsInRange(range, 2));
    EXPECT_FALSE(RangeExt::IsInRange(range, 2.5f));

    // Shift adds the offset to both ends, so 1 to 2 becomes 1.5 to 2.5 and the width stays 1.
    const Range shifted = RangeExt::Shift(range, 0.5f);
    EXPECT_FLOAT_EQ(shifted.min, 1.5f);
    EXPECT_FLOAT_EQ(shifted.max, 2.5f);
    EXPECT_FLOAT_EQ(shifted.Volume(), range.Volume());

    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(RangeExt::IsInRange(range, RangeExt::Random(range)));
}

// Offers one protected and one private field, so that the test can show which of them is reachable
// through a derived object.
class Base {
public:
    int Armour() const { return armour; }
    int Secret() const { return secret; }

protected:
    int armour = 1;

private:
    int secret = 2;
    // The lists after the bases name the public, protected and private members in that order.
    // Boost.Describe knows only what is listed, so a new field must be added here to be found by
    // name.
    BOOST_DESCRIBE_CLASS(Base, (), (), (armour), (secret))
};

class Reward : public Base {
public:
    std::string Title() const { return title; }
    int count = 0;

private:
    std::string title = "none";
    BOOST_DESCRIBE_CLASS(Reward, (Base), (count), (), (title))
};

class ReflectionTest : public EngineTest {};

TEST_F(ReflectionTest, SetsOnlyNonPublicFieldsThatTheTypeCanSee) {
    Reward reward;
    ReflectionExt::SetPrivateField(reward, std::string("Jaws of Gold"), "title");
    ReflectionExt::SetPrivateField(reward, 5, "armour");
    EXPECT_EQ(reward.Title(), "Jaws of Gold");
    EXPECT_EQ(reward.Armour(), 5);

    // A base's private field, a public one and a misspelt name are all not found, and nothing changes.
    EXPECT_FALSE(Logged("Field not found"));
    // The value 9 would fit both secret and count, so a write that wrongly went through would show
    // in the checks below.
    for (const char* name : {"secret", "count", "Title"})
        ReflectionExt::SetPrivateField(reward, 9, name);
    // The message was absent just before the loop, so the two successful calls above did not log
    // it.
    EXPECT_TRUE(Logged("Field not found"));
    EXPECT_EQ(reward.Secret(), 2);
    EXPECT_EQ(reward.count, 0);
    EXPECT_EQ(reward.Title(), "Jaws of Gold");

    // A field that is found but has another type throws, while an unknown name is only logged.
    EXPECT_THROW(ReflectionExt::SetPrivateField(reward, 3.5, "title"), std::invalid_argument);
}

} // namespace
