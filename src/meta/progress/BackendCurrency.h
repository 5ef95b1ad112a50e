#pragma once

#include "platform/base/Describe.h"

// The backend's virtual currencies as the game knows them. The game spends none yet, so each list holds Empty alone.
namespace Qeld::BackendCurrency {

// As the backend writes it.
enum class CurrencyCode { Empty = 0 };
DESCRIBE_ENUM(CurrencyCode, Empty)

enum class CurrencyName { Empty = 0 };
DESCRIBE_ENUM(CurrencyName, Empty)

CurrencyName GetCurrencyName(CurrencyCode code);

} // namespace Qeld::BackendCurrency
