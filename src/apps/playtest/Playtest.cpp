/*
 * Plays a script against the real game, one line after another, and throws PlaytestFailure at the
 * first line that does not hold. Run starts the game and hands each line to Execute, which finds
 * the command in a table, checks the number of words and calls its method. Those methods queue
 * input or change state, and time moves on through Step, which also drives the autopilot.
 * Conditions that waited for a log text are remembered, so that the closing check for logged
 * errors can take them into account.
 */
#include "apps/playtest/Playtest.h"

#include "apps/playtest/Condition.h"
#include "apps/playtest/Monkey.h"
#include "content/scenes/GameStart.h"
#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessMemory.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/LocalAds.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/WidgetQueries.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// Seconds that `until` waits when the script gives no `within`.
constexpr double defaultWithin = 30;
// Longer than a run or a match, which may offer nothing to press (the stick is the gamepad's) until they end by
// themselves, and than any loading or end sequence.
constexpr double monkeyPatience = 300;

[[noreturn]] void Fail(const std::string& why) {
    throw PlaytestFailure(why);
}

void Require(bool holds, const std::string& usage) {
    if (!holds)
        Fail("expected " + usage);
}

float Number(const std::string& word) {
    const std::optional<float> number = ParseFloat(word);
    if (!number)
        Fail("\"" + word + "\" is not a number");
    return *number;
}

// Seeds and sizes are read as whole numbers: through a float, a large seed would lose its low digits.
int64_t WholeNumber(const std::string& word) {
    const std::optional<int64_t> number = ParseInt64(word);
    if (!number)
        Fail("\"" + word + "\" is not a whole number");
    return *number;
}

void PrintLine(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

// "2030-01-05 09:00"
DateTime ParseClock(const std::string& date, const std::string& time) {
    // Pieces that are not numbers are dropped, so the count gives them away: "2030-xx-05 09:00"
    // leaves four parts instead of five. Whether a month or an hour is in range is not checked
    // here.
    const std::vector<std::string> day = Split(date, '-'), hour = Split(time, ':');
    std::vector<int> parts;
    for (const std::vector<std::string>* pieces : {&day, &hour})
        for (const std::string& piece : *pieces)
            if (const std::optional<int> number = ParseInt(piece))
                parts.push_back(*number);
    if (day.size() != 3 || hour.size() != 2 || parts.size() != 5)
        Fail("a date and time such as 2030-01-05 09:00");
    return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4]);
}

} // namespace

// The log is set up before the engine and the game, so it is already there while they start. The
// game has started but not yet stepped when the first line runs, which is what `seed` and `size`
// rely on.
void Playtest::Run(const std::vector<ScriptLine>& script, const GameStart& gameStart) {
    log.emplace();
    engine.emplace();
    StartGame(gameStart);

    for (const ScriptLine& line : script) {
        try {
            Execute(line);
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}\n  {}", line.number, line.text, failure.what()));
        }
    }
    Step(); // Whatever the last line set off is logged by now.

    // The answers are not used. Each text that a line waited for is put to the log once more,
    // after the last step, before the log is asked which errors were unexpected.
    for (const std::string& text : expectedLogs)
        log->Contains(text);
    if (const std::vector<std::string> errors = log->UnexpectedErrors(); !errors.empty())
        throw PlaytestFailure("the game logged errors that no line asked for:\n  " + Join(errors, "\n  "));
}

// Each command with the words that may follow it, and how it is written.
struct Playtest::Command {
    std::string_view name;
    // Counts of the words after the command's name, both ends included.
    size_t fewest, most;
    std::string_view usage;
    void (Playtest::*run)(Words arguments);
};

