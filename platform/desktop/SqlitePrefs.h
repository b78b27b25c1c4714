#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include "platform/Prefs.h"

struct sqlite3;

namespace platform::desktop {

/// The preference store in one SQLite table. Reads are served from memory; each `Save` is one transaction.
class SqlitePrefs final : public Prefs {
public:
    /// A damaged file is renamed, never deleted, and the store starts empty. Throws `StartupError` when the file is
    /// sound but cannot be used.
    explicit SqlitePrefs(const std::filesystem::path& file);
    ~SqlitePrefs() override;

    bool HasKey(std::string_view key) const override { return _values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;

    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    using Value = std::variant<int, std::string>;

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);
    void WriteChanges();

    std::unique_ptr<sqlite3, Closer> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changedKeys;
    /// False after a failed save, so that a full disk is tried again at the next change and not in every frame.
    bool _isSaveDue = false;
};

}  // namespace platform::desktop
