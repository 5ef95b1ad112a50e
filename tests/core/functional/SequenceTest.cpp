/*
 * Checks operations on sequences, helpers that change a vector in place, and a table that draws
 * items by weight. The sequence functions give back ranges that do their work when enumerated, so
 * those tests collect the range before comparing. The list helpers return the very vector they
 * were given, which lets calls nest. The tests with random numbers use fixed seeds, and their
 * expectations partly depend on those seeds.
 */
#include "Collect.h"
#include "core/collections/DropTable.h"
#include "core/functional/EnumerableExt.h"
#include "core/functional/ListExt.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>

using namespace Qeld;
using testing::ElementsAre;

namespace {

TEST(EnumerableExt, MappingAndBindingAreLazyAndRunAgainForEachEnumeration) {
    const std::vector<int> source{1, 2, 3};
    int calls = 0;
    auto doubled = EnumerableExt::Map(source, [&](int v) {
        ++calls;
        return v * 2;
    });
    // Building the sequence calls nothing; the function first runs when Collect walks it.
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Collect(doubled), ElementsAre(2, 4, 6));
    EXPECT_THAT(Collect(doubled), ElementsAre(2, 4, 6));
    // Three elements over two enumerations make 6 calls. Results are not kept, so a function with
    // side effects repeats them on each pass.
    EXPECT_EQ(calls, 6);

    auto adders = EnumerableExt::Map(source, [](int a, int b) { return a + b; });
    // With a function of two arguments each element is itself a function that waits for the
    // second: 1 + 10 = 11.
    EXPECT_EQ((*adders.begin())(10), 11);
    auto curried = EnumerableExt::Map(source, [](int a, int b, int c) { return a * 100 + b * 10 + c; });
    // The second element has a = 2 and takes the remaining arguments one call at a time: 200 + 30
    // + 4 = 234.
    EXPECT_EQ((*std::next(curried.begin()))(3)(4), 234);

    // The parentheses matter: vector<int>(v, v) is v copies of v, while braces would make a list
    // of two elements.
    EXPECT_THAT(Collect(EnumerableExt::Bind(source, [](int v) { return std::vector<int>(v, v); })),
                ElementsAre(1, 2, 2, 3, 3, 3));
    // A binding function may also return an option; an absent one drops its element, so 2 leaves
    // no trace.
    EXPECT_THAT(Collect(EnumerableExt::Bind(source, [](int v) { return v == 2 ? None : Option<int>(v * 10); })),
                ElementsAre(10, 30));
    int binds = 0;
    EXPECT_THAT(Collect(EnumerableExt::SelectMany(
                    source,
                    [&](int v) {
                        ++binds;
                        return v == 1 ? None : Option<int>(v + 1);
                    },
                    [](int t, int u) { return t * u; })),
                ElementsAre(6, 12));
    // 1 is dropped, 2 gives 2 * 3 = 6 and 3 gives 3 * 4 = 12. The count catches a range that runs
    // the binding again when it tests a result and then reads it.
    EXPECT_EQ(binds, 3) << "once for each element";

    const std::vector<std::vector<int>> nested{{1}, {}, {2, 3}};
    EXPECT_THAT(Collect(EnumerableExt::Flatten(nested)), ElementsAre(1, 2, 3));
    EXPECT_THAT(Collect(EnumerableExt::Append(source, 7, 8)), ElementsAre(1, 2, 3, 7, 8));
    EXPECT_THAT(Collect(EnumerableExt::Append(std::vector<int>{}, 7)), ElementsAre(7));
}

TEST(EnumerableExt, HeadTellsANullFirstElementFromAnAbsentOne) {
    const std::vector<int> empty;
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(EnumerableExt::Head(empty) == None);
    EXPECT_TRUE(EnumerableExt::Head(missing) == None);
    // Head and FirstOrNone are strict about opposite things. For a null sequence Head gives None
    // and FirstOrNone throws; for a null first element, below, FirstOrNone gives None and Head
    // throws.
    EXPECT_THROW((void)EnumerableExt::FirstOrNone(missing), NullValue);
    EXPECT_EQ(EnumerableExt::FirstOr(empty, 5), 5);
    EXPECT_EQ(EnumerableExt::FirstOr(std::list<int>{4, 6}, 5), 4);

    int anchor = 1;
    const std::vector<int*> nullFirst{nullptr, &anchor};
    EXPECT_TRUE(EnumerableExt::FirstOrNone(nullFirst) == None);
    EXPECT_THROW((void)EnumerableExt::Head(nullFirst), NullValue);
    // With a predicate the search goes on past elements that fail it, so the null is skipped and
    // &anchor is found.
    EXPECT_EQ(EnumerableExt::FirstOrNone(nullFirst, [](int* p) { return p != nullptr; }), Option<int*>(&anchor));
    EXPECT_TRUE(EnumerableExt::FirstOrNone(std::vector<int>{1, 3}, [](int v) { return v % 2 == 0; }) == None);
}

