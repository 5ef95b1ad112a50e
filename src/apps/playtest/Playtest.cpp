#include "apps/playtest/Playtest.h"

#include "apps/playtest/Condition.h"
#include "content/scenes/GameStart.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/WidgetQueries.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr double defaultWithin = 30;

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

void Print(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

// "2030-01-05 09:00"
DateTime ParseClock(const std::string& date, const std::string& time) {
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

void Playtest::Run(const std::vector<ScriptLine>& script, const GameStart& gameStart) {
    log.emplace();
    engine.emplace();
    StartGame(gameStart);

    for (const ScriptLine& line : script) {
        try {
            Execute(line);
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}\n  {}", line.number, line.text, failure.what()));
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}\n  {}", line.number, line.text, failure.what()));
        }
    }
    Step(); // Whatever the last line set off is logged by now.

    for (const std::string& text : expectedLogs)
        log->Contains(text);
    if (const std::vector<std::string> errors = log->UnexpectedErrors(); !errors.empty())
        throw PlaytestFailure("the game logged errors that no line asked for:\n  " + Join(errors, "\n  "));
}

void Playtest::Execute(const ScriptLine& line) {
    const std::vector<std::string>& words = line.words;
    const std::string& command = words[0];
    const size_t count = words.size();

    if (command == "seed" || command == "size") {
        if (hasStepped)
            Fail(command + " must come before the game's first step");
        if (command == "seed") {
            Require(count == 2, "seed N");
            SeedGameRandom(static_cast<uint64_t>(Number(words[1])));
        } else {
            Require(count == 3, "size WIDTH HEIGHT");
            auto& screen = Engine::Get<Screen>();
            screen.width = static_cast<int>(Number(words[1]));
            screen.height = static_cast<int>(Number(words[2]));
            Require(screen.width > 0 && screen.height > 0, "a size in whole pixels");
        }
    } else if (command == "clock") {
        Require(count == 3, "clock YYYY-MM-DD HH:MM");
        Calendar::Set(ParseClock(words[1], words[2]));
    } else if (command == "store") {
        Require(count == 4 && (words[2] == "int" || words[2] == "float" || words[2] == "text"),
                "store KEY int|float|text VALUE");
        auto& stored = Engine::Get<StoredSettings>();
        if (words[2] == "text")
            stored.Set(words[1], words[3]);
        else if (words[2] == "float")
            stored.Set(words[1], Number(words[3]));
        else if (const std::optional<int> number = ParseInt(words[3]))
            stored.Set(words[1], *number);
        else
            Fail("\"" + words[3] + "\" is not a whole number");
    } else if (command == "wait") {
        Require(count == 2, "wait SECONDS");
        StepFor(Number(words[1]));
    } else if (command == "expect") {
        const Condition condition = Condition::Parse(std::span(words).subspan(1));
        Step();
        std::string found;
        if (!condition.Holds(*log, found))
            Fail(found);
        if (condition.kind == Condition::Kind::Logged)
            expectedLogs.push_back(condition.subject);
    } else if (command == "until") {
        std::span<const std::string> rest = std::span(words).subspan(1);
        double within = defaultWithin;
        if (rest.size() >= 2 && rest[rest.size() - 2] == "within") {
            within = Number(rest.back());
            rest = rest.first(rest.size() - 2);
        }
        const Condition condition = Condition::Parse(rest);
        std::string found;
        const double end = Time::RealNow() + within;
        do
            Step();
        while (!condition.Holds(*log, found) && Time::RealNow() < end);
        if (!condition.Holds(*log, found))
            Fail(fmt::format("after {} s, {}", within, found));
        if (condition.kind == Condition::Kind::Logged)
            expectedLogs.push_back(condition.subject);
    } else if (command == "tap") {
        Require(count == 2, "tap NAME");
        Step();
        SceneObject& widget = Usable(words[1]);
        Press(*WidgetQueries::ReachablePoint(widget));
    } else if (command == "type") {
        Require(count == 3, "type NAME TEXT");
        Step();
        Press(*WidgetQueries::ReachablePoint(Usable(words[1])));
        Engine::Get<Input>().Queue(TypedInput{words[2]});
        StepFor(0.1);
    } else if (command == "drag") {
        Require(count == 4, "drag NAME DX DY, in pixels of the screen");
        Step();
        const Vec2 from = *WidgetQueries::ReachablePoint(Usable(words[1]));
        const Vec2 by{Number(words[2]), Number(words[3])};
        auto& input = Engine::Get<Input>();
        input.Queue(FingerInput{FingerInput::Kind::Down, from});
        Step();
        constexpr int moves = 10; // A drag takes a sixth of a second, a step for each move, as a quick finger's does.
        for (int i = 1; i <= moves; ++i) {
            input.Queue(FingerInput{FingerInput::Kind::Move, from + by * (static_cast<float>(i) / moves)});
            Step();
        }
        input.Queue(FingerInput{FingerInput::Kind::Up, from + by});
        while (!input.IsQueueEmpty())
            Step();
        Step();
    } else if (command == "key") {
        Require(count == 2, "key NAME, such as key Escape");
        const std::optional<Key> key = ParseEnum<Key>(words[1]);
        if (!key)
            Fail("\"" + words[1] + "\" names no key");
        Engine::Get<Input>().QueueKeyPress(*key);
        StepFor(0.1);
    } else if (command == "steer") {
        Require(count == 3, "steer X Y, each from -1 to 1");
        auto& input = Engine::Get<Input>();
        input.Queue(GamepadInput{true});
        input.Queue(StickInput{{std::clamp(Number(words[1]), -1.0f, 1.0f), std::clamp(Number(words[2]), -1.0f, 1.0f)}});
        Step();
    } else if (command == "doubletap") {
        Require(count == 1, "doubletap alone");
        const Vec2 middle = Engine::Get<Screen>().Size() * 0.5f;
        Press(middle);
        Press(middle);
    } else if (command == "print") {
        Require(count >= 2, "print stored KEY, print text NAME or print widgets");
        Step();
        if (words[1] == "widgets" && count == 2) {
            for (const std::string& widget : WidgetQueries::Describe())
                Print(widget);
        } else if (words[1] == "stored" && count == 3) {
            Print(words[2] + "=" + StoredText(words[2]).value_or(""));
        } else if (words[1] == "text" && count == 3) {
            SceneObject* widget = WidgetQueries::FindVisible(words[2]);
            if (!widget)
                Fail("nothing visible is called \"" + words[2] + "\"");
            Print(words[2] + "=" + WidgetQueries::TextOf(*widget));
        } else {
            Fail("print stored KEY, print text NAME or print widgets");
        }
    } else if (command == "shot") {
        Require(count == 2 && words[1].ends_with(".png"), "shot FILE.png");
        Step();
        Engine::Get<Renderer>().SavePng(words[1]);
    } else {
        Fail("\"" + command + "\" is no command");
    }
}

void Playtest::Step() {
    hasStepped = true;
    if (options.isRealtime)
        std::this_thread::sleep_for(std::chrono::duration<double>(Time::RealDelta()));
    engine->Step();
    if (Engine::IsQuitting())
        Fail("the game quit");
}

void Playtest::StepFor(double seconds) {
    const double end = Time::RealNow() + seconds;
    do
        Step();
    while (!Time::HasReached(Time::RealNow(), end));
}

SceneObject& Playtest::Usable(const std::string& name) {
    SceneObject* widget = WidgetQueries::FindShown(name);
    if (!widget)
        Fail("nothing visible is called \"" + name + "\"");
    WidgetQueries::ScrollIntoView(*widget);
    Step();
    if (!WidgetQueries::ReachablePoint(*widget))
        Fail("\"" + name + "\" is covered by something else");
    if (!WidgetQueries::IsUsable(*widget))
        Fail("\"" + name + "\" is disabled");
    return *widget;
}

void Playtest::Press(Vec2 at) {
    auto& input = Engine::Get<Input>();
    input.QueueTap(at);
    while (!input.IsQueueEmpty())
        Step();
    Step();
}
