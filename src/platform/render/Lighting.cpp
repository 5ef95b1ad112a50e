/*
 * Passes this light to the shot it is submitted to.
 */
#include "platform/render/Lighting.h"

#include "platform/render/Shot.h"

void Lighting::Submit(Shot& shot) {
    shot.Add(*this);
}