const std::vector<Playtest::Command>& Playtest::Commands() {
    // Stands for no practical limit: conditions check their own word count in Condition::Parse.
    constexpr size_t many = 64;
    static const std::vector<Command> commands{
        {"seed", 1, 1, "seed N", &Playtest::Seed},
        {"size", 2, 2, "size WIDTH HEIGHT", &Playtest::Size},
        {"clock", 2, 2, "clock YYYY-MM-DD HH:MM", &Playtest::Clock},
        {"store", 3, 3, "store KEY int|float|text VALUE", &Playtest::Store},
        {"wait", 1, 1, "wait SECONDS", &Playtest::Wait},
        {"expect", 1, many, "expect CONDITION", &Playtest::Expect},
        {"until", 1, many, "until CONDITION [within SECONDS]", &Playtest::Until},
        {"tap", 1, 1, "tap NAME", &Playtest::Tap},
        {"type", 2, 2, "type NAME TEXT", &Playtest::Type},
        {"drag", 3, 3, "drag NAME DX DY, in pixels of the screen", &Playtest::Drag},
        {"key", 1, 1, "key NAME, such as key Escape", &Playtest::PressKey},
        {"steer", 2, 2, "steer X Y, each from -1 to 1", &Playtest::Steer},
        {"doubletap", 0, 0, "doubletap alone", &Playtest::DoubleTap},
        {"autopilot", 1, 1, "autopilot on|off", &Playtest::SetAutopilot},
        {"monkey", 1, many, "monkey SECONDS [until CONDITION]", &Playtest::RunMonkey},
        {"ads", 2, 2, "ads next fail|unavailable", &Playtest::NextAd},
        {"print", 1, 2, "print stored KEY, print text NAME, print widgets or print memory", &Playtest::Print},
        {"shot", 1, 1, "shot FILE.png", &Playtest::Shot},
    };
    return commands;
}

// A line must have at least one word, since the first is taken as the command without a check.
void Playtest::Execute(const ScriptLine& line) {
    const Words arguments = std::span(line.words).subspan(1);
    for (const Command& command : Commands())
        if (command.name == line.words[0]) {
            // The methods index their arguments without looking at the size, so `fewest` must
            // cover every word that a method reads unasked.
            Require(arguments.size() >= command.fewest && arguments.size() <= command.most, std::string(command.usage));
            (this->*command.run)(arguments);
            return;
        }
    Fail("\"" + line.words[0] + "\" is no command");
}

void Playtest::Seed(Words arguments) {
    RequireNotStepped("seed");
    // Kept as well as handed to the game, because RunMonkey derives its own seed from it. A
    // negative number wraps around to a large unsigned one.
    seed = static_cast<uint64_t>(WholeNumber(arguments[0]));
    SeedGameRandom(seed);
}

void Playtest::Size(Words arguments) {
    RequireNotStepped("size");
    constexpr int64_t largest = 16384;
    const int64_t width = WholeNumber(arguments[0]), height = WholeNumber(arguments[1]);
    // Checked while still 64 bits wide: 4294968576 would otherwise shrink to 1280 in the casts
    // below and pass for a real width.
    Require(width > 0 && width <= largest && height > 0 && height <= largest, "a size in whole pixels");
    auto& screen = Engine::Get<Screen>();
    screen.width = static_cast<int>(width);
    screen.height = static_cast<int>(height);
}

void Playtest::Clock(Words arguments) {
    Calendar::Set(ParseClock(arguments[0], arguments[1]));
}

// The kind decides which type is stored, so it should be the one that the game keeps under that
// key.
void Playtest::Store(Words arguments) {
    const std::string &key = arguments[0], &kind = arguments[1], &value = arguments[2];
    auto& stored = Engine::Get<StoredSettings>();
    if (kind == "text") {
        stored.Set(key, value);
    } else if (kind == "float") {
        stored.Set(key, Number(value));
    } else if (kind == "int") {
        const std::optional<int> number = ParseInt(value);
        Require(number.has_value(), "a whole number, not \"" + value + "\"");
        stored.Set(key, *number);
    } else {
        Fail("expected int, float or text, not \"" + kind + "\"");
    }
}

void Playtest::Wait(Words arguments) {
    StepFor(Number(arguments[0]));
}

void Playtest::Expect(Words arguments) {
    // Parsed before the step, so a badly written condition fails without moving the game.
    const Condition condition = Condition::Parse(arguments);
    Step();
    Check(condition);
}

