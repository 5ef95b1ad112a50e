#pragma once

// Gives the running engine the desktop's ads, with their card and banner, and its attribution. A service that is
// installed already stays, so a test can put one of its own in first.
void InstallAdServices();
