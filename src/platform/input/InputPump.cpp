/*
 * Turns SDL's events into the engine's own. Pump drains SDL's queue and puts mouse, touch, key,
 * text and gamepad events into Input's queue, where they wait for a step, while quitting, pausing
 * and focus are passed to the Engine during the call. Fingers and Gamepads keep what must outlast
 * one event: which number a finger has and which pads are open. Rumble runs the other way, from
 * Input's event to the open pads.
 */
#include "platform/input/InputPump.h"

#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"

#include <SDL.h>

#include <map>

namespace {

constexpr float stickDeadZone = 0.2f;

void Queue(InputEvent event) {
    Engine::Get<Input>().Queue(std::move(event));
}

Key KeyAt(SDL_Scancode code) {
    // Both enums list the letters in a row, so the distance from A carries over: SDL_SCANCODE_C is
    // 2 past A and gives Key::C.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    static const std::map<SDL_Scancode, Key> keys = {
        {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_HOME, Key::Home},      {SDL_SCANCODE_END, Key::End},
    };
    // A key outside the table, such as a digit, becomes Unknown, which InputState ignores; what it
    // types comes separately as TypedInput.
    const auto found = keys.find(code);
    return found == keys.end() ? Key::Unknown : found->second;
}

// From a fraction of the window, counted from its top left corner.
Vec2 ScreenPoint(float across, float down) {
    // SDL counts downwards and the engine upwards, so a touch a quarter of the way down lands at
    // 0.75 of the height.
    return Vec2{across, 1 - down} * Engine::Get<Screen>().Size();
}

// The mouse is reported in the window's own units, which on a dense display are not pixels.
void QueueMouse(FingerInput::Kind kind, Uint32 windowId, int x, int y) {
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    // A window that is gone leaves both sizes 0, and the event is dropped instead of being divided
    // by zero.
    if (width > 0 && height > 0)
        Queue(FingerInput{kind, ScreenPoint(static_cast<float>(x) / width, static_cast<float>(y) / height)});
}

void Paste() {
    // SDL allocates the text, so it has to be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text)
        Queue(TypedInput{text.get()});
}

} // namespace

// Numbers the fingers on the screen from 0, reusing the numbers of those that have lifted.
class InputPump::Fingers {
public:
    void Take(const SDL_TouchFingerEvent& event) {
        // A laptop's touchpad already moves the mouse.
        if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        // An empty slot equals no finger, so this finds only a finger that is already down. A new
        // one takes the lowest free number.
        auto slot = std::ranges::find(slots, event.fingerId);
        if (slot == slots.end() && event.type == SDL_FINGERDOWN)
            slot = std::ranges::find_if(slots, [](const auto& finger) { return !finger; });
        // Either all ten slots are taken, or this finger's press was never given one.
        if (slot == slots.end())
            return;

        using enum FingerInput::Kind;
        const auto kind = event.type == SDL_FINGERDOWN ? Down : event.type == SDL_FINGERUP ? Up : Move;
        *slot = kind == Up ? std::nullopt : std::optional(event.fingerId);
        // After an Up the slot is already free, but its place in the array still gives the number
        // to report.
        Queue(FingerInput{kind, ScreenPoint(event.x, event.y), static_cast<int>(slot - slots.begin())});
    }

private:
    std::array<std::optional<SDL_FingerID>, 10> slots;
};

class InputPump::Gamepads {
public:
    Gamepads() : isAvailable(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        if (!isAvailable)
            LogWarning("Gamepads cannot be used: {}", SDL_GetError());
    }

