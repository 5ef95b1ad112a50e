/*
 * Runs one script against the game and turns the outcome into an exit code: 0 when every line
 * held, 1 when the playtest failed, 2 when something else went wrong, such as an unreadable script
 * or a bad setting. Option parsing may end the program earlier with a code of its own.
 */
#include "apps/playtest/Playtest.h"
#include "content/scenes/GameStart.h"
#include "platform/base/CommandLine.h"
#include "platform/base/TempFolder.h"
#include "platform/widgets/WidgetQueries.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadScript(const std::string& name) {
    std::stringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(name);
    if (!file)
        throw std::runtime_error(name + " cannot be read");
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argumentCount, char** arguments) {
    std::string dataFolder, scriptName;
    std::vector<std::string> settings;
    bool isRealtime = false;
    CommandLine options("Plays the real game by a script, with no window, and says whether every line held.");
    options.Option("--data", dataFolder, "The data folder to play in (default: a fresh temporary one)");
    options.Option("--set", settings, "KEY=VALUE: a setting, over data/settings.json and the data folder's");
    options.Flag("--realtime", isRealtime, "Step at the pace of a real game rather than as fast as possible");
    options.Positional("SCRIPT", scriptName, "The script, or - for standard input");
    if (const std::optional<int> exitCode = options.Parse(argumentCount, arguments))
        return *exitCode;

    // Declared outside the try block so that the folder outlives the playtest that plays in it. It
    // stays empty when --data names a folder.
    std::optional<TempFolder> temporary;
    try {
        GameStart start;
        if (dataFolder.empty())
            start.dataFolder = temporary.emplace().Path();
        else
            start.dataFolder = dataFolder;
        for (const std::string& setting : settings)
            start.settings.push_back(ParseSetting(setting));

        Playtest playtest({.isRealtime = isRealtime});
        // The inner try sits inside the playtest's lifetime, so the game still stands when the
        // handler lists its visible widgets.
        try {
            // The script is read and parsed before Run is entered, so a bad one fails before the
            // game starts.
            playtest.Run(ScriptLine::ParseScript(ReadScript(scriptName)), start);
            return 0;
        } catch (const PlaytestFailure& failure) {
            std::fprintf(stderr, "%s: %s\n", scriptName.c_str(), failure.what());
            std::fprintf(stderr, "Visible:\n");
            for (const std::string& widget : WidgetQueries::Describe())
                std::fprintf(stderr, "  %s\n", widget.c_str());
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mordax-playtest: %s\n", failure.what());
        return 2;
    }
}