void Playtest::Until(Words arguments) {
    double within = defaultWithin;
    // `until visible Play within 5` has five arguments; the last two are cut off and "visible
    // Play" is left to parse. Three is the least that leaves a word for the condition.
    if (arguments.size() >= 3 && arguments[arguments.size() - 2] == "within") {
        within = Number(arguments.back());
        arguments = arguments.first(arguments.size() - 2);
    }
    const Condition condition = Condition::Parse(arguments);
    std::string found;
    const double end = Time::RealNow() + within;
    // Steps before it asks, so even `within 0` gives the game one step.
    do
        Step();
    while (!condition.Holds(*log, found) && Time::RealNow() < end);
    // Asked again because the loop may have ended on time or on success. No step lies between, so
    // the game is as the loop left it.
    if (!condition.Holds(*log, found))
        Fail(fmt::format("after {} s, {}", within, found));
    // Known to hold by now; it goes through Check so that a `logged` text is remembered.
    Check(condition);
}

void Playtest::Check(const Condition& condition) {
    std::string found;
    if (!condition.Holds(*log, found))
        Fail(found);
    // An error that a line waited for is part of the script, so Run must know its text at the end.
    if (condition.kind == Condition::Kind::Logged)
        expectedLogs.push_back(condition.subject);
}

void Playtest::Tap(Words arguments) {
    Step();
    // The point is worked out after Usable has scrolled and stepped, as the widget may have moved
    // by then.
    Press(PressPoint(Usable(arguments[0])));
}

void Playtest::Type(Words arguments) {
    // The tap comes first so that the field is chosen before the text arrives.
    Tap(arguments.first(1));
    Engine::Get<Input>().Queue(TypedInput{arguments[1]});
    StepFor(0.1);
}

void Playtest::Drag(Words arguments) {
    Step();
    const Vec2 from = PressPoint(Usable(arguments[0]));
    DragFrom(from, {Number(arguments[1]), Number(arguments[2])});
}

// The finger goes down in a step of its own, then moves once a step, and is lifted where the last
// move ended.
void Playtest::DragFrom(Vec2 from, Vec2 by) {
    auto& input = Engine::Get<Input>();
    input.Queue(FingerInput{FingerInput::Kind::Down, from});
    Step();
    constexpr int moves = 10; // A drag takes a sixth of a second, a step for each move, as a quick finger's does.
    for (int i = 1; i <= moves; ++i) {
        // For a drag of 300 pixels the moves land at 30, 60 and so on up to 300. Without the cast,
        // whole-number division would give 0 for every move but the last.
        input.Queue(FingerInput{FingerInput::Kind::Move, from + by * (static_cast<float>(i) / moves)});
        Step();
    }
    input.Queue(FingerInput{FingerInput::Kind::Up, from + by});
    StepUntilInputIsIn();
}

void Playtest::PressKey(Words arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments[0]);
    Require(key.has_value(), "a key, not \"" + arguments[0] + "\"");
    Engine::Get<Input>().QueueKeyPress(*key);
    StepFor(0.1);
}

void Playtest::Steer(Words arguments) {
    auto& input = Engine::Get<Input>();
    // The gamepad is announced before its stick moves. No centred stick is queued afterwards, so a
    // script lets go with `steer 0 0`.
    input.Queue(GamepadInput{true});
    input.Queue(
        StickInput{{std::clamp(Number(arguments[0]), -1.0f, 1.0f), std::clamp(Number(arguments[1]), -1.0f, 1.0f)}});
    Step();
}

void Playtest::NextAd(Words arguments) {
    const std::string& meets = arguments[1];
    Require(arguments[0] == "next" && (meets == "fail" || meets == "unavailable"), "ads next fail|unavailable");
    auto* ads = dynamic_cast<LocalAds*>(Engine::Find<AdService>());
    // Null both when there is no ad service and when it is of another type, as neither has a
    // `next` to set.
    if (!ads)
        Fail("the game has no ads of its own to steer");
    ads->next = meets == "fail" ? LocalAds::NextShowing::Fails : LocalAds::NextShowing::Unavailable;
}

void Playtest::SetAutopilot(Words arguments) {
    Require(arguments[0] == "on" || arguments[0] == "off", "autopilot on|off");
    if (arguments[0] == "on") {
        // A second `on` keeps the autopilot that is already driving, and `off` without one does
        // nothing.
        if (!autopilot)
            autopilot.emplace();
    } else if (autopilot) {
        // Released while it still exists, before the object goes.
        autopilot->Release();
        autopilot.reset();
    }
}

