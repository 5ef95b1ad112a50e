/*
 * Checks a union that holds one of several types and hands it to the matching handler, and an
 * error type that carries a message. The Which helpers turn a match into text such as "2:seven",
 * so one comparison covers both the branch taken and the value passed to it.
 */
#include "core/functional/Union.h"
#include "core/functional/Error.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qeld;

namespace {

// Names the branch that ran, counted from 1, and the value it got.
template <class... Cases, size_t... index>
std::string Which(const Union<Cases...>& value, std::index_sequence<index...>) {
    // Both packs expand together, so the first handler takes the first case and prints 1, and so
    // on. Union<int, std::string>(7) therefore gives "1:7".
    return value.Match([](const Cases& item) { return fmt::format("{}:{}", index + 1, item); }...);
}

template <class... Cases>
std::string Which(const Union<Cases...>& value) {
    return Which(value, std::index_sequence_for<Cases...>{});
}

TEST(Union, EachConstructorLeadsMatchToItsOwnBranch) {
    using Five = Union<int, std::string, double, char, bool>;
    EXPECT_EQ(Which(Union<int, std::string>(7)), "1:7");
    EXPECT_EQ(Which(Union<int, std::string>(std::string("seven"))), "2:seven");
    EXPECT_EQ(Which(Union<int, std::string, double>(2.5)), "3:2.5");
    EXPECT_EQ(Which(Union<int, std::string, double, char>('d')), "4:d");
    EXPECT_EQ(Which(Five(true)), "5:true");

    int ran = 0;
    // Each handler returns the running count, so a result above 1 means that another handler ran
    // before the one whose result came back.
    const auto count = [&](const auto&) { return ++ran; };
    EXPECT_EQ(Five(std::string("x")).Match(count, count, count, count, count), 1) << "more than one branch ran";
    std::string taken;
    Five('e').Match([&](int) { taken = "fa"; }, [&](const std::string&) { taken = "fb"; },
                    [&](double) { taken = "fc"; }, [&](char) { taken = "fd"; }, [&](bool) { taken = "fe"; });
    EXPECT_EQ(taken, "fd");
    Five(false).Match([&](int) { taken = "fa"; }, [&](const std::string&) { taken = "fb"; },
                      [&](double) { taken = "fc"; }, [&](char) { taken = "fd"; }, [&](bool) { taken = "fe"; });
    EXPECT_EQ(taken, "fe");
}

TEST(Union, ADefaultUnionHoldsTheFirstCasesDefault) {
    const Union<int, std::string, double> empty;
    // Adding 100 makes a held zero come out as 100, which neither of the other handlers returns.
    EXPECT_EQ(empty.Match([](int item) { return item + 100; }, [](const std::string&) { return -1; },
                          [](double) { return -2; }),
              100);
}

TEST(Union, ABranchsExceptionPassesThrough) {
    const Union<int, std::string> value(1);
    // The throwing handler states its return type because it has no return statement; it would
    // otherwise be void and differ from the int of the other one.
    EXPECT_THROW(
        value.Match([](int) -> int { throw std::logic_error("branch"); }, [](const std::string&) { return 0; }),
        std::logic_error);
}

struct Timeout : Error {
    // This returns a reference to a member, so the text is valid only as long as the error object
    // lives.
    const std::string& Message() const override { return text; }
    std::string text = "timed out";
};

TEST(Error, MessageAndTextFormAgreeHoweverTheErrorIsMade) {
    const Error made = Functional::Error("no such stage");
    const Error converted = std::string("no such stage");
    // The braces copy both errors into a list of plain Error. A derived error would lose its
    // override that way, so the Timeout below is read through a reference instead.
    for (const Error& error : {made, converted}) {
        EXPECT_EQ(error.Message(), "no such stage");
        EXPECT_EQ(error.ToString(), "no such stage");
    }
    const Timeout timeout;
    const Error& general = timeout;
    // Timeout overrides Message alone, so ToString has to get its text from there.
    EXPECT_EQ(general.ToString(), "timed out");
}

} // namespace
