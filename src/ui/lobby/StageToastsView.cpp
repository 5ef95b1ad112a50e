#include "ui/lobby/StageToastsView.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr std::string_view stagesToUnlockKey = "StagesToUnlock";

} // namespace

void StageToastsView::Init() {
    stagesToUnlock.clear();
    for (std::string& name : Split(Prefs::GetString(stagesToUnlockKey), ','))
        if (!name.empty())
            stagesToUnlock.push_back(std::move(name));
    if (!stagesToUnlock.empty())
        Start(ShowToasts());
}

void StageToastsView::TestToasts(StageType stage) {
    stagesToUnlock.push_back(EnumName(stage));
    Start(ShowToasts());
}

Routine StageToastsView::ShowToasts() {
    // By position, since a name may be added while a toast is up.
    for (size_t i = 0; i < stagesToUnlock.size(); ++i) {
        const std::string name = stagesToUnlock[i];
        // A name that is no stage, or a stage without a toast, is passed over: it cannot be shown next time either.
        const std::optional<StageType> stage = ParseEnum<StageType>(name);
        const StageData* data = stage ? config.Find(*stage) : nullptr;
        if (!data || data->unlockToast.empty())
            continue;
        const auto found = toastTemplates.find(data->unlockToast);
        if (found == toastTemplates.end()) {
            Log::Warning("There is no toast called \"" + data->unlockToast + "\"");
            continue;
        }
        SceneObject* parent = Object().Parent();
        Handle<SceneObject> toast =
            found->second.Instantiate(parent ? Handle<SceneObject>(*parent) : Handle<SceneObject>(Object()));
        co_await Seconds(data->toastDuration);
        if (toast)
            Destroy(toast);
    }
    stagesToUnlock.clear();
    Prefs::SetString(stagesToUnlockKey, "");
}
