/*
 * Wraps one SQLite connection. Run takes a statement from the cache that Prepared fills, binds the
 * parameters, steps it to its end and copies the rows out, so that nothing it returns points into
 * SQLite. Transaction puts several runs into one commit. The result codes of opening, preparing,
 * binding and stepping go through Check, which throws on failure and marks the errors that mean a
 * damaged file; OpenOrReplace goes by that mark when it chooses between passing an error on and
 * starting with a fresh file.
 */
#include "platform/storage/Database.h"

#include "platform/base/Log.h"

#include <sqlite3.h>

namespace {

int Bind(sqlite3_stmt& statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(&statement, index, *integer);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(&statement, index, *number);
    // SQLITE_STATIC has SQLite keep the pointer without copying, so the string must stay unchanged
    // until the bindings are cleared. Run clears them before it returns, while the caller's
    // parameters still exist.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(&statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(&statement, index);
}

Database::Value Column(sqlite3_stmt& statement, int index) {
    switch (sqlite3_column_type(&statement, index)) {
    case SQLITE_INTEGER:
        return static_cast<int64_t>(sqlite3_column_int64(&statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(&statement, index);
    case SQLITE_TEXT: {
        // The text is fetched before its length, since fetching may convert the value. Passing the
        // length keeps text with zero bytes inside whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(&statement, index));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(&statement, index)));
    }
    // NULL comes back as monostate, and so does a blob.
    default:
        return {};
    }
}

// Takes the write-ahead log along, so that what was set aside can still be repaired.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    // With a.db.damaged and a.db.damaged-2 present, a.db is set aside as a.db.damaged-3.
    std::string aside = file.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside); ++copy)
        aside = fmt::format("{}.damaged-{}", file.string(), copy);
    // The main file goes last, so a rename that fails on one of its companions leaves it in place.
    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, aside + suffix);
    return aside;
}

} // namespace

// Members go in reverse order of declaration, so the cached statements are finalized before the
// connection is closed.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before Check lets
    // the message be read from it and closes it when the constructor throws.
    connection.reset(opened);
    Check(result);
    // Holding the file alone needs no shared-memory file, so that it can be opened and read on a full disk.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("PRAGMA journal_mode = WAL");
    // In write-ahead mode this syncs at checkpoints rather than at each commit: a power cut may
    // undo the latest commits but leaves the file consistent.
    Run("PRAGMA synchronous = NORMAL");
}

std::unique_ptr<Database> Database::OpenOrReplace(const std::filesystem::path& file,
                                                  const std::function<void(Database&)>& prepare) {
    // The database is local to this lambda, so a throwing `prepare` closes the connection before
    // the handler below renames the file.
    const auto open = [&] {
        auto database = std::make_unique<Database>(file);
        prepare(*database);
        return database;
    };
    try {
        return open();
    } catch (const DatabaseError& error) {
        if (!error.isDamage)
            throw;
        LogWarning("{} is damaged ({}); it was set aside as {}", file.string(), error.what(), SetAside(file).string());
    }
    // The second attempt stands outside the try, so its errors reach the caller, damage included.
    return open();
}

std::vector<Database::Row> Database::Run(const char* sql, const Row& parameters) {
    sqlite3_stmt& statement = Prepared(sql);
    const auto rewind = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    // Runs on a throw as well, since the statement stays in the cache: without the reset it could
    // not be bound again and might hold its lock on the database.
    const std::unique_ptr<sqlite3_stmt, decltype(rewind)> rewindAtEnd(&statement);

    // SQLite counts parameters from 1, but result columns from 0.
    for (size_t i = 0; i < parameters.size(); ++i)
        Check(Bind(statement, static_cast<int>(i) + 1, parameters[i]));

    std::vector<Row> rows;
    for (int result = sqlite3_step(&statement); result != SQLITE_DONE; result = sqlite3_step(&statement)) {
        Check(result);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(&statement); ++column)
            row.push_back(Column(statement, column));
    }
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // Stands outside the try: when BEGIN fails, as it does within another transaction, this call
    // has nothing to roll back.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Fails harmlessly where SQLite has rolled back by itself.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Each distinct text stays prepared for the life of the connection, so varying values belong in
// the parameters and not in the text.
sqlite3_stmt& Database::Prepared(const char* sql) {
    if (const auto known = statements.find(std::string_view(sql)); known != statements.end())
        return *known->second;
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    statements[sql].reset(statement);
    return *statement;
}

// sqlite3_errmsg describes the latest call on the connection, so Check must follow the call it
// judges directly. SQLITE_DONE would count as a failure here; Run ends its loop before passing it.
void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW)
        throw DatabaseError(sqlite3_errmsg(connection.get()), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}
