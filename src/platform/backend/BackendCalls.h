#pragma once

#include "platform/base/Describe.h"
#include "platform/data/Json.h"

#include <map>

// What the game and the backend say to each other. Each record travels as JSON under its own field names.

using TextMap = std::map<std::string, std::string>;
using CurrencyAmounts = std::map<std::string, int>; // By currency code.

struct UserDataEntry {
    std::string value;
};
DESCRIBE_FIELDS(UserDataEntry, value)

using UserData = std::map<std::string, UserDataEntry>;

// One thing that a player owns.
struct OwnedItem {
    int64_t instanceId = 0;
    std::string itemId;
    std::string itemClass;
    TextMap customData;
};
DESCRIBE_FIELDS(OwnedItem, instanceId, itemId, itemClass, customData)

// What a bundle or a container holds.
struct ItemContents {
    std::vector<std::string> itemIds;
    CurrencyAmounts currencies;
};
DESCRIBE_FIELDS(ItemContents, itemIds, currencies)

struct CatalogueItem {
    std::string itemId;
    std::string itemClass;
    CurrencyAmounts prices;                // Without one it can only be granted.
    std::optional<ItemContents> bundle;    // Handed over together with the item.
    std::optional<ItemContents> container; // Stays inside the item.
};
DESCRIBE_FIELDS(CatalogueItem, itemId, itemClass, prices, bundle, container)

struct LeaderboardEntry {
    int position = 0; // 0 is the first place.
    std::string displayName;
    int value = 0;
};
DESCRIBE_FIELDS(LeaderboardEntry, position, displayName, value)

struct EmptyAnswer {};
BOOST_DESCRIBE_STRUCT(EmptyAnswer, (), ())

struct LoginAnswer {
    std::string playerId;
    std::string sessionToken; // The client keeps it and blanks it before anybody else sees the answer.
    bool isNewAccount = false;
    UserData userData;
    std::vector<OwnedItem> inventory;
    TextMap titleData;
};
DESCRIBE_FIELDS(LoginAnswer, playerId, sessionToken, isNewAccount, userData, inventory, titleData)

struct UserDataAnswer {
    UserData data;
    UserData readOnlyData; // Only server-side functions write this.
};
DESCRIBE_FIELDS(UserDataAnswer, data, readOnlyData)

struct InventoryAnswer {
    std::vector<OwnedItem> items;
    CurrencyAmounts currencies;
};
DESCRIBE_FIELDS(InventoryAnswer, items, currencies)

struct TitleDataAnswer {
    TextMap data;
};
DESCRIBE_FIELDS(TitleDataAnswer, data)

struct StatisticsAnswer {
    std::map<std::string, int> statistics;
};
DESCRIBE_FIELDS(StatisticsAnswer, statistics)

struct LeaderboardAnswer {
    std::vector<LeaderboardEntry> entries;
};
DESCRIBE_FIELDS(LeaderboardAnswer, entries)

struct DisplayNameAnswer {
    std::string displayName;
};
DESCRIBE_FIELDS(DisplayNameAnswer, displayName)

struct EventAnswer {
    int64_t eventId = 0;
};
DESCRIBE_FIELDS(EventAnswer, eventId)

struct PurchaseAnswer {
    std::vector<OwnedItem> items; // What was bought, then what its bundle held.
};
DESCRIBE_FIELDS(PurchaseAnswer, items)

// A function that is unknown, or that refuses its argument, still gets an answer: one with a script error.
struct FunctionAnswer {
    Json result;
    std::optional<std::string> scriptError;
};
DESCRIBE_FIELDS(FunctionAnswer, result, scriptError)

enum class LoginKind { IosDevice, AndroidDevice, CustomId };
DESCRIBE_ENUM(LoginKind, IosDevice, AndroidDevice, CustomId)

enum class PushPlatform { Android, Ios };
DESCRIBE_ENUM(PushPlatform, Android, Ios)

// The requests. All but LogIn need a session, and reach the data of that session's player only.
namespace BackendCall {

struct LogIn {
    static constexpr std::string_view name = "LogIn";
    using Answer = LoginAnswer;

    LoginKind kind = LoginKind::CustomId;
    std::string identifier; // The key to the account, whatever the kind.
    std::string deviceModel;
    bool createsAccount = false;
    bool wantsUserData = false;
    bool wantsInventory = false;
    bool wantsTitleData = false;
};
DESCRIBE_FIELDS(LogIn, kind, identifier, deviceModel, createsAccount, wantsUserData, wantsInventory, wantsTitleData)

struct ReadUserData {
    static constexpr std::string_view name = "ReadUserData";
    using Answer = UserDataAnswer;
};
BOOST_DESCRIBE_STRUCT(ReadUserData, (), ())

// Keys that it does not name keep their values.
struct WriteUserData {
    static constexpr std::string_view name = "WriteUserData";
    using Answer = EmptyAnswer;

    TextMap data;
};
DESCRIBE_FIELDS(WriteUserData, data)

struct ReadInventory {
    static constexpr std::string_view name = "ReadInventory";
    using Answer = InventoryAnswer;
};
BOOST_DESCRIBE_STRUCT(ReadInventory, (), ())

struct BuyItem {
    static constexpr std::string_view name = "BuyItem";
    using Answer = PurchaseAnswer;

    std::string itemId;
    std::string currency;
    int price = 0; // Must be the catalogue's.
};
DESCRIBE_FIELDS(BuyItem, itemId, currency, price)

struct ReadTitleData {
    static constexpr std::string_view name = "ReadTitleData";
    using Answer = TitleDataAnswer;
};
BOOST_DESCRIBE_STRUCT(ReadTitleData, (), ())

struct ReadStatistics {
    static constexpr std::string_view name = "ReadStatistics";
    using Answer = StatisticsAnswer;
};
BOOST_DESCRIBE_STRUCT(ReadStatistics, (), ())

struct ReadLeaderboard {
    static constexpr std::string_view name = "ReadLeaderboard";
    using Answer = LeaderboardAnswer;

    std::string statistic;
    int startPosition = 0;
    std::optional<int> maxCount; // Without it, the backend's own page size.
};
DESCRIBE_FIELDS(ReadLeaderboard, statistic, startPosition, maxCount)

struct SetDisplayName {
    static constexpr std::string_view name = "SetDisplayName";
    using Answer = DisplayNameAnswer;

    std::string displayName;
};
DESCRIBE_FIELDS(SetDisplayName, displayName)

struct RecordEvent {
    static constexpr std::string_view name = "RecordEvent";
    using Answer = EventAnswer;

    std::string eventName;
    Json body; // An object, or null.
};
DESCRIBE_FIELDS(RecordEvent, eventName, body)

struct RegisterForPush {
    static constexpr std::string_view name = "RegisterForPush";
    using Answer = EmptyAnswer;

    PushPlatform platform = PushPlatform::Android;
    std::string deviceToken;
    bool sendsConfirmation = false;
    std::string confirmationMessage;
};
DESCRIBE_FIELDS(RegisterForPush, platform, deviceToken, sendsConfirmation, confirmationMessage)

// The game's functions are listed in docs/backend.md.
struct RunFunction {
    static constexpr std::string_view name = "RunFunction";
    using Answer = FunctionAnswer;

    std::string function;
    Json argument;
    bool recordsEvent = false;
    std::optional<int> revision; // The backend keeps one revision, which answers for all.
};
DESCRIBE_FIELDS(RunFunction, function, argument, recordsEvent, revision)

} // namespace BackendCall
