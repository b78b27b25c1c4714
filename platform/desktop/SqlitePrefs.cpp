/*
 * Loads the whole table into a map when the store opens, answers reads from that map and writes
 * back only the keys that changed. Setters and deletions alter the map and note the key; Save then
 * compares each noted key with the map, where a missing entry means that its row is to be deleted.
 * Errors from SQLite travel as DatabaseError, whose code decides whether the constructor sets the
 * file aside and starts again or gives up.
 */
#include "platform/desktop/SqlitePrefs.h"

#include <utility>

#include <sqlite3.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/StartupError.h"

namespace platform::desktop {
namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kWaitForReadersMs = 250;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The plain error code is what a table of another shape gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// Row and done are how a step reports success. The message belongs to the connection's latest
// call, so this has to follow the failing call directly.
void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code, sqlite3_errmsg(database));
    }
}

// Owns one prepared statement, so a temporary is finalized at the end of its line. When preparing
// fails the destructor does not run, but SQLite then leaves the pointer null and nothing leaks.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// The values must outlive the step.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        // SQLite counts parameters from 1, and the fold runs left to right: Bind(key, value) puts
        // key at 1 and value at 2.
        int position = 0;
        (BindAt(++position, values), ...);
        return *this;
    }

    /// Whether there is another row.
    bool Step() {
        const int code = sqlite3_step(_statement);
        Check(_database, code);
        return code == SQLITE_ROW;
    }

    bool IsInt(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_INTEGER; }
    int Int(int column) const { return sqlite3_column_int(_statement, column); }
    std::string Text(int column) const {
        // The text is fetched before its length, because a conversion to UTF-8 can change the byte
        // count.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

private:
    void BindAt(int position, int value) { Check(_database, sqlite3_bind_int(_statement, position, value)); }
    void BindAt(int position, const std::string& text) {
        // The null destructor tells SQLite to use the text in place without a copy.
        Check(_database, sqlite3_bind_text64(_statement, position, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

/// Renames the file to a name that no earlier damaged file has.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    // For a file named prefs the names tried are prefs.damaged, prefs.damaged-2, prefs.damaged-3
    // and so on.
    for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside);
    return aside;
}

}  // namespace

void SqlitePrefs::Closer::operator()(sqlite3* database) const {
    // SQLite refuses to close a connection that still has unfinalized statements, so each
    // Statement must be gone by now.
    sqlite3_close(database);
}

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file) {
    try {
        try {
            Open(file);
        } catch (const DatabaseError& error) {
            if (!error.MeansDamage()) throw;
            // The connection is closed before the file is renamed, and rows read before the damage
            // showed are dropped, so the second attempt starts empty.
            _database.reset();
            _values.clear();
            // The rename happens while the arguments of this call are evaluated; without the call
            // the damaged file would stay in place and be opened again.
            Log::Error("The preference store is damaged ({}); it is kept as {}", error.what(),
                       SetAside(file).filename().string());
            Open(file);
        }
    } catch (const std::runtime_error& error) {
        // A failed rename or a failed second attempt arrives here too, since filesystem errors are
        // also runtime errors.
        throw StartupError(fmt::format("The preference store {} cannot be used: {}.", file.string(), error.what()));
    }
}

// NOLINTNEXTLINE(bugprone-exception-escape): `Save` catches the database's errors, and no value is ever empty
SqlitePrefs::~SqlitePrefs() {
    // Gives keys left over from a failed save one last try, although that save had cleared the
    // flag.
    _isSaveDue = !_changedKeys.empty();
    Save();
}

void SqlitePrefs::Open(const std::filesystem::path& file) {
    // The journals that the database makes beside it take its mode.
    files::KeepOwnerOnly(file);
    sqlite3* database = nullptr;
    const int code = sqlite3_open(file.c_str(), &database);
    // Owned before the check, because a failed open usually still yields a handle that must be
    // closed.
    _database.reset(database);
    Check(database, code);
    // SQLite may quietly open a file read-only when it cannot write to it. This code does not
    // count as damage, so the file is left where it is.
    if (sqlite3_db_readonly(database, "main") == 1) throw DatabaseError(SQLITE_READONLY, "it is read-only");
    sqlite3_busy_timeout(database, kWaitForReadersMs);

    // A sound database answers with the single row ok; the limit of 1 stops the check at the first
    // problem.
    if (Statement check(database, "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, "its pages do not add up");
    }
    // What the player asks to delete must not stay in the file's free pages.
    Statement(database, "PRAGMA secure_delete = ON").Step();
    // The value column has no type, so SQLite keeps the number 7 and the text 7 apart, as IsInt
    // needs when the rows are loaded.
    Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
    for (Statement rows(database, "SELECT key, value FROM prefs"); rows.Step();) {
        _values[rows.Text(0)] = rows.IsInt(1) ? Value(rows.Int(1)) : Value(rows.Text(1));
    }
}

std::string SqlitePrefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = _values.find(key);
    // An entry of the other type counts as missing: asking for the text of a stored number gives
    // the fallback.
    const auto* text = entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

int SqlitePrefs::GetInt(std::string_view key, int fallback) const {
    const auto entry = _values.find(key);
    const int* number = entry == _values.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : fallback;
}

void SqlitePrefs::Set(std::string_view key, Value value) {
    // Setting an equal value again marks nothing and so causes no write; the same number as text
    // is a different value.
    if (const auto entry = _values.find(key); entry != _values.end() && entry->second == value) return;
    _values[std::string(key)] = std::move(value);
    MarkChanged(key);
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) MarkChanged(key);
}

void SqlitePrefs::DeleteAll() {
    // The keys are noted while the map still has them; after the clear nothing would tell which
    // rows to delete.
    for (const auto& [key, value] : _values) MarkChanged(key);
    _values.clear();
}

void SqlitePrefs::MarkChanged(std::string_view key) {
    _changedKeys.emplace(key);
    _isSaveDue = true;
}

void SqlitePrefs::Save() {
    if (!std::exchange(_isSaveDue, false)) return;
    try {
        WriteChanges();
        // Reached only after a successful commit. Otherwise the keys stay, and the next save that
        // is due writes them along with newer changes.
        _changedKeys.clear();
    } catch (const DatabaseError& error) {
        Log::Error("The preference store could not be saved: {}", error.what());
        // Ends the transaction that a failure may have left open, which would make the next BEGIN
        // fail. If none is open, the error is ignored.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void SqlitePrefs::WriteChanges() {
    sqlite3* database = _database.get();
    // Takes the write lock at once, so a busy database shows here and not after some rows have
    // been written.
    Statement(database, "BEGIN IMMEDIATE").Step();
    for (const std::string& key : _changedKeys) {
        const auto entry = _values.find(key);
        if (entry == _values.end()) {
            Statement(database, "DELETE FROM prefs WHERE key = ?").Bind(key).Step();
            continue;
        }
        Statement replace(database, "REPLACE INTO prefs(key, value) VALUES(?, ?)");
        // The visit picks the integer or the text overload of BindAt. The value is a reference
        // into the map and therefore outlives the step.
        std::visit([&](const auto& value) { replace.Bind(key, value).Step(); }, entry->second);
    }
    Statement(database, "COMMIT").Step();
}

}  // namespace platform::desktop
