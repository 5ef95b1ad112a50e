#include "flow/boot/SunsetNotices.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/Button.h"

namespace {

// Both hold the texts "false" and "true".
constexpr const char* impendingKey = "ImpendingSunset";
constexpr const char* sunsetKey = "Sunset";

StoredSettings& Stored() {
    return Engine::Get<StoredSettings>();
}

} // namespace

void SunsetNotices::OnWake() {
    for (const char* key : {impendingKey, sunsetKey})
        if (!Stored().HasKey(key))
            Stored().Set(key, "false");
}

void SunsetNotices::OnStart() {
    if (Stored().GetString(impendingKey) == "false") {
        impendingSunsetPanel->SetActive(true);
        impendingSunsetCloseButton->clicked.Add(this, &SunsetNotices::CloseImpendingNotice);
    }
    // Once passed, the date stays passed even if the device's clock is put back.
    if (sunsetDate.dateTime && DateTime::UtcNow() > *sunsetDate.dateTime)
        Stored().Set(sunsetKey, "true");
    if (Stored().GetString(sunsetKey) == "true")
        sunsetPanel->SetActive(true);
}

void SunsetNotices::CloseImpendingNotice() {
    Stored().Set(impendingKey, "true");
    Stored().Flush(); // At once: a player who closes the notice and quits should not see it again.
    if (impendingSunsetPanel)
        impendingSunsetPanel->SetActive(false);
}
