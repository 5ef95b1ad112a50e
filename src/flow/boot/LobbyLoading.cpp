/*
 * Stores the current UTC time under the key that Match reads.
 */
#include "flow/boot/LobbyLoading.h"

#include "core/settings/Prefs.h"

void LobbyLoading::OnWake() {
    Prefs::SetDate("LoadingTimeStamp", DateTime::UtcNow());
}
