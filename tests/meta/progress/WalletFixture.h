#pragma once

#include "meta/account/AccountFixture.h"
#include "meta/progress/BackendStream.h"

// A logged-in player on a backend that sells one thing the game knows and a few it does not, to a player who starts
// with 500 of the one currency the game knows and 20 of one it does not.
class WalletTest : public AccountTest {
protected:
    WalletTest() {
        BackendTitle title = GameBackendTitle({
            {.itemId = "Empty", .itemClass = "Empty", .prices = {{"Empty", 100}}},
            {.itemId = "Mystery", .itemClass = "Empty", .prices = {{"Empty", 10}}},
            {.itemId = "Pack", .itemClass = "Empty", .bundle = ItemContents{.currencies = {{"Empty", 5}}}},
            {.itemId = "Crate", .itemClass = "Empty", .container = ItemContents{}},
            {.itemId = "Oddity", .itemClass = "Empty", .bundle = ItemContents{}, .container = ItemContents{}},
        });
        title.startingCurrencies = {{"Empty", 500}, {"GD", 20}};
        StartProcess(std::make_unique<EmbeddedLink>(std::move(title), folder.Path() / "shop.db"));
        LogIn();
    }

    // Every outcome that the stream gives from now on.
    template <class T>
    static std::shared_ptr<std::vector<Qeld::BackendOutcome<T>>>
    Collect(const Qeld::Observable<Qeld::BackendOutcome<T>>& stream) {
        auto outcomes = std::make_shared<std::vector<Qeld::BackendOutcome<T>>>();
        stream.Subscribe([outcomes](const Qeld::BackendOutcome<T>& outcome) { outcomes->push_back(outcome); });
        return outcomes;
    }
};
