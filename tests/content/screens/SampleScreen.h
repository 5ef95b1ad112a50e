/*
 * Builds one screen in a single static call and returns it with pointers to the widgets a test may
 * want to reach afterwards. Build makes a root object and puts the canvas on it, adds the title
 * and buttons, and then the window, whose body holds the remaining widgets. The fields point into
 * the scene, so they are of use only while those objects live.
 */
#pragma once

#include "content/screens/Builders.h"
#include "platform/widgets/Icons.h"

// A screen that uses every builder, as the real screens will: a title and a main button on the canvas, and a settings
// window over them.
struct SampleScreen {
    Canvas* canvas = nullptr;
    WindowParts window;
    Button* play = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    TextField* field = nullptr;
    StackLayout* scores = nullptr;

    static SampleScreen Build() {
        SampleScreen screen;
        SceneObject& root = SceneObject::Create("screen");
        screen.canvas = &AddScreenCanvas(root);
        AddTitle(root, "title", "MORDAX").Rectangle().Pin(Anchor::top, {0, -260});
        screen.play = &AddMainButton(root, "playButton", "Play", Icons::play);
        screen.play->Rectangle().Pin(Anchor::bottom, {0, 260});
        AddIconButton(root, "settingsButton", Icons::gear).Rectangle().Pin(Anchor::topRight, {-110, -110});

        screen.window = AddWindow(root, "settingsWindow", "Settings", {960, 1500});
        SceneObject& body = screen.window.body->Object();
        AddLabel(body, "about", "Your progress stays on this device. Nothing is sent anywhere unless you agree.",
                 {0, 150});
        screen.toggle = &AddToggleRow(body, "consent", "I have read and accept the notice", true);
        screen.slider = &AddSliderRow(body, "music", "Music", -30, 0, -8);
        screen.field = &AddTextField(body, "nameField", "Your captain's name", 16);
        AddButton(body, "restoreButton", "Restore purchases", mainTheme.secondary);
        StackLayout& list = AddScrollColumn(body, "scores", {0, 260});
        // Eight rows of 70 come to 560 against the 260 given to the column, so the list overflows
        // and has something to scroll.
        for (int place = 1; place <= 8; ++place)
            AddLabel(list.Object(), fmt::format("score{}", place), fmt::format("{}. Captain {}", place, place),
                     {0, 70});
        screen.scores = &list;
        return screen;
    }
};
