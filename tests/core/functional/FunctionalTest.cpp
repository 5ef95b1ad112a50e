/*
 * Checks the functional helpers: ranges, resource handling, piping, currying, composition,
 * actions, pairs, flags and logging. The functions passed in use unequal operations such as
 * subtraction, so that a swapped order of arguments or calls changes the result. Counters captured
 * by reference show how often, and when, a function really ran.
 */
#include "core/functional/Functional.h"
#include "Collect.h"
#include "core/functional/ActionExt.h"
#include "core/functional/FuncExt.h"
#include "core/functional/Logical.h"
#include "core/functional/TupleExt.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

using namespace Qeld;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Functional, RangesIncludeBothEndsAndStopAtTheLargestValue) {
    EXPECT_THAT(Collect(Functional::Range(3, 5)), ElementsAre(3, 4, 5));
    EXPECT_THAT(Collect(Functional::Range(5, 3)), IsEmpty());
    EXPECT_THAT(Collect(Functional::Range(4, 4)), ElementsAre(4));
    // The end is the largest int, so a loop that steps past it before comparing would overflow.
    // The char16_t case below has the same edge at 0xffff.
    EXPECT_THAT(Collect(Functional::Range(INT_MAX - 1, INT_MAX)), ElementsAre(INT_MAX - 1, INT_MAX));
    EXPECT_THAT(Collect(Functional::Range(INT_MIN, INT_MIN)), ElementsAre(INT_MIN));
    EXPECT_THAT(Collect(Functional::Range(u'\xfffe', u'\xffff')), ElementsAre(u'\xfffe', u'\xffff'));
    EXPECT_THAT(Collect(Functional::Range(u'c', u'a')), IsEmpty());

    // Each enumeration starts again.
    const auto range = Functional::Range(1, 2);
    EXPECT_EQ(Collect(range), Collect(range));
}

// Counts through a pointer, so copies and moved instances of a hatch add to the same total.
struct Hatch {
    int* disposals;
    void Dispose() { ++*disposals; }
};

TEST(Functional, UsingDisposesOnceHoweverTheFunctionEnds) {
    int disposals = 0;
    Hatch hatch{&disposals};
    EXPECT_EQ(Functional::Using(hatch, [](Hatch&) { return 4; }), 4);
    EXPECT_THROW(Functional::Using(hatch, [](Hatch&) -> int { throw std::runtime_error("jammed"); }),
                 std::runtime_error);
    // One disposal comes from the normal return and one from the call that threw.
    EXPECT_EQ(disposals, 2);

    // Here Using makes the resource itself by calling the first function. The second returns
    // nothing, so the result is unit.
    EXPECT_EQ(Functional::Using([&] { return Hatch{&disposals}; }, [](Hatch&) {}), Functional::unit);
    EXPECT_EQ(disposals, 3);
    EXPECT_THROW(Functional::Using([]() -> Hatch { throw std::runtime_error("never made"); }, [](Hatch&) {}),
                 std::runtime_error);
    // The maker threw before there was a resource, so the count stays at 3.
    EXPECT_EQ(disposals, 3);

    // A null resource is not disposed of, and the function still runs.
    bool ran = false;
    Functional::Using(static_cast<Hatch*>(nullptr), [&](Hatch*) { ran = true; });
    EXPECT_TRUE(ran);
    Functional::Using(&hatch, [](Hatch*) {});
    EXPECT_EQ(disposals, 4);
}

TEST(Functional, PipingTappingAndCurrying) {
    int runs = 0;
    EXPECT_EQ(Functional::Pipe(3, [](int v) { return v + 1; }), 4);
    // A function without a result passes its input on, so 3 comes back; the one above returns a
    // value, which replaces the input.
    EXPECT_EQ(Functional::Pipe(3, [&](int) { ++runs; }), 3);
    EXPECT_EQ(Functional::Tap([&](int) { ++runs; })(8), 8);
    EXPECT_EQ(runs, 2);

    const auto minus = [](int a, int b) { return a - b; };
    const auto sum3 = [](int a, int b, int c) { return a * 100 + b * 10 + c; };
    EXPECT_EQ(Functional::Curry(minus)(9)(2), 7);
    EXPECT_EQ(Functional::Curry(sum3)(1)(2)(3), 123);
    // CurryFirst splits off only the first argument and takes the other two together, whereas
    // Curry takes them one by one.
    EXPECT_EQ(Functional::CurryFirst(sum3)(1)(2, 3), 123);
    EXPECT_EQ(Functional::Tuple(1, std::string("a")), std::pair(1, std::string("a")));
    EXPECT_EQ(Functional::PairWith(2, 3.5), std::pair(2, 3.5));
}