void Playtest::RunMonkey(Words arguments) {
    const double seconds = Number(arguments[0]);
    Require(seconds >= 0, "a number of seconds that is not negative");
    // Then on until that holds, so that a script can go on from a known place whatever the monkey left open.
    std::optional<Condition> until;
    if (arguments.size() > 1) {
        Require(arguments[1] == "until" && arguments.size() > 2, "monkey SECONDS [until CONDITION]");
        until = Condition::Parse(arguments.subspan(2));
    }
    // The seconds are a minimum: `monkey 60 until scene Menu` plays for 60 s and then on until
    // Menu is loaded. The end is fixed here, when the lambda is made, not at each call.
    const auto isDone = [&, end = Time::RealNow() + seconds] {
        std::string found;
        return Time::HasReached(Time::RealNow(), end) && (!until || until->Holds(*log, found));
    };
    // Its own source, so that the moves follow the script's seed and the game draws what it would have drawn.
    Monkey monkey(seed ^ 0x6d6f6e6b6579ull);
    // In a run or a match it also steers, as the monkey's taps alone would leave the shark idle.
    const bool startedAutopilot = !autopilot;
    // Remembered so that an autopilot which the script switched on itself is still driving after
    // the monkey is done.
    if (startedAutopilot)
        autopilot.emplace();
    // Shared with the handler, so the text lives as long as either needs it. The handler just
    // notes the link; the failure is raised from the loop below, outside the game's own call.
    const auto linkOpened = std::make_shared<std::string>();
    const Subscription watchingLinks =
        Engine::Get<Device>().linkOpened.Add([linkOpened](const std::string& url) { *linkOpened = url; });
    // Cancels the subscription on every way out, including the exceptions that Fail and Step
    // throw.
    struct Unwatch {
        const Subscription& watching;
        ~Unwatch() { watching.Cancel(); }
    } unwatch{watchingLinks};

    // When the monkey last tapped or dragged something, or the scene last changed. The patience is
    // counted from here.
    double lastWayOn = Time::RealNow();
    std::string scene = Scenes::ActiveName();
    while (!isDone()) {
        // Waits out one pause, drawn once. With an `until` the wait ends as soon as that holds,
        // since a later step might undo it.
        for (const double moveAt = Time::RealNow() + monkey.Pause();
             !Time::HasReached(Time::RealNow(), moveAt) && !(until && isDone());) {
            Step();
            if (!linkOpened->empty())
                Fail("the monkey opened the link " + *linkOpened);
            // A scene that moves on by itself is a way on too.
            if (Scenes::ActiveName() != scene) {
                scene = Scenes::ActiveName();
                lastWayOn = Time::RealNow();
            }
            CheckWhileMonkeying(lastWayOn, monkeyPatience);
        }
        // Leaves before another move could take the game away from the place that was waited for.
        if (until && isDone())
            break;
        // With no move to make, the loop goes into another pause and `lastWayOn` stays as it was,
        // so the patience keeps running.
        const std::optional<Monkey::Move> move = monkey.Next();
        if (!move)
            continue;
        // Back does not renew `lastWayOn`: it can be drawn with nothing usable on screen, and
        // would otherwise hide that the game is stuck.
        if (move->kind == Monkey::Move::Kind::Back) {
            Engine::Get<Input>().QueueKeyPress(Key::Escape);
            Step();
            continue;
        }
        lastWayOn = Time::RealNow();
        // Logged before the move is made, so the log names the widget even if the move brings the
        // game down.
        LogInfo("The monkey {} {}", move->kind == Monkey::Move::Kind::Tap ? "taps" : "drags", move->widget);
        if (move->kind == Monkey::Move::Kind::Tap)
            Press(move->at);
        else
            DragFrom(move->at, move->by);
    }
    if (startedAutopilot && autopilot) {
        autopilot->Release();
        autopilot.reset();
    }
}

// Called after each step of a pause. The progress may not exist yet, and then the coins are not
// looked at.
void Playtest::CheckWhileMonkeying(double lastWayOn, double patience) {
    if (const Progress* progress = Service::GetProgress(); progress && progress->Coins.Value() < 0)
        Fail(fmt::format("the coins went down to {}", progress->Coins.Value()));
    if (Time::RealNow() - lastWayOn > patience)
        Fail(fmt::format("for {} s in {} there was nothing to use, and the scene did not move on", patience,
                         Scenes::ActiveName()));
}

