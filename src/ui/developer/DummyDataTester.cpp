/*
 * Writes fixed test values either to the local Prefs or, through a backend function, to the data
 * of targetPlayerId. The Prefs are written directly, while the backend's outcome arrives later in
 * OnWritten or OnError and is only logged.
 */
#include "ui/developer/DummyDataTester.h"

#include "core/settings/Prefs.h"
#include "meta/account/BackendExt.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

namespace {

struct PlayerUserData {
    std::string PlayerId;
    TextMap Data;
};
// Describes the fields for ToJson, which builds the function's argument from this struct.
DESCRIBE_FIELDS(PlayerUserData, PlayerId, Data)

} // namespace

void DummyDataTester::WriteDummyDataToPrefs() {
    Prefs::SetBool("CompletedFirstLogin", true);
    // The inventory is one string of ids separated by commas; the two literals join into it, so
    // the comma at the end of the first is needed.
    Prefs::SetString("Inventory", "03454_sharkskin01_mecha_tier01,03454_sharkskin02_scarred_tier01,"
                                  "03454_sharkskin03_hammer_tier01");
    Prefs::SetInt("Experience", 77);
}

void DummyDataTester::WriteDummyDataToBackend() {
    // The values are sent as text, so experience is "77" here but the integer 77 in the Prefs.
    const PlayerUserData data{.PlayerId = targetPlayerId,
                              .Data = {{"Experience", "77"},
                                       {"FirstLoginTimeStamp", "12/19/2018 00:53:02"},
                                       {"Nickname", std::string(testNickname)}}};
    Engine::Get<BackendClient>().Send(
        BackendCall::RunFunction{.function = "WritePlayerUserData", .argument = ToJson(data)},
        {this, &DummyDataTester::OnWritten}, {this, &DummyDataTester::OnError});
}

void DummyDataTester::OnWritten(const FunctionAnswer& answer) {
    // An answer may still carry an error from the function itself, so its arrival alone does not
    // mean that the data was written.
    if (answer.scriptError)
        LogWarning("The test data was not written: {}", *answer.scriptError);
    else
        LogInfo("The test data was written to player {}", targetPlayerId);
}

void DummyDataTester::OnError(const BackendError& error) {
    LogWarning("The test data was not written: {}", BackendExt::GetFormattedError(error));
}
