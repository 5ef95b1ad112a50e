#pragma once

#include <string>

enum class StageType;

// A stage's name and the line under it, as the stage picker and the run's start window show them.
std::string StageTitle(StageType stage);
// Empty for a stage whose name says it all; the island's layouts by day share the island's own.
std::string StageSubtitle(StageType stage);
