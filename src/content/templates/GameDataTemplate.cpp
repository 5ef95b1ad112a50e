/*
 * Builds the template of the match's state entity: a networked object whose listener is given the
 * growth and placement tables, the arena paths and the lookup that turns a path into a template.
 */
#include "content/templates/Arenas.h"
#include "content/templates/MatchEntities.h"
#include "content/templates/NamedTemplates.h"
#include "flow/config/MatchTables.h"
#include "match/GameDataEventListener.h"
#include "netschema/GameState.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/NetFactory.h"
#include "platform/scene/SceneObject.h"

Template MatchEntities::GameData() {
    // Loaded once, when the template is made; the captured shared pointer keeps the tables alive
    // for the copies built later.
    auto tables = std::make_shared<const MatchTables>(MatchTables::Load());
    return {"GameData", [tables](SceneObject& data) {
                data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                auto& listener = data.Add<GameDataEventListener>();
                listener.growingData = tables->growth;
                listener.matchPlacements = tables->placements;
                const std::span<const std::string> arenas = Arenas::Paths();
                listener.geometryList.assign(arenas.begin(), arenas.end());
                listener.levelTemplates = NamedTemplate;
            }};
}
