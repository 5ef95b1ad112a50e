/*
 * Answers backend calls out of a database. Handle checks the size, Answer parses the body and
 * opens one transaction, and inside it LogIn or, once the session has led to a player, ForPlayer
 * does the work. A call is given up by throwing: a Refusal, a RefusedFunction or a DatabaseError
 * leaves the transaction and becomes a reply in Handle, so a new call must do its writes inside
 * and throw rather than return an error.
 */
#include "platform/backend/BackendService.h"

#include "platform/backend/Hashing.h"
#include "platform/backend/PlayerAccount.h"
#include "platform/data/JsonMapping.h"
#include "platform/storage/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

// Ends a call with a refusal, undoing whatever it had written.
struct Refusal {
    BackendError error;
};

// Ends a server-side function that refused its argument: its writes are undone, but the call still has an answer.
struct RefusedFunction {
    FunctionAnswer answer;
};

// Being marked as never returning, it may end a function that has a value to give, as Read and
// ForPlayer do.
[[noreturn]] void Refuse(BackendErrorCode code, std::string message, BackendError::Details details = {}) {
    throw Refusal{BackendError::Of(code, std::move(message), std::move(details))};
}

// Tables that exist are left as they are, so a column added to a statement here does not reach
// them.
void Prepare(Database& store) {
    store.Run("CREATE TABLE IF NOT EXISTS players (number INTEGER PRIMARY KEY, device_hash TEXT UNIQUE NOT NULL, "
              "display_name TEXT, device_model TEXT)");
    store.Run("CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, player INTEGER NOT NULL)");
    store.Run("CREATE TABLE IF NOT EXISTS user_data (player INTEGER NOT NULL, read_only INTEGER NOT NULL, "
              "key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, read_only, key))");
    store.Run("CREATE TABLE IF NOT EXISTS statistics (player INTEGER NOT NULL, name TEXT NOT NULL, "
              "value INTEGER NOT NULL, PRIMARY KEY (player, name))");
    store.Run("CREATE TABLE IF NOT EXISTS items (instance INTEGER PRIMARY KEY, player INTEGER NOT NULL, "
              "item_id TEXT NOT NULL, item_class TEXT NOT NULL, custom_data TEXT NOT NULL)");
    store.Run("CREATE TABLE IF NOT EXISTS currencies (player INTEGER NOT NULL, code TEXT NOT NULL, "
              "amount INTEGER NOT NULL, PRIMARY KEY (player, code))");
    store.Run("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, "
              "name TEXT NOT NULL, body TEXT NOT NULL)");
    store.Run("CREATE TABLE IF NOT EXISTS push (player INTEGER NOT NULL, platform TEXT NOT NULL, "
              "token TEXT NOT NULL, PRIMARY KEY (player, platform))");
}

// Handle does not catch a JsonError, so it is turned into a refusal here.
template <class Call>
Call Read(const Json& body) {
    try {
        return FromJson<Call>(body);
    } catch (const JsonError& error) {
        Refuse(BackendErrorCode::MalformedRequest, fmt::format("{} is malformed", Call::name),
               {{"body", {error.what()}}});
    }
}

// For a player who has chosen no name: the same one each time, and nothing that tells who it is.
std::string MadeUpName(int64_t playerNumber) {
    static constexpr std::array adjectives{"Brave", "Salty", "Swift", "Lucky", "Stormy", "Bold", "Sly", "Jolly"};
    static constexpr std::array nouns{"Skipper", "Gull", "Mariner", "Angler", "Deckhand", "Otter", "Puffin", "Pilot"};
    const std::string hash = Sha256Hex(fmt::format("name:{}", playerNumber));
    const unsigned long bits = std::stoul(hash.substr(0, 8), nullptr, 16);
    // The lowest three bits pick the adjective, the next three the noun, and the rest the number.
    // For bits of 1234567 that is 7, 0 and 19290 % 1000 = 290, so JollySkipper290. Two players may
    // get the same name.
    return fmt::format("{}{}{}", adjectives[bits % adjectives.size()], nouns[(bits / 8) % nouns.size()],
                       (bits / 64) % 1000);
}

TextMap TitleDataOf(const BackendTitle& title) {
    return title.titleData;
}

} // namespace