TEST(EnumerableExt, MatchBranchesOnEmptyOneOrMore) {
    const auto describe = [](const std::vector<int>& list) {
        return EnumerableExt::Match(
            list, [] { return std::string("empty"); }, [](int first) { return fmt::format("just {}", first); },
            [](int first, auto rest) { return fmt::format("{} then {}", first, std::ranges::distance(rest)); });
    };
    EXPECT_EQ(describe({}), "empty");
    EXPECT_EQ(describe({4}), "just 4");
    EXPECT_EQ(describe({4, 5}), "4 then 1");

    const std::vector<int> two{4, 5};
    // When the last handler takes one argument it gets the whole sequence, here of length 2. With
    // two arguments, as in describe, it gets the first element and the rest. The long literals
    // keep the return types of all handlers the same.
    EXPECT_EQ(EnumerableExt::Match(
                  two, [] { return 0L; }, [](int) { return 1L; },
                  [](auto whole) { return static_cast<long>(std::ranges::distance(whole)); }),
              2);
    EXPECT_EQ(
        EnumerableExt::Match(two, [] { return 0; }, [](int first, auto rest) { return first + *rest.begin(); }), 9);
}

TEST(EnumerableExt, ForEachDoStopsAtAThrowAndPassesItOn) {
    std::vector<int> seen;
    EXPECT_EQ(EnumerableExt::ForEachDo(std::vector<int>{}, [&](int v) { seen.push_back(v); }), Unit{});
    EXPECT_THROW(EnumerableExt::ForEachDo(std::vector<int>{1, 2, 3},
                                          [&](int v) {
                                              // The throw comes before the push, so 2 is not
                                              // recorded, and 3 is never reached.
                                              if (v == 2)
                                                  throw std::runtime_error("snag");
                                              seen.push_back(v);
                                          }),
                 std::runtime_error);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST(ListExt, MatchCountsShuffleRepeatsAndChangesChain) {
    std::vector<int> list;
    const auto describe = [](std::vector<int>& l) {
        return ListExt::Match(
            l, [] { return std::string("empty"); }, [](int& only) { return fmt::format("just {}", only); },
            [](std::vector<int>& whole) { return fmt::format("{} of them", whole.size()); });
    };
    EXPECT_EQ(describe(list), "empty");
    EXPECT_EQ(describe(ListExt::AddTo(list, 3)), "just 3");
    // The inner call runs first, so the list is now 3, 4, 5.
    EXPECT_EQ(describe(ListExt::AddTo(ListExt::AddTo(list, 4), 5)), "3 of them");
    // Removing a value that is not there changes nothing and still returns the same list.
    EXPECT_EQ(&ListExt::RemoveFrom(list, 9), &list);
    EXPECT_THAT(ListExt::RemoveFrom(list, 4), ElementsAre(3, 5));
    EXPECT_EQ(ListExt::Match(list, [] { return 0; }, [](std::vector<int>& whole) { return whole.front(); }), 3);

    // a and b start out equal, so the same seed must give the same order. The later check that the
    // order changed relies on seed 42 not yielding the original order, which a new seed or
    // algorithm could do by chance. The single element covers a list with nothing to swap.
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a, one{1};
    ListExt::Shuffle(a, 42);
    ListExt::Shuffle(b, 42);
    ListExt::Shuffle(one, 42);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_THAT(one, ElementsAre(1));
}

TEST(DropTable, DrawsByWeightAndWarnsWithoutAny) {
    LogCheck log;
    const DropTable<char> table({{'a', 1}, {'b', 0}, {'c', 3}});
    RandomSource random(7);
    std::map<char, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[OptionExt::ValueUnsafe(table.GetRandom(random))];
    // Reading through operator[] inserts a zero for a key that was never counted, so this also
    // works when 'b' was never drawn.
    EXPECT_EQ(counts['b'], 0);
    // The weights add up to 4, so 'c' should come up in 3 of 4 draws. Over 4000 draws the standard
    // deviation of that share is about 0.007, which makes 0.05 a wide margin.
    EXPECT_NEAR(counts['c'] / 4000.0, 0.75, 0.05);

    // This seed's first draw is the very top of the range, which belongs to 'a' and never to the weightless 'b'.
    RandomSource top(14066656);
    EXPECT_TRUE(DropTable<char>({{'a', 1}, {'b', 0}}).GetRandom(top) == 'a');

    const DropTable<char> empty({});
    // This is checked before any draw from the empty table, so the warning has to come from its
    // construction. The draw itself then gives None.
    EXPECT_TRUE(log.Logged("What the hell am I supposed to do with no weights?"));
    EXPECT_TRUE(empty.GetRandom(random) == None);
}

} // namespace
