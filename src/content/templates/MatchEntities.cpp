/*
 * Puts the match's four network templates under their ids, so that the network library can make
 * them by id.
 */
#include "content/templates/MatchEntities.h"

#include "netschema/NetTemplateIds.h"
#include "platform/replication/TemplatePool.h"

void MatchEntities::Register() {
    NetTemplates::Add(NetTemplateIds::GameData, GameData());
    NetTemplates::Add(NetTemplateIds::Player, Avatar());
    NetTemplates::Add(NetTemplateIds::SharkTarget, OpeningShark());
    NetTemplates::Add(NetTemplateIds::BonusBoat, BonusBoat());
}
