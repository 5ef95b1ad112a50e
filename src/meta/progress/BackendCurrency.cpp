/*
 * Maps a backend currency code to the game's name, with Empty for unlisted values.
 */
#include "meta/progress/BackendCurrency.h"

namespace Qeld::BackendCurrency {

CurrencyName GetCurrencyName(CurrencyCode code) {
    switch (code) {
    case CurrencyCode::Empty:
        return CurrencyName::Empty;
    }
    return CurrencyName::Empty;
}

} // namespace Qeld::BackendCurrency
