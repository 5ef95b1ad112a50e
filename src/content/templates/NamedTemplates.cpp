/*
 * Turns a path into a template by asking one area after another, from the run's consumables down
 * to the skins, which take whatever is left.
 */
#include "content/templates/NamedTemplates.h"

#include "content/screens/MordaxHud.h"
#include "content/screens/ThreatAlerts.h"
#include "content/templates/Arenas.h"
#include "content/templates/HunterTemplates.h"
#include "content/templates/RunConsumables.h"
#include "content/templates/RunSharkTemplates.h"
#include "content/templates/SkinTemplates.h"
#include "content/templates/StagePickups.h"
#include "content/templates/WreckTemplates.h"

Template NamedTemplate(std::string_view path) {
    // Comes first because the swimmer's path lies in the same folder as the stage boats, whose
    // area is asked later.
    if (Template collected = RunConsumables::Named(path))
        return collected;
    if (path.starts_with(ThreatAlerts::folder))
        return ThreatAlerts::Named(path);
    if (path == MordaxScreens::floatingScorePath)
        return MordaxScreens::FloatingScore();
    if (path.starts_with(WreckTemplates::folder))
        return WreckTemplates::Named(path);
    if (path.starts_with(Arenas::folder))
        return Arenas::Named(path);
    if (Template hunters = HunterTemplates::Named(path))
        return hunters;
    if (path.starts_with(RunSharkTemplates::skinFolder))
        return RunSharkTemplates::Named(path);
    // A name that this area does not know goes on to the skins, unlike the folders above, which
    // return at once.
    if (path.starts_with(StagePickups::folder))
        if (Template boat = StagePickups::Named(path))
            return boat;
    return SkinTemplates::Named(path);
}
