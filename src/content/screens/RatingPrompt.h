#pragma once

class LocalRating;
struct RatingTexts;

// Asks the player to rate the game, in a window over whatever is on screen. Rating and putting it off go back to the
// prompt's service; closing the window puts it off too.
void ShowRatingPrompt(LocalRating& rating, const RatingTexts& texts);
