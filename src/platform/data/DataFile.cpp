/*
 * Reads a whole file into memory, parses it and lends the result to a callback.
 */
#include "platform/data/DataFile.h"

#include <fstream>
#include <sstream>

void ReadJsonFile(const std::filesystem::path& file, const std::function<void(const JsonPlace&)>& read) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw DataError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();

    try {
        const Json document = Json::Parse(text.str());
        // Called inside the try, so a JsonError from `read` gains the file's name just as one from
        // parsing does. `document` ends with this block, so `read` must not keep references into
        // it.
        read(JsonPlace(document, true));
    } catch (const JsonError& error) {
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}