    ~Gamepads() {
        // The pads must be closed while the subsystem is still running.
        open.clear();
        if (isAvailable)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Add(int deviceIndex) {
        // SDL names a pad by its device index only when it is added. Later events carry the
        // instance id, so that is the key.
        if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
            open.insert_or_assign(SDL_JoystickGetDeviceInstanceID(deviceIndex), Pad(pad, SDL_GameControllerClose));
        Queue(GamepadInput{!open.empty()});
    }

    void Remove(SDL_JoystickID id) {
        open.erase(id);
        // All pads share one stick in Input, so the tilt of a lost pad is cleared. This must come
        // before the GamepadInput: a StickInput marks a gamepad as connected, and would undo the
        // news that none is left.
        Queue(StickInput{});
        Queue(GamepadInput{!open.empty()});
    }

    void ReadStick(SDL_JoystickID id) const {
        const auto found = open.find(id);
        if (found == open.end())
            return;
        const auto axis = [&](SDL_GameControllerAxis which) {
            return static_cast<float>(SDL_GameControllerGetAxis(found->second.get(), which)) / SDL_JOYSTICK_AXIS_MAX;
        };
        // SDL's y axis points down, so it is turned over. Both axes are read whichever one moved,
        // since the dead zone goes by the length of the whole tilt.
        const Vec2 tilt{axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
        // Past the dead zone the strength starts from 0, without a jump: a tilt of length 0.6
        // gives (0.6 - 0.2) / (1 - 0.2) = 0.5 in the same direction.
        Queue(StickInput{tilt.Normalized() * InverseLerp(stickDeadZone, 1, tilt.Length())});
    }

    static void Press(const SDL_ControllerButtonEvent& event) {
        static const std::map<int, Key> keys = {
            {SDL_CONTROLLER_BUTTON_A, Key::PadFire},      {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
            {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        };
        // Pads are not told apart here, and buttons outside the table do nothing.
        if (const auto found = keys.find(event.button); found != keys.end())
            Queue(KeyInput{found->second, event.state == SDL_PRESSED});
    }

    void Rumble(float strength, float seconds) const {
        // Strength 0.5 gives level 32767 for both motors, and 0.25 seconds become 250
        // milliseconds.
        const auto level = static_cast<Uint16>(Clamp01(strength) * 0xFFFF);
        for (const auto& [id, pad] : open)
            SDL_GameControllerRumble(pad.get(), level, level, static_cast<Uint32>(std::max(seconds, 0.0f) * 1000));
    }

private:
    using Pad = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    bool isAvailable;
    std::map<SDL_JoystickID, Pad> open;
};

InputPump::InputPump() : gamepads(std::make_unique<Gamepads>()), fingers(std::make_unique<Fingers>()) {
    // Otherwise one press would arrive both as a touch and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window the focus then also arrives as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Engine::Get<Input>().rumbleRequested.Add(
        this, [this](float strength, float seconds) { gamepads->Rumble(strength, seconds); });
}

// Defined here because unique_ptr needs the complete Gamepads and Fingers to delete them.
InputPump::~InputPump() = default;

void InputPump::Pump() {
    const bool wantsTyping = Engine::Get<Input>().wantsTyping;
    if (wantsTyping != static_cast<bool>(SDL_IsTextInputActive()))
        wantsTyping ? SDL_StartTextInput() : SDL_StopTextInput();

    const auto setMinimised = [this](bool minimised) {
        // The engine hears only of changes: a window that is maximised without having been
        // minimised resumes nothing.
        if (std::exchange(isMinimised, minimised) != minimised)
            Engine::NotifyPause(minimised);
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            Engine::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Engine::NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // This waits in the queue for a step, while the engine is told of the lost focus
                // right away.
                Queue(ReleaseAllInput{});
                Engine::NotifyFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                setMinimised(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                setMinimised(false);
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                QueueMouse(event.type == SDL_MOUSEBUTTONDOWN ? FingerInput::Kind::Down : FingerInput::Kind::Up,
                           event.button.windowID, event.button.x, event.button.y);
            else if (event.button.button == SDL_BUTTON_RIGHT)
                Queue(KeyInput{Key::MouseRight, event.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_MOUSEMOTION:
            // Sent with no button down as well; InputState then moves the pointer without making a
            // touch.
            QueueMouse(FingerInput::Kind::Move, event.motion.windowID, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            Queue(WheelInput{event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            fingers->Take(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Ctrl+V becomes typed text, and this press of V is not queued. The release still is,
            // and changes nothing unless V was already held.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL))
                Paste();
            else
                Queue(KeyInput{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT:
            Queue(TypedInput{event.text.text});
            break;
        case SDL_CONTROLLERDEVICEADDED:
            gamepads->Add(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            gamepads->Remove(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            gamepads->ReadStick(event.caxis.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Gamepads::Press(event.cbutton);
            break;
        default:
            break;
        }
    }
}
