/*
 * Opens an SDL window with an OpenGL ES 3 context, visible or hidden, and keeps Screen in step
 * with its drawable size. The constructor runs Open, which picks the video driver, creates window
 * and context, checks what the driver really delivered and takes over the first size; from then on
 * UpdateScreen runs in the input phase. SDL counts how often its video subsystem is started: Open
 * and Close hold one count, KeepDriver a second one that outlives the display. The destructor does
 * not run when the constructor throws, so Open undoes its own steps before it throws.
 */
#include "platform/render/Display.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/render/Gl.h"
#include "platform/scene/Engine.h"

#include <SDL.h>

#include <stdexcept>

namespace {

constexpr float portraitAspect = 9.0f / 16;
constexpr float shareOfDesktopHeight = 0.92f; // Leaves room for the title bar and the panels.

// SDL gives null while no video driver is running, and a std::string must not be built from null.
// The empty name matches none of the drivers it is compared with.
std::string DriverName() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

// Looks for the names that software renderers give themselves, with case counting. A name that
// matches none of them is taken for hardware.
bool IsSoftwareRenderer(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software") != std::string_view::npos ||
           renderer.find("SwiftShader") != std::string_view::npos;
}

// The video driver and the graphics driver under it stay loaded from the first display to the end of the process:
// loading them again for each game is slow, and what the graphics driver keeps for itself would then show as leaks
// from a library that is gone.
bool isDriverKept = false;

// Takes one more count on the video subsystem and on the OpenGL library, so that the counts given
// back by Close do not reach zero. Further calls do nothing, which keeps it to one count however
// many displays are opened.
void KeepDriver() {
    if (isDriverKept)
        return;
    isDriverKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (isDriverKept && SDL_GL_LoadLibrary(nullptr) != 0)
        LogWarning("Could not keep the graphics driver loaded: {}", SDL_GetError());
}

void ReleaseDriver() {
    if (!isDriverKept)
        return;
    // The library goes first, since it is unloaded through the video driver that the next line may
    // shut down.
    SDL_GL_UnloadLibrary();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    isDriverKept = false;
}

} // namespace

Display::Display(Kind kind, const std::string& title) : kind(kind) {
    Open(title);
    // Open has already called UpdateScreen once, so the size is known before the first input
    // phase.
    Engine::On(Phase::Input).Add(this, &Display::UpdateScreen);
    ListenForLinks();
}

// The flag makes this a single subscription, however many steps call it. Without a window or a
// Device it returns with the flag unset, so a later call tries again.
void Display::ListenForLinks() {
    Device* device = Engine::Find<Device>();
    if (isListeningForLinks || !HasWindow() || !device)
        return;
    device->linkOpened.Add(this, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            LogWarning("Could not open {}: {}", url, SDL_GetError());
    });
    isListeningForLinks = true;
}

Display::~Display() {
    Close();
}

// The order matters: an unsuitable driver is released first, then the hint is set, then video
// starts, because SDL reads the hint only while it starts the subsystem. If video is already
// running, the hint is left alone and the running driver is used.
void Display::Open(const std::string& title) {
    // The offscreen driver needs no desktop, and draws through EGL like the others.
    // A window needs a desktop, which the driver of an earlier windowless display may not know of.
    if (HasWindow() && SDL_WasInit(SDL_INIT_VIDEO) && (DriverName() == "offscreen" || DriverName() == "dummy"))
        ReleaseDriver();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (HasWindow())
            SDL_ResetHint(SDL_HINT_VIDEODRIVER); // A windowless display before this one may have set it.
        else
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            fmt::format("Cannot show the game: no desktop to open a window on ({})", SDL_GetError()));
    // The environment can still choose a driver without a desktop, on which a window would open
    // but never be seen.
    if (HasWindow() && (DriverName() == "offscreen" || DriverName() == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot show the game: no desktop to open a window on (SDL_VIDEODRIVER is " +
                                 DriverName() + ")");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // A context needs a window even when nothing is shown, so the windowless kind gets a tiny
    // hidden one.
    int width = 16, height = 16;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (HasWindow()) {
        SDL_Rect desktop{0, 0, 1080, 1920};
        if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
            desktop = {0, 0, 540, 960};
        // On a desktop with 1080 usable rows the height is 993 and the width 993 * 9 / 16 = 558,
        // both rounded down. The floor of 240 keeps a window of 135 by 240 on a very low desktop.
        height = std::max(240, static_cast<int>(static_cast<float>(desktop.h) * shareOfDesktopHeight));
        width = static_cast<int>(static_cast<float>(height) * portraitAspect);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    } else {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        // Copied before the clean-up, whose own SDL calls may overwrite the message. The same
        // holds for the context below.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot show the game: OpenGL ES 3 is missing, or no window could be made (" + error +
                                 "). Install the OpenGL ES and EGL drivers (libgles2, libegl1, libgl1-mesa-dri).");
    }
    // Called only once a window exists, so a driver that could not make one is not kept loaded.
    KeepDriver();
    context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string error = SDL_GetError();
        Close();
        throw std::runtime_error("Cannot show the game: OpenGL ES 3 is missing (" + error +
                                 "). Install the OpenGL ES and EGL drivers (libgles2, libegl1, libgl1-mesa-dri).");
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The attributes above are only a request, so the version string decides. The text belongs to
    // the context and is copied before Close deletes it.
    if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
        const std::string found = version ? version : "nothing";
        Close();
        throw std::runtime_error("Cannot show the game: OpenGL ES 3 is missing (the driver offers " + found + ")");
    }
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    isSoftware = renderer && IsSoftwareRenderer(renderer);
    // SDL returns 0 when it accepts the interval. Without a window it is not even asked, and the
    // flag stays false.
    hasVsync = HasWindow() && SDL_GL_SetSwapInterval(1) == 0;
    LogInfo("Drawing with {} ({}){}", renderer ? renderer : "an unknown renderer", version,
            isSoftware ? ", in software" : "");
    UpdateScreen();
}

// Also cleans up after a half-finished Open, hence the null checks. The context goes before the
// window it was made for, and the last call gives back the one count that Open took.
void Display::Close() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::IsMinimized() const {
    // Hidden counts as minimised because Minimise may fall back to hiding. The windowless kind is
    // hidden all the time, yet HasWindow keeps it from counting.
    return HasWindow() && (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Display::Minimise() {
    if (!HasWindow())
        return;
    SDL_MinimizeWindow(window);
    if (IsMinimized())
        return;
    SDL_HideWindow(window);
    // Hiding satisfies IsMinimized, but code that waits for the window event needs one too, so it
    // is queued by hand.
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    minimised.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&minimised);
}

float Display::PixelDensity() const {
    if (!HasWindow())
        return 1;
    int units = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(window, &units, &unused);
    SDL_GL_GetDrawableSize(window, &pixels, &unused);
    // A window 540 units wide with 1080 drawable pixels gives 2. A width of zero gives 1 instead
    // of a division by zero.
    return units > 0 ? static_cast<float>(pixels) / static_cast<float>(units) : 1;
}

void Display::UpdateScreen() {
    if (!HasWindow())
        return;
    ListenForLinks();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    if (width <= 0 || height <= 0)
        return; // Minimized: keep the last size, so that nothing lays itself out for nothing.
    Screen& screen = Engine::Get<Screen>();
    screen.width = width;
    screen.height = height;
}

void Display::Present() {
    if (HasWindow())
        SDL_GL_SwapWindow(window);
}
