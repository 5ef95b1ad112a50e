#pragma once

#include <string>

class DailyRewardView;
class SceneObject;

// The login calendar: a window of the week's seven days over the lobby, with the splash of a collected day. Closed
// until the lobby opens it on the first visit of a day.
DailyRewardView& AddLoginCalendar(SceneObject& canvas);
// A reward view without a calendar, which only pays and shows its splash: the challenge menu's toast and the chest's
// prizes.
DailyRewardView& AddRewardToast(SceneObject& canvas, std::string name);