BackendService::BackendService(BackendTitle title, const std::filesystem::path& file) : title(std::move(title)) {
    store = file.empty() ? std::make_unique<Database>(file) : Database::OpenOrReplace(file, &Prepare);
    // With a file, OpenOrReplace was handed Prepare; without one the tables are made here.
    if (file.empty())
        Prepare(*store);
}

BackendService::~BackendService() = default;

// A negative amount takes away. The sum is not held at zero here, so the caller has to look first,
// as BuyItem does.
void BackendService::AddCurrency(PlayerAccount& player, const std::string& code, int amount) {
    store->Run("INSERT INTO currencies (player, code, amount) VALUES (?, ?, ?) "
               "ON CONFLICT (player, code) DO UPDATE SET amount = amount + excluded.amount",
               {player.Number(), code, int64_t{amount}});
}

BackendReply BackendService::Handle(const BackendRequest& request) {
    try {
        // Looked at before parsing; a body of exactly maxBodyBytes still passes.
        if (request.body.size() > maxBodyBytes)
            Refuse(BackendErrorCode::RequestTooLarge,
                   fmt::format("The request holds {} bytes, more than {}", request.body.size(), maxBodyBytes));
        return {.body = Answer(request).Dump()};
    } catch (const Refusal& refusal) {
        return BackendReply::Failure(refusal.error);
    } catch (const RefusedFunction& refused) {
        // Goes out with status 200: the call itself was answered, and the script error is in that
        // answer.
        return {.body = ToJson(refused.answer).Dump()};
    } catch (const DatabaseError& error) {
        return BackendReply::Failure(BackendError::Of(BackendErrorCode::StorageFailure, error.what()));
    }
}

Json BackendService::Answer(const BackendRequest& request) {
    const std::optional<Json> body = Json::TryParse(request.body);
    // Calls without fields need an object too, if only an empty one.
    if (!body || !body->AsObject())
        Refuse(BackendErrorCode::MalformedRequest, "The request's body is not a JSON object");
    Json answer;
    store->Transaction([&] {
        if (request.call == BackendCall::LogIn::name) {
            answer = LogIn(*body);
            return;
        }
        // The session comes before the name is looked at, so an unknown call without a session is
        // refused as NotLoggedIn, not as UnknownCall.
        PlayerAccount player(*store, PlayerOfSession(request.sessionToken));
        answer = ForPlayer(player, request.call, *body);
    });
    return answer;
}

// The store has only the hash of a token, so the token that came is hashed in the same way and
// looked up.
int64_t BackendService::PlayerOfSession(const std::string& token) {
    if (token.empty())
        Refuse(BackendErrorCode::NotLoggedIn, "The call needs a session; log in first");
    const auto rows = store->Run("SELECT player FROM sessions WHERE token_hash = ?", {Sha256Hex(token)});
    if (rows.empty())
        Refuse(BackendErrorCode::NotLoggedIn, "The session is unknown or has ended");
    return std::get<int64_t>(rows[0][0]);
}

Json BackendService::LogIn(const Json& body) {
    const auto call = Read<BackendCall::LogIn>(body);
    if (call.identifier.empty())
        Refuse(BackendErrorCode::MalformedRequest, "LogIn needs an identifier", {{"identifier", {"is empty"}}});
    // The kind is part of the key, so that an identifier from one platform cannot open another's account.
    const std::string deviceHash = Sha256Hex(fmt::format("{}:{}", EnumName(call.kind), call.identifier));
    auto rows = store->Run("SELECT number FROM players WHERE device_hash = ?", {deviceHash});
    LoginAnswer answer;
    if (rows.empty()) {
        // By leaving this off, a client can try an identifier without making an account.
        if (!call.createsAccount)
            Refuse(BackendErrorCode::NoSuchAccount, "No account has that identifier");
        store->Run("INSERT INTO players (device_hash, device_model) VALUES (?, ?)", {deviceHash, call.deviceModel});
        // The database chose the number, so it is read back; the new and the known player then go
        // on alike.
        rows = store->Run("SELECT number FROM players WHERE device_hash = ?", {deviceHash});
        const int64_t number = std::get<int64_t>(rows[0][0]);
        // A plain insert will do, since a player made just now holds no currencies.
        for (const auto& [code, amount] : title.startingCurrencies)
            store->Run("INSERT INTO currencies (player, code, amount) VALUES (?, ?, ?)",
                       {number, code, int64_t{amount}});
        answer.isNewAccount = true;
    }
    PlayerAccount player(*store, std::get<int64_t>(rows[0][0]));
    // Made afresh at each login, and given away only in this answer, since the store gets the
    // hash.
    answer.sessionToken = RandomToken();
    store->Run("INSERT INTO sessions (token_hash, player) VALUES (?, ?)",
               {Sha256Hex(answer.sessionToken), player.Number()});
    answer.playerId = player.PlayerId();
    if (call.wantsUserData)
        answer.userData = player.ReadUserData();
    if (call.wantsInventory)
        answer.inventory = player.ReadItems();
    if (call.wantsTitleData)
        answer.titleData = TitleDataOf(title);
    return ToJson(answer);
}

