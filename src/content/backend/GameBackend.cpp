/*
 * Builds the game's part of a backend: a table of named functions that a player's calls reach, and
 * a hook that keeps the top score in step with the stage records. Each function turns its JSON
 * argument into a struct or container, acts on the player's account and returns JSON, and reports
 * a refusal by throwing ScriptError. The functions own or share what they capture, since they run
 * after the builder has returned.
 */
#include "content/backend/GameBackend.h"

#include "platform/backend/PlayerAccount.h"
#include "platform/data/JsonMapping.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {

struct StageRecord {
    int score = 0;
    float completion = 0;
};
DESCRIBE_FIELDS(StageRecord, score, completion)

struct StageRecords {
    std::vector<int> stagesList;
    std::vector<StageRecord> recordsList;
};
DESCRIBE_FIELDS(StageRecords, stagesList, recordsList)

struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
};
DESCRIBE_FIELDS(StatisticUpdate, StatisticName, Value)

struct LevelUpRewards {
    std::vector<std::string> RewardList;
    int LevelToClaim = 0;
};
DESCRIBE_FIELDS(LevelUpRewards, RewardList, LevelToClaim)

struct ItemCustomData {
    std::string ItemId;
    TextMap Data;
};
DESCRIBE_FIELDS(ItemCustomData, ItemId, Data)

struct PlayerUserData {
    std::string PlayerId;
    TextMap Data;
};
DESCRIBE_FIELDS(PlayerUserData, PlayerId, Data)

const std::string topScore = "TopScore";

// Turns a JsonError into a ScriptError, so that malformed input is reported in the same way as a
// request that the functions refuse.
template <class T>
T Argument(const Json& argument) {
    try {
        return FromJson<T>(argument);
    } catch (const JsonError& error) {
        throw ScriptError(fmt::format("The argument is malformed: {}", error.what()));
    }
}

// Each known product once: one that the player owns already is passed over.
Json Grant(const std::vector<CatalogueItem>& catalogue, PlayerAccount& player, const std::vector<std::string>& ids) {
    // All ids are checked before the first grant, so one unknown id fails the call with nothing
    // granted. It also means that the lookup in the second loop always finds its product.
    for (const std::string& id : ids)
        if (std::ranges::find(catalogue, id, &CatalogueItem::itemId) == catalogue.end())
            throw ScriptError(fmt::format("\"{}\" is not a product of the game", id));
    // Holds only what is new. With B owned already, the ids A, B, A give a result with A alone, as
    // ownership is asked again before each grant.
    std::vector<OwnedItem> granted;
    for (const std::string& id : ids)
        if (!player.Owns(id))
            granted.push_back(player.Grant(*std::ranges::find(catalogue, id, &CatalogueItem::itemId)));
    return ToJson(granted);
}

// Only ever raises the statistic. Records of 120, 300 and 250 give a best of 300, which replaces a
// current 280 but leaves a 400 alone. With no statistic yet, even an empty list of records sets
// it, to 0.
void FollowTopScore(PlayerAccount& player, const TextMap& written) {
    const auto found = written.find("StageRecords");
    if (found == written.end() || found->second.empty())
        return;
    const auto records = TryFromJsonText<StageRecords>(found->second);
    if (!records)
        return; // The device's own text; a bad one keeps the board as it was.
    int best = 0;
    for (const StageRecord& record : records->recordsList)
        best = std::max(best, record.score);
    const auto statistics = player.ReadStatistics();
    const auto current = statistics.find(topScore);
    if (current == statistics.end() || current->second < best)
        player.SetStatistic(topScore, best);
}

} // namespace

BackendTitle GameBackendTitle(std::vector<CatalogueItem> catalogue, TextMap titleData, GameBackendOptions options) {
    // The copy must come before the next line, which moves the catalogue away. The shared pointer
    // keeps one constant list alive for all the functions that capture it.
    auto products = std::make_shared<const std::vector<CatalogueItem>>(catalogue);
    BackendTitle title{.titleData = std::move(titleData), .catalogue = std::move(catalogue)};
    title.onUserDataWritten = &FollowTopScore;

    const auto grantList = [products](PlayerAccount& player, const Json& argument) {
        return Grant(*products, player, Argument<std::vector<std::string>>(argument));
    };
    title.functions["GrantPurchasedItem"] = grantList;
    title.functions["GrantAdRewards"] = grantList;
    title.functions["GrantQuestRewards"] = grantList;
    title.functions["GrantLevelUpRewards"] = [products](PlayerAccount& player, const Json& argument) {
        return Grant(*products, player, Argument<LevelUpRewards>(argument).RewardList);
    };
    title.functions["UpdatePlayerStatistic"] = [](PlayerAccount& player, const Json& argument) -> Json {
        for (const StatisticUpdate& update : Argument<std::vector<StatisticUpdate>>(argument)) {
            // The top score is refused here because FollowTopScore derives it from the stage
            // records.
            if (update.StatisticName.empty() || update.StatisticName == topScore)
                throw ScriptError(fmt::format("\"{}\" cannot be set", update.StatisticName));
            player.SetStatistic(update.StatisticName, update.Value);
        }
        return {};
    };
    title.functions["UpdateReadOnlyData"] = [](PlayerAccount& player, const Json& argument) -> Json {
        player.WriteUserData(Argument<TextMap>(argument), true);
        return {};
    };
    title.functions["UpdateItemCustomData"] = [](PlayerAccount& player, const Json& argument) -> Json {
        const auto update = Argument<ItemCustomData>(argument);
        if (!player.UpdateItemCustomData(update.ItemId, update.Data))
            throw ScriptError(fmt::format("The player owns no \"{}\"", update.ItemId));
        return {};
    };
    // Copies from title.titleData, as the parameter was moved from above. A key with no entry
    // gives an empty Json, whereas a request without a text TitleKey is an error.
    title.functions["GetTitleDataAB"] = [data = title.titleData](PlayerAccount&, const Json& argument) -> Json {
        const auto* key = argument.Find("TitleKey");
        const auto* text = key ? key->AsString() : nullptr;
        if (!text)
            throw ScriptError("GetTitleDataAB needs a TitleKey");
        const auto found = data.find(*text);
        return found == data.end() ? Json() : Json(found->second);
    };
    title.functions["GetCatalogue"] = [products](PlayerAccount&, const Json&) { return ToJson(*products); };
    // The developer tool's test data. A player may write another's only where the operator allows it.
    title.functions["WritePlayerUserData"] = [options](PlayerAccount& player, const Json& argument) -> Json {
        const auto request = Argument<PlayerUserData>(argument);
        if (request.PlayerId == player.PlayerId()) {
            player.WriteUserData(request.Data);
            return {};
        }
        // Tested before the other player is looked up, so with the option off the answer is the
        // same whether or not the id exists.
        if (!options.writesAnyPlayersData)
            throw ScriptError("Only the player's own data can be written");
        std::optional<PlayerAccount> target = player.OtherPlayer(request.PlayerId);
        if (!target)
            throw ScriptError(fmt::format("No player has the id \"{}\"", request.PlayerId));
        target->WriteUserData(request.Data);
        return {};
    };
    return title;
}
