#pragma once

#include "platform/base/Handle.h"

struct SDL_Window;

// The window and its OpenGL ES 3 context. A system of the engine, installed by the programs that draw:
//
//     Engine::Install<Display>(Display::Kind::Window, "Title");
//
// A window keeps the Screen's size up to date, in pixels, and opens the Device's links.
class Display final : public Tracked {
public:
    enum class Kind {
        Window,
        Windowless, // Needs no desktop, and leaves the Screen's size to the program.
    };

    // Throws, saying what is missing, when there is no desktop or no OpenGL ES 3.
    explicit Display(Kind kind, const std::string& title = {});
    ~Display() override;

    bool HasWindow() const { return kind == Kind::Window; }
    // Whether the processor does the drawing.
    bool IsSoftware() const { return isSoftware; }
    // Whether Present waits for the monitor. If not, the program's loop has to pace itself.
    bool HasVsync() const { return hasVsync; }
    bool IsMinimized() const;
    // Where nothing minimises the window at once (a bare X server has no window manager), hides it and reports it
    // minimised, as a window manager would.
    void Minimise();
    // Pixels for each of the units in which the desktop reports the pointer.
    float PixelDensity() const;

    // Takes over the window's size. Happens by itself in each step and before each frame.
    void UpdateScreen();
    // Shows the frame that was drawn last.
    void Present();

private:
    void Open(const std::string& title);
    void Close();
    // The Device may come after the window, so this is tried in each step until it succeeds.
    void ListenForLinks();

    Kind kind;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isSoftware = false, hasVsync = false;
    bool isListeningForLinks = false;
};
