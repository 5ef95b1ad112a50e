/*
 * Starts the game as a child process and reads its standard output through a pipe, to time when
 * given lines appear and to measure the processor time used. The moment noted just before the
 * start is the zero point for AwaitLine's deadline and result alike. Output not yet looked at is
 * kept between calls, so lines must be awaited in the order in which the game prints them.
 */
#include "apps/bench/GameLaunch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::filesystem::path GameProgram() {
    // Looks beside the running program, whatever the working folder is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mordax";
}

} // namespace

GameLaunch::GameLaunch(const std::filesystem::path& dataFolder, const std::vector<std::string>& flags) {
    const char* desktop = std::getenv("DISPLAY");
    if (!desktop || !*desktop)
        throw std::runtime_error("the game's window needs a desktop (DISPLAY is not set)");
    std::vector<std::string> words{GameProgram().string(), "--data", dataFolder.string()};
    words.insert(words.end(), flags.begin(), flags.end());
    // These point into the strings of `words`, which must not change until the game is started.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The bench's own windowless drawing asks for the offscreen driver, which has no windows to give.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::string_view(*variable).rfind("SDL_VIDEODRIVER=", 0) != 0)
            variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe for the game's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    started = std::chrono::steady_clock::now();
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end left open, the pipe would never report its end after the
    // game exits.
    close(pipeEnds[1]);
    output = pipeEnds[0];
    if (failure != 0) {
        // The destructor does not run when the constructor throws, so the pipe is closed here.
        close(output);
        child = -1;
        throw std::runtime_error("could not start " + words[0]);
    }
}

GameLaunch::~GameLaunch() {
    if (child > 0) {
        kill(child, SIGTERM); // The game quits as if its window were closed.
        int status = 0;
        // Waits up to 50 times 0.1 s, so five seconds. Once the child is reaped here, the next
        // waitpid returns -1 instead of 0, and no SIGKILL is sent to a process number that may
        // have passed to another.
        for (int tries = 0; tries < 50 && waitpid(child, &status, WNOHANG) == 0; ++tries)
            usleep(100'000);
        if (waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    if (output >= 0)
        close(output);
}

double GameLaunch::AwaitLine(const std::string& line, std::chrono::seconds patience) {
    // Counted from the launch: with a patience of 30 s, a call made 20 s in waits 10 s at most.
    const auto end = started + patience;
    while (true) {
        for (size_t newline; (newline = pending.find('\n')) != std::string::npos;) {
            // The whole line must match, and lines that do not are dropped for good.
            const bool found = pending.compare(0, newline, line) == 0;
            pending.erase(0, newline + 1);
            if (found)
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("the game did not say \"" + line + "\" in time");
        pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            throw std::runtime_error("could not read the game's output");
        char buffer[4096];
        // Reads only when poll reports something, as read could block past the deadline; after an
        // interrupted poll the count is 0 and the loop goes round again.
        const ssize_t count = (waiting.revents & (POLLIN | POLLHUP)) ? read(output, buffer, sizeof buffer) : 0;
        // A hang-up can be reported while output is still in the pipe, so only an empty read means
        // the end.
        if (count == 0 && (waiting.revents & POLLHUP))
            throw std::runtime_error("the game ended before it said \"" + line + "\"");
        if (count > 0)
            pending.append(buffer, static_cast<size_t>(count));
    }
}

double GameLaunch::ProcessorSeconds() const {
    // /proc/PID/stat: the name in brackets may hold spaces, so the fields count from its closing bracket; user and
    // system time are the 14th and 15th fields, in clock ticks.
    std::ifstream file("/proc/" + std::to_string(child) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skipped;
    // Skips fields 3 to 13, which leaves the stream at the 14th.
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    // At 100 ticks a second, 250 user and 50 system ticks give 3 s.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
