#pragma once

#include "platform/scene/Component.h"

struct BackendError;
struct FunctionAnswer;

// For developers: fills a device, or a player of the backend, with a known set of test values. Each operation is meant
// for a button of its own.
class DummyDataTester : public Component {
public:
    static constexpr std::string_view testNickname = "DummyDataDeckhand";

    // The backend's id of the player whose user data is written.
    std::string targetPlayerId;

    // A player who has run the game before, with experience and the first three shark skins.
    void WriteDummyDataToPrefs();
    // The backend writes another player's data only where its operator allows it.
    void WriteDummyDataToBackend();

private:
    void OnWritten(const FunctionAnswer& answer);
    void OnError(const BackendError& error);
};
