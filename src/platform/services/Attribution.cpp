#include "platform/scene/Engine.h"
#include "platform/services/AttributionService.h"

void Attribution::OnPause(bool isPaused) {
    if (auto* service = Engine::Find<AttributionService>())
        service->SetPaused(isPaused);
}
