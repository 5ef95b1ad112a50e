// Plays a hostile player against the backend, and a hostile backend against the game's reader of its answers.
//
// The input is lines of "Call body": each is sent with the session of the first player, or with none for a line that
// starts with "-". Every answer must be a success with a JSON body or a refusal that reads back as one, and nothing
// that the first player sends may change the second player's data.

#include "content/backend/GameBackend.h"
#include "content/backend/ProductCatalogue.h"
#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendService.h"
#include "platform/data/JsonMapping.h"

#include <cstdlib>

namespace {

using namespace BackendCall;

BackendReply Call(BackendService& service, std::string_view call, const std::string& token, const Json& body) {
    return service.Handle({.call = std::string(call), .sessionToken = token, .body = body.Dump()});
}

std::string LogInAs(BackendService& service, const std::string& identifier) {
    const BackendReply reply =
        Call(service, LogIn::name, {}, ToJson(BackendCall::LogIn{.identifier = identifier, .createsAccount = true}));
    return FromJson<LoginAnswer>(Json::Parse(reply.body)).sessionToken;
}

std::string DataOf(BackendService& service, const std::string& token) {
    return Call(service, ReadUserData::name, token, Json(Json::Object{})).body + "|" +
           Call(service, ReadInventory::name, token, Json(Json::Object{})).body;
}

// Reads a reply as the game's client does: a refusal as an error, anything else as the call's answer.
template <class Request>
void ReadAnswer(const BackendReply& reply) {
    if (reply.Error())
        return;
    try {
        (void)FromJson<typename Request::Answer>(Json::Parse(reply.body));
    } catch (const JsonError&) {
        // The client reports it as an unreadable answer.
    }
}

void ReadAsEveryAnswer(const BackendReply& reply) {
    ReadAnswer<LogIn>(reply), ReadAnswer<ReadUserData>(reply), ReadAnswer<WriteUserData>(reply);
    ReadAnswer<ReadInventory>(reply), ReadAnswer<BuyItem>(reply), ReadAnswer<ReadTitleData>(reply);
    ReadAnswer<ReadStatistics>(reply), ReadAnswer<ReadLeaderboard>(reply), ReadAnswer<SetDisplayName>(reply);
    ReadAnswer<RecordEvent>(reply), ReadAnswer<RegisterForPush>(reply), ReadAnswer<RunFunction>(reply);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<CatalogueItem> catalogue = LoadProductCatalogue();
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // A backend that lies to the game, whatever the status.
    for (const int status : {200, 400, 500})
        ReadAsEveryAnswer({.status = status, .body = std::string(input)});

    BackendService service(GameBackendTitle(catalogue, {{"Key", "Value"}}), {});
    const std::string player = LogInAs(service, "fuzzer");
    const std::string other = LogInAs(service, "bystander");
    Call(service, WriteUserData::name, other, ToJson(WriteUserData{.data = {{"Coins", "12"}}}));
    const std::string othersData = DataOf(service, other);

    for (size_t at = 0; at < input.size();) {
        const size_t end = std::min(input.find('\n', at), input.size());
        std::string_view line = input.substr(at, end - at);
        at = end + 1;
        const bool isAnonymous = line.starts_with('-');
        if (isAnonymous)
            line.remove_prefix(1);
        const size_t space = std::min(line.find(' '), line.size());
        const BackendReply reply = service.Handle({.call = std::string(line.substr(0, space)),
                                                   .sessionToken = isAnonymous ? std::string() : player,
                                                   .body = std::string(line.substr(std::min(space + 1, line.size())))});
        if (reply.status == BackendReply::ok ? !Json::TryParse(reply.body)
                                             : reply.Error()->code == BackendErrorCode::UnreadableAnswer)
            std::abort();
        ReadAsEveryAnswer(reply);
    }
    if (DataOf(service, other) != othersData)
        std::abort();
    return 0;
}
