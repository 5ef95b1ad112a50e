#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    bool isDamage; // The file is not a sound database, as opposed to a full disk or a mistake of ours.
};

// One SQLite file in write-ahead mode, for one thread at a time. Every failure throws DatabaseError.
class Database {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    // Opens the file and runs `prepare` on it. If that finds it damaged, the file is set aside under another name,
    // with a warning, and an empty one takes its place.
    static std::unique_ptr<Database> OpenOrReplace(const std::filesystem::path& file,
                                                   const std::function<void(Database&)>& prepare);

    // Runs one statement. Taking only literal text keeps outside input in the `?` parameters.
    std::vector<Row> Run(const char* sql, const Row& parameters = {});

    // All of `work` or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt& Prepared(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Close> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements;
};
