#pragma once

class LocalAds;

// Covers the screen with the ad that the service has on screen: our own advertisement for the game, a countdown and a
// close button that works at any time. It takes itself away once the service no longer shows the ad.
void ShowAdCard(LocalAds& ads);

// The strip at the foot of the screen while the service displays its banner.
void ShowAdBanner(LocalAds& ads, bool isDisplayed);
