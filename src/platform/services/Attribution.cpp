/*
 * Passes pauses on to the attribution service and checks receipts with the store, doing without
 * either service if the engine has none.
 */
#include "platform/scene/Answers.h"
#include "platform/scene/Engine.h"
#include "platform/services/AttributionService.h"
#include "platform/services/StoreService.h"

void Attribution::OnPause(bool isPaused) {
    if (auto* service = Engine::Find<AttributionService>())
        service->SetPaused(isPaused);
}

void AttributionPurchase::Verify(std::string_view receipt, Handler<bool> verdict) const {
    const auto* store = Engine::Find<StoreService>();
    // With no store or an empty receipt the verdict is false. It is handed to Answers in every
    // case, so the caller need not treat a refusal differently.
    Answers::Post(std::move(verdict), store && !receipt.empty() && store->Recognises(receipt));
}