// The two presses follow each other as closely as Press allows: the first is taken in, with one
// step more, before the second is queued.
void Playtest::DoubleTap(Words) {
    const Vec2 middle = Engine::Get<Screen>().Size() * 0.5f;
    Press(middle);
    Press(middle);
}

void Playtest::Print(Words arguments) {
    Step();
    const std::string& what = arguments[0];
    if (what == "widgets" && arguments.size() == 1) {
        for (const std::string& widget : WidgetQueries::Describe())
            PrintLine(widget);
    } else if (what == "stored" && arguments.size() == 2) {
        // A key that is not stored prints as "KEY=" with nothing after it.
        PrintLine(arguments[1] + "=" + StoredText(arguments[1]).value_or(""));
    } else if (what == "text" && arguments.size() == 2) {
        SceneObject* widget = WidgetQueries::FindVisible(arguments[1]);
        Require(widget != nullptr, "something visible called \"" + arguments[1] + "\"");
        PrintLine(arguments[1] + "=" + WidgetQueries::TextOf(*widget));
    } else if (what == "memory" && arguments.size() == 1) {
        const std::optional<double> resident = ResidentMemoryMiB();
        Require(resident.has_value(), "a system that tells how much memory a process holds");
        PrintLine(fmt::format("memory={:.1f}", *resident));
    } else {
        Fail("expected print stored KEY, print text NAME, print widgets or print memory");
    }
}

void Playtest::Shot(Words arguments) {
    Require(arguments[0].ends_with(".png"), "a file name that ends in .png");
    // Lets the last line's effects reach the scene before the picture is taken.
    Step();
    Engine::Get<Renderer>().SavePng(arguments[0]);
}

void Playtest::RequireNotStepped(std::string_view command) const {
    if (hasStepped)
        Fail(std::string(command) + " must come before the game's first step");
}

// The other methods advance the game through here, so the pacing, the autopilot and the check for
// quitting hold for each step. The autopilot acts before the engine does. A game that quits fails
// the script, even on its last line.
void Playtest::Step() {
    hasStepped = true;
    if (options.isRealtime)
        std::this_thread::sleep_for(std::chrono::duration<double>(Time::RealDelta()));
    if (autopilot)
        autopilot->Drive();
    engine->Step();
    if (Engine::IsQuitting())
        Fail("the game quit");
}

// Takes at least one step, even for zero seconds.
void Playtest::StepFor(double seconds) {
    const double end = Time::RealNow() + seconds;
    do
        Step();
    while (!Time::HasReached(Time::RealNow(), end));
}

// Finds the widget, scrolls it into view, and makes sure that a press would reach it and be
// answered. The reference is good until the next step, which may end the widget, so callers take
// its point at once.
SceneObject& Playtest::Usable(const std::string& name) {
    const Handle<SceneObject> widget = WidgetQueries::FindShown(name); // Held across a step, which may end it.
    if (!widget)
        Fail("nothing visible is called \"" + name + "\"");
    WidgetQueries::ScrollIntoView(*widget);
    // The scrolling needs a step to take effect before the widget's place is judged.
    Step();
    if (!widget)
        Fail("\"" + name + "\" ended before it could be pressed");
    // Asked before whether it is enabled, so a widget that is both covered and disabled is
    // reported as covered.
    if (!WidgetQueries::ReachablePoint(*widget))
        Fail("\"" + name + "\" is covered by something else");
    if (!WidgetQueries::IsUsable(*widget))
        Fail("\"" + name + "\" is disabled");
    return *widget;
}

Vec2 Playtest::PressPoint(const SceneObject& widget) {
    const std::optional<Vec2> point = WidgetQueries::ReachablePoint(widget);
    Require(point.has_value(), "\"" + widget.name + "\" to be where a press can reach it");
    return *point;
}

void Playtest::Press(Vec2 at) {
    Engine::Get<Input>().QueueTap(at);
    StepUntilInputIsIn();
}

// One step may not empty the queue, so it steps until nothing is left, and once more for the game
// to act on the last of it.
void Playtest::StepUntilInputIsIn() {
    while (!Engine::Get<Input>().IsQueueEmpty())
        Step();
    Step();
}
