#pragma once

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"

// An overlay canvas on a screen of a chosen size, and a finger to press it with.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { canvas = &SceneObject::Create("canvas").Add<Canvas>(); }

    void SetScreen(int width, int height) {
        Engine::Get<Screen>().width = width;
        Engine::Get<Screen>().height = height;
        Engine::Get<Widgets>().ScreenCanvases();
    }

    SceneObject& Root() const { return canvas->Object(); }

    // Where a point of a widget's own space is on the screen.
    static Vec2 ScreenOf(const WidgetRect& rect, Vec2 share = Anchor::center) {
        return *rect.LocalToScreen(rect.Area().PointAt(share));
    }

    void Tap(Vec2 at) {
        Input& input = Engine::Get<Input>();
        input.QueueTap(at);
        while (!input.IsQueueEmpty())
            Step();
        Step();
    }

    void Drag(Vec2 from, Vec2 by, int moves = 10) {
        Input& input = Engine::Get<Input>();
        input.Queue(FingerInput{FingerInput::Kind::Down, from});
        for (int i = 1; i <= moves; ++i)
            input.Queue(FingerInput{FingerInput::Kind::Move, from + by * (static_cast<float>(i) / moves)});
        input.Queue(FingerInput{FingerInput::Kind::Up, from + by});
        while (!input.IsQueueEmpty())
            Step();
        Step();
    }

    Canvas* canvas = nullptr;
};
