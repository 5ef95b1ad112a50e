/*
 * Lists each pair of layers that meets once; rays can still strike land, hurt boxes, hitboxes,
 * solid bodies and chests.
 */
#include "content/templates/RunLayers.h"

LayerTable RunLayers::Table() {
    LayerTable table;
    table.Meet(player, {land, solidBody, radar})
        .Meet(sharkHitBox, {hurtBox, hitBox, bullet, coin, powerUp, chest})
        .Meet(hurtBox, {hitBox, radar})
        .Meet(magnet, {coin, powerUp, chest})
        .HideFromRays({player, sharkHitBox, sharkHurtBox, water, radar, bullet, coin, powerUp, magnet});
    return table;
}
