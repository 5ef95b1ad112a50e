#pragma once

#include "platform/backend/BackendCalls.h"

struct BackendError;

// For the editor: the way to write BackendCurrency's enumerations from the currencies that the backend holds. While
// the game spends no currency the lists stay as they are, with Empty alone.
namespace Qeld::BackendCurrencyGenerator {

// Asks the backend for its currencies, then generates.
void Run();
void Generate(const CurrencyAmounts& currencies);
void OnError(const BackendError& error);

} // namespace Qeld::BackendCurrencyGenerator
