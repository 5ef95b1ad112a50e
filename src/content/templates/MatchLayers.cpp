/*
 * Builds the table of which physics layers meet, each pair listed once under one of its layers,
 * and which layers rays ignore.
 */
#include "content/templates/MatchLayers.h"

LayerTable MatchLayers::Table() {
    LayerTable table;
    table.Meet(avatar, {wall, bonusBoatAvoidance})
        .Meet(boatHull, {pickUp, boatHull, sharkMouth, bonusBoat, radar})
        .Meet(sharkMouth, {pickUp, bonusBoat})
        .Meet(sharkBody, {projectile, radar})
        .Meet(radar, {pickUp, openingShark, bonusBoat})
        .Meet(openingShark, {projectile})
        .Meet(bonusBoat, {waypoint})
        .HideFromRays({water, radar, pickUp});
    return table;
}
