#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

// What the components of a test did, in order, as "label moment".
inline std::vector<std::string> journal;

// Notes each of its moments in the journal.
class Recorder : public Component {
public:
    std::string label;

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnEnd() override { Note("end"); }
    void OnQuit() override { Note("quit"); }

    void Note(std::string_view moment) const { journal.push_back(label + " " + std::string(moment)); }

private:
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};