Json BackendService::ForPlayer(PlayerAccount& player, const std::string& name, const Json& body) {
    using namespace BackendCall;
    if (name == ReadUserData::name)
        return ToJson(UserDataAnswer{.data = player.ReadUserData(), .readOnlyData = player.ReadUserData(true)});
    if (name == WriteUserData::name) {
        const auto call = Read<WriteUserData>(body);
        BackendError::Details details;
        // Goes through the whole map before refusing, so that the answer names each key at fault,
        // not just the first.
        for (const auto& [key, value] : call.data) {
            if (key.empty())
                details["data"].push_back("a key is empty");
            if (value.size() > maxUserDataValueBytes)
                details[key].push_back(
                    fmt::format("holds {} bytes, more than {}", value.size(), maxUserDataValueBytes));
        }
        if (!details.empty())
            Refuse(BackendErrorCode::MalformedRequest, "WriteUserData was refused", std::move(details));
        player.WriteUserData(call.data);
        // Called after the write and inside the same transaction, so a DatabaseError out of the
        // hook undoes the write too.
        if (title.onUserDataWritten)
            title.onUserDataWritten(player, call.data);
        return ToJson(EmptyAnswer{});
    }
    if (name == ReadTitleData::name)
        return ToJson(TitleDataAnswer{.data = TitleDataOf(title)});
    if (name == ReadStatistics::name)
        return ToJson(StatisticsAnswer{.statistics = player.ReadStatistics()});
    if (name == ReadInventory::name) {
        InventoryAnswer answer{.items = player.ReadItems()};
        for (const Database::Row& row :
             store->Run("SELECT code, amount FROM currencies WHERE player = ?", {player.Number()}))
            answer.currencies[std::get<std::string>(row[0])] = static_cast<int>(std::get<int64_t>(row[1]));
        return ToJson(answer);
    }
    if (name == BuyItem::name) {
        const auto call = Read<BuyItem>(body);
        const CatalogueItem* item = title.FindItem(call.itemId);
        if (!item)
            Refuse(BackendErrorCode::NoSuchItem, fmt::format("The catalogue has no \"{}\"", call.itemId));
        const auto price = item->prices.find(call.currency);
        // A price that differs from the catalogue's is refused, so a player never pays an amount
        // other than the one the client sent. With 30 in the catalogue, 25 and 35 both fail.
        if (price == item->prices.end() || price->second != call.price)
            Refuse(BackendErrorCode::WrongPrice,
                   fmt::format("\"{}\" is not sold for {} {}", call.itemId, call.price, call.currency));
        const auto held =
            store->Run("SELECT amount FROM currencies WHERE player = ? AND code = ?", {player.Number(), call.currency});
        // No row means that the player has never been given this currency. Exactly enough will do:
        // 30 held against a price of 30 passes.
        if (held.empty() || std::get<int64_t>(held[0][0]) < call.price)
            Refuse(BackendErrorCode::NotEnoughCurrency,
                   fmt::format("Not enough {} for \"{}\"", call.currency, call.itemId));
        AddCurrency(player, call.currency, -call.price);
        PurchaseAnswer answer{.items = {player.Grant(*item)}};
        // One level only: an item out of the bundle is granted, but a bundle of its own is not
        // opened here. An id that the catalogue lacks is passed over.
        if (item->bundle) {
            for (const std::string& heldId : item->bundle->itemIds)
                if (const CatalogueItem* inside = title.FindItem(heldId))
                    answer.items.push_back(player.Grant(*inside));
            for (const auto& [code, amount] : item->bundle->currencies)
                AddCurrency(player, code, amount);
        }
        return ToJson(answer);
    }
    if (name == ReadLeaderboard::name) {
        const auto call = Read<ReadLeaderboard>(body);
        // Asking for more than a page gives a page, and a negative count gives an empty answer.
        const int count = std::clamp(call.maxCount.value_or(leaderboardPageSize), 0, leaderboardPageSize);
        LeaderboardAnswer answer;
        // Both the offset and the number of the first entry, so a start of 20 gives positions 20,
        // 21 and so on.
        int position = std::max(call.startPosition, 0);
        // Equal values are ordered by player number, so that a tie falls the same way each time
        // and one page fits onto the next.
        for (const Database::Row& row :
             store->Run("SELECT players.number, players.display_name, statistics.value FROM statistics "
                        "JOIN players ON players.number = statistics.player WHERE statistics.name = ? "
                        "ORDER BY statistics.value DESC, players.number LIMIT ? OFFSET ?",
                        {call.statistic, int64_t{count}, int64_t{position}})) {
            // Null in the column until a name is chosen.
            const auto* name = std::get_if<std::string>(&row[1]);
            answer.entries.push_back({.position = position++,
                                      .displayName = name ? *name : MadeUpName(std::get<int64_t>(row[0])),
                                      .value = static_cast<int>(std::get<int64_t>(row[2]))});
        }
        return ToJson(answer);
    }
    if (name == SetDisplayName::name) {
        const auto call = Read<SetDisplayName>(body);
        if (call.displayName.empty() || call.displayName.size() > 25)
            Refuse(BackendErrorCode::MalformedRequest, "The display name must have 1 to 25 characters",
                   {{"displayName", {"has the wrong length"}}});
        player.SetDisplayName(call.displayName);
        return ToJson(DisplayNameAnswer{.displayName = call.displayName});
    }
    if (name == RecordEvent::name) {
        const auto call = Read<RecordEvent>(body);
        if (call.eventName.empty() || (!call.body.IsNull() && !call.body.AsObject()))
            Refuse(BackendErrorCode::MalformedRequest, "An event needs a name, and a body that is an object or null");
        store->Run("INSERT INTO events (player, name, body) VALUES (?, ?, ?)",
                   {player.Number(), call.eventName, call.body.Dump()});
        // Must follow the insert directly, as another insert on this connection would change the
        // answer.
        const int64_t id = std::get<int64_t>(store->Run("SELECT last_insert_rowid()")[0][0]);
        // Keeps the player's newest events only. The ids run over all players, so the limit has to
        // count rows and cannot be subtracted from the newest id.
        store->Run("DELETE FROM events WHERE player = ? AND id NOT IN "
                   "(SELECT id FROM events WHERE player = ? ORDER BY id DESC LIMIT ?)",
                   {player.Number(), player.Number(), int64_t{maxEventsKept}});
        return ToJson(EventAnswer{.eventId = id});
    }
    if (name == RegisterForPush::name) {
        const auto call = Read<RegisterForPush>(body);
        if (call.deviceToken.empty())
            Refuse(BackendErrorCode::MalformedRequest, "Push needs a device token", {{"deviceToken", {"is empty"}}});
        // One token for each player and platform: a new one replaces the old.
        store->Run("INSERT INTO push (player, platform, token) VALUES (?, ?, ?) "
                   "ON CONFLICT (player, platform) DO UPDATE SET token = excluded.token",
                   {player.Number(), EnumName(call.platform), call.deviceToken});
        return ToJson(EmptyAnswer{});
    }
    if (name == RunFunction::name) {
        const auto call = Read<RunFunction>(body);
        const auto found = title.functions.find(call.function);
        if (found == title.functions.end())
            throw RefusedFunction{{.scriptError = fmt::format("No function is called \"{}\"", call.function)}};
        try {
            return ToJson(FunctionAnswer{.result = found->second(player, call.argument)});
        } catch (const ScriptError& error) {
            // Returning the answer instead would let the transaction keep what the function wrote
            // before it gave up.
            throw RefusedFunction{{.scriptError = error.what()}};
        }
    }
    // A new call needs its own test above, or it ends here.
    Refuse(BackendErrorCode::UnknownCall, fmt::format("No call is named \"{}\"", name));
}
