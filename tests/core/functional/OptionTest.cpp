/*
 * Checks the optional value type and the functions built on it, first what counts as absent, then
 * equality and branching, then reading, mapping, binding, filtering and applying. Several tests
 * share one captured counter across many statements and check its total late, so adding, removing
 * or moving a statement changes the expected number. The handle test runs on the engine fixture
 * because it has to create and destroy a scene object; the other tests are plain ones.
 */
#include "core/functional/OptionExt.h"
#include "platform/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Qeld;
using testing::ElementsAre;

namespace {

TEST(Option, AbsenceHasOneMeaningForEveryKindOfNull) {
    EXPECT_EQ(Option<int>().ToString(), "None");
    EXPECT_TRUE(Option<int>() == None);
    EXPECT_EQ(Functional::Some(std::string("abc")).ToString(), "Some(abc)");

    const char* nothing = nullptr;
    EXPECT_TRUE(Functional::ToOption(nothing) == None);
    EXPECT_TRUE(Option<std::string>(nothing) == None);
    EXPECT_TRUE(Option<std::shared_ptr<int>>(std::shared_ptr<int>()) == None);
    EXPECT_TRUE(Functional::ToOption(std::function<void()>()) == None);
    // Zero is an ordinary value, so unlike the null pointers and empty holders above it gives an
    // option that is present.
    EXPECT_TRUE(Option<int>(0) != None);
    EXPECT_EQ(Option<std::string>("abc"), Functional::Some(std::string("abc")));

    // Some refuses the null that ToOption turns into None. The exception is caught by hand because
    // its parameter name and its text are both checked.
    try {
        (void)Functional::Some(nothing);
        ADD_FAILURE() << "wrapped a null";
    } catch (const NullValue& failure) {
        EXPECT_EQ(failure.parameter, "value");
        EXPECT_STREQ(failure.what(), "Cannot wrap a null value in a 'Some'; use 'None' instead");
    }
}

TEST(Option, EqualityIsByValueAndNotEqualIsItsNegation) {
    // NaN is not equal to itself under the built-in ==, yet the last row expects two options that
    // hold it to be equal, so a plain comparison of the two doubles would fail here.
    const Option<double> nan = std::nan("");
    const struct {
        Option<double> a, b;
        bool equal;
    } cases[] = {
        {1.5, 1.5, true},   {1.5, 2.5, false},  {None, None, true},
        {1.5, None, false}, {None, 1.5, false}, {nan, nan, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.a == test.b, test.equal) << test.a.ToString() << " " << test.b.ToString();
        EXPECT_EQ(test.a != test.b, !test.equal);
    }
}

TEST(Option, MatchCallsOneBranchOnceAndAsEnumerableHoldsACopy) {
    std::vector<std::string> calls;
    const auto branch = [&](const Option<int>& option) {
        return option.Match(
            [&] {
                calls.push_back("none");
                return 0;
            },
            [&](int value) {
                calls.push_back("some");
                return value;
            });
    };
    EXPECT_EQ(branch(None), 0);
    EXPECT_EQ(branch(7), 7);
    // Two matches leave exactly two entries, so neither of them ran both branches.
    EXPECT_THAT(calls, ElementsAre("none", "some"));

    // The option is a temporary that is gone after this statement, so the sequence has to own its
    // value. Reading it twice shows that enumeration does not use it up.
    auto sequence = Option<int>(4).AsEnumerable();
    EXPECT_THAT(std::vector(sequence.begin(), sequence.end()), ElementsAre(4));
    EXPECT_THAT(std::vector(sequence.begin(), sequence.end()), ElementsAre(4));
    EXPECT_TRUE(std::ranges::empty(Option<int>().AsEnumerable()));
}

using OptionOfHandle = EngineTest;

TEST_F(OptionOfHandle, AHandleWhoseObjectDiedIsNull) {
    const Handle<SceneObject> buoy = SceneObject::Create("Buoy");
    const Option<Handle<SceneObject>> held = buoy;
    EXPECT_TRUE(OptionExt::IsSome(held));
    // The handle variable outlives its object. From here on, wrapping it gives None and passing it
    // to Some throws, just as for a null pointer.
    DestroyNow(buoy);
    EXPECT_TRUE(Option<Handle<SceneObject>>(buoy) == None);
    EXPECT_THROW((void)Functional::Some(buoy), NullValue);
}

TEST(OptionExt, ReadingAndFallingBackCallOnlyWhatTheyNeed) {
    const Option<int> five = 5, none;
    int calls = 0;
    const auto counted = [&] {
        ++calls;
        return 9;
    };
    EXPECT_FALSE(OptionExt::IsSome(none));
    EXPECT_THROW((void)OptionExt::ValueUnsafe(none), std::bad_optional_access);
    EXPECT_EQ(OptionExt::ValueUnsafe(five), 5);
    EXPECT_EQ(OptionExt::GetOrElse(five, counted), 5);
    EXPECT_EQ(OptionExt::GetOrElse(none, counted), 9);
    EXPECT_EQ(OptionExt::GetOrElse(none, 3), 3);
    EXPECT_EQ(OptionExt::OrElse(five, [&] { return Option<int>(counted()); }), five);
    EXPECT_EQ(OptionExt::OrElse(none, Option<int>(2)), Option<int>(2));
    EXPECT_EQ(Functional::GetWithDefault(none, 4), 4);
    // counted is offered three times but runs only for GetOrElse(none, counted). The two calls on
    // five must leave it alone, or this total rises above 1.
    EXPECT_EQ(calls, 1);
}

TEST(OptionExt, MapWrapsItsResultAndBindLeavesAbsenceToTheFunction) {
    const Option<int> five = 5, none;
    EXPECT_EQ(OptionExt::Map(five, [](int v) { return v * 2; }), Option<int>(10));
    EXPECT_EQ(OptionExt::Select(none, [](int v) { return v * 2; }), Option<int>());
    EXPECT_EQ(OptionExt::Map<int>(None, [](int v) { return v * 2; }), Option<int>());
    // Map wraps the result the way Some does, so a function that returns null makes it throw. A
    // function that may have no result belongs in Bind, where it returns None itself.
    EXPECT_THROW((void)OptionExt::Map(five, [](int) -> const char* { return nullptr; }), NullValue);

    const auto half = [](int v) { return v % 2 == 0 ? Option<int>(v / 2) : None; };
    // 5 is odd, so half itself answers None; 8 in the next line is even and gives 4.
    EXPECT_EQ(OptionExt::Bind(five, half), Option<int>());
    EXPECT_EQ(OptionExt::Bind(Option<int>(8), half), Option<int>(4));

    const auto upTo = [](int v) { return std::vector<int>{v, v + 1}; };
    const auto collect = [](auto&& range) {
        std::vector<int> values;
        for (int value : range)
            values.push_back(value);
        return values;
    };
    EXPECT_THAT(collect(OptionExt::Bind(none, upTo)), testing::IsEmpty());
    EXPECT_THAT(collect(OptionExt::Bind(five, upTo)), ElementsAre(5, 6));

    // A function of more arguments has its first fixed to the value.
    const auto sum3 = OptionExt::Map(five, [](int a, int b, int c) { return a + b + c; });
    // The 5 becomes a, which leaves a function of two arguments: 5 + 1 + 2 = 8.
    EXPECT_EQ(OptionExt::ValueUnsafe(sum3)(1, 2), 8);
    // Subtraction shows which argument was fixed: 5 - 1 = 4, where fixing the last one would give
    // -4.
    EXPECT_EQ(OptionExt::ValueUnsafe(OptionExt::Map(five, [](int a, int b) { return a - b; }))(1), 4);
}

TEST(OptionExt, FilteringApplyingAndSideEffectsShortCircuitOnAbsence) {
    const Option<int> five = 5, none;
    int runs = 0;
    EXPECT_EQ(OptionExt::Where(five, [](int v) { return v > 3; }), five);
    EXPECT_EQ(OptionExt::Where(five, [](int v) { return v > 6; }), none);

    const Option<std::function<int(int)>> twice = std::function<int(int)>([&](int v) {
        ++runs;
        return v * 2;
    });
    EXPECT_EQ(OptionExt::Apply(Option<std::function<int(int)>>(), five), none);
    EXPECT_EQ(OptionExt::Apply(twice, none), none);
    // The function was present but its argument was not, so it has not run.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(OptionExt::Apply(twice, five), Option<int>(10));
    const Option<std::function<int(int, int)>> minus = std::function<int(int, int)>(std::minus<int>());
    EXPECT_EQ(OptionExt::ValueUnsafe(OptionExt::Apply(minus, five))(2), 3);

    // The result tells whether the action ran: absent for none, a Unit for five.
    EXPECT_EQ(OptionExt::ForEach(none, [&](int) { ++runs; }), Option<Unit>());
    EXPECT_EQ(OptionExt::ForEach(five, [&](int) { ++runs; }), Option<Unit>(Unit{}));
    OptionExt::ForNone(five, [&] { ++runs; });
    OptionExt::ForNone(none, [&] { ++runs; });
    OptionExt::Match(none, [&] { runs += 10; }, [&](int) { runs += 100; });
    // Apply on five adds 1, ForEach on five 1, ForNone on none 1 and the none branch of Match 10,
    // which makes 13. A wrongly taken value branch would add 100 and stand out.
    EXPECT_EQ(runs, 13);

    int projected = 0;
    const auto project = [&](int a, int b) {
        ++projected;
        return a * b;
    };
    EXPECT_EQ(OptionExt::SelectMany(five, [](int) { return Option<int>(); }, project), none);
    EXPECT_EQ(OptionExt::SelectMany(five, [](int v) { return Option<int>(v + 1); }, project), Option<int>(30));
    // The projection needs both values. In the first call the inner option is absent, so it is
    // skipped; in the second it gets 5 and 6 and returns 30.
    EXPECT_EQ(projected, 1);
}

} // namespace
