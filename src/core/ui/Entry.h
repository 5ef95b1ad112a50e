#pragma once

#include "platform/base/Handle.h"

class ImageWidget;
class TextWidget;

// The widgets of one scoreboard row.
struct Entry {
    Handle<TextWidget> PlayerName;
    Handle<TextWidget> PlayerScore;
    Handle<ImageWidget> MordaxIndicator; // Marks the player who is Mordax.
};
