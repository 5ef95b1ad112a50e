#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/LogCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A fresh, seeded engine at 60 steps a second, with no window. Any error in the log fails the test, unless the test
// asks for it with Logged.
class EngineTest : public testing::Test, public LogCheck {
protected:
    EngineTest() { Restart(); }

    // Ends the game and starts an empty one, as a new process would.
    void Restart() {
        engine.emplace();
        SeedGameRandom(1);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine->Step();
    }

    void RunFor(double seconds) { Step(RoundToInt(seconds * Time::TargetFrameRate())); }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, double withinSeconds = 10) {
        for (const double end = Time::RealNow() + withinSeconds; !holds() && Time::RealNow() < end;)
            Step();
        return holds();
    }

    // Makes a live object from a recipe, so that its components have their fields when they wake.
    static SceneObject& Spawn(std::string name, Template::Recipe recipe) {
        return Template(std::move(name), std::move(recipe)).Instantiate();
    }

    std::optional<Engine> engine;
};
