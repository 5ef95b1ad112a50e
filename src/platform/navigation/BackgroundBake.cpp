/*
 * Starts baking on construction; Finish joins the worker before moving the mesh out, so both
 * threads never touch it at once.
 */
#include "platform/navigation/BackgroundBake.h"

BackgroundBake::BackgroundBake(NavigationSource source)
    : source(std::move(source)), worker([this](const std::stop_token& stopping) {
          baked = std::make_unique<BakedNavigation>(this->source, stopping);
          this->source = {};
      }) {}

std::unique_ptr<BakedNavigation> BackgroundBake::Finish() {
    if (worker.joinable())
        worker.join();
    return std::move(baked);
}
