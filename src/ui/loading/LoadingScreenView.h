#pragma once

#include "platform/scene/Component.h"

class LoadingScreenMessages;

// The lobby's loading screen, shown while a match or a run loads. Its tip line picks a tip whenever it is shown.
class LoadingScreenView : public Component {
public:
    Handle<LoadingScreenMessages> loadingScreenMessages;

    void Show();
    void Hide();
};