TEST(Functional, CompositionRunsTheRightFunctionFirstAndTheEnvironmentFormsTheLeft) {
    const auto addOne = [](int v) { return v + 1; };
    const auto twice = [](int v) { return v * 2; };
    // Compose runs its second argument first: (3 + 1) * 2 = 8. Map takes the same two functions in
    // running order, so swapping them in Select gives 3 * 2 + 1 = 7.
    EXPECT_EQ(FuncExt::Compose(twice, addOne)(3), 8);
    EXPECT_EQ(FuncTRExt::Map(addOne, twice)(3), 8);
    EXPECT_EQ(FuncTRExt::Select(twice, addOne)(3), 7);
    // Bind runs addOne on 3 and hands on both its result and the environment: 4 * 3 = 12. The next
    // line does it with one function of two arguments: 4 - 3 = 1.
    EXPECT_EQ(FuncTRExt::Bind(addOne, [](int r) { return [r](int env) { return r * env; }; })(3), 12);
    EXPECT_EQ(FuncTRExt::Bind(addOne, [](int r, int env) { return r - env; })(3), 1);

    int readings = 0;
    const auto read = [&](int env) {
        ++readings;
        return env + 10;
    };
    const auto bind = [](int a) { return [a](int env) { return a + env; }; };
    // With environment 1, read gives 11 and the bound function 11 + 1 = 12. The count of one
    // reading shows that the 11 is kept for the final product and not read again.
    EXPECT_EQ(FuncTRExt::SelectMany(read, bind, [](int a, int b) { return a * b; })(1), 11 * 12);
    EXPECT_EQ(readings, 1);

    EXPECT_FALSE(FuncExt::Negate([](int v) { return v > 0; })(1));
    // Apply fixes the first argument, so this is 10 - 4; the next line leaves two open and gives
    // 10 - 4 - 1 = 5.
    EXPECT_EQ(FuncExt::Apply([](int a, int b) { return a - b; }, 10)(4), 6);
    EXPECT_EQ(FuncExt::Apply([](int a, int b, int c) { return a - b - c; }, 10)(4, 1), 5);
    EXPECT_EQ(FuncExt::Map([](int a, int b) { return a + b; }, twice)(2, 3), 10);
    EXPECT_EQ(FuncExt::ToNullary([](Unit) { return 6; })(), 6);
}

TEST(Functional, ActionsRunOnlyWhenTheirFunctionIsCalled) {
    int runs = 0;
    const auto func = ActionExt::ToFunc([&](int by) { runs += by; });
    // Wrapping the action must not run it; the total of 5 below comes from the calls with 2 and 3.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(func(2), Unit{});
    func(3);
    EXPECT_EQ(runs, 5);

    const std::pair<int, std::string> pair{1, "one"};
    EXPECT_EQ(TupleExt::First(pair), 1);
    EXPECT_EQ(TupleExt::Second(pair), "one");
    EXPECT_EQ(TupleExt::Match(pair, [](int n, const std::string& s) { return s + std::to_string(n); }), "one1");
}

TEST(Functional, HasFlagAsksForASharedBit) {
    // One common bit is enough: 6 is 110 and 3 is 011, which share the middle bit though 6 lacks
    // the lowest. 4 is 100 and shares none, and a flag of 0 has no bit to share, even with -1.
    EXPECT_TRUE(Logical::HasFlag(6, 3));
    EXPECT_FALSE(Logical::HasFlag(4, 3));
    EXPECT_FALSE(Logical::HasFlag(-1, 0));
}

TEST(Functional, LoggingPassesTheValueOn) {
    LogCheck log;
    // The message is built from the value, and the value itself is returned, so the call can stand
    // inside a larger expression.
    EXPECT_EQ(Functional::DoLogWarning(7, [](int v) { return fmt::format("depth {}", v); }), 7);
    EXPECT_EQ(Functional::DoLogError(8, [](int v) { return fmt::format("sunk at {}", v); }), 8);
    EXPECT_TRUE(log.Logged("depth 7"));
    EXPECT_TRUE(log.Logged("sunk at 8"));
}

} // namespace
