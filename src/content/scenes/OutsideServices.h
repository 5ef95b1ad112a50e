#pragma once

// Gives the running engine its backend, ads, store, attribution, push, support, rating and haptics. A service that
// is installed already stays, so a test can put one of its own in first.
void InstallOutsideServices();
