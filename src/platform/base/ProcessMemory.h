#pragma once

#include <optional>

// What this process holds in memory, in MiB, from the kernel's own counts; nothing where the system keeps none.
std::optional<double> ResidentMemoryMiB();     // Now.
std::optional<double> PeakResidentMemoryMiB(); // The most at any moment so far.
