#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumName.h"
#include "engine/core/Strings.h"
#include "engine/json/FieldTable.h"
#include "telemetry/Prelude.h"

namespace Analytics {

/// A text field of an event record. Without a value it is not sent; an empty text is.
using Text = std::optional<std::string>;

/// The fields of an event record that are set, in order and as the texts that are sent. A record lists its fields in
/// `void Fields(RecordTexts& table) const`. An enumeration is sent as its member's name, and `NONE` means not set.
class RecordTexts {
public:
    struct Entry {
        std::string name;
        std::string value;
    };

    template <class Record>
    static std::vector<Entry> Of(const Record& record) {
        RecordTexts table;
        record.Fields(table);
        return std::move(table._entries);
    }

    /// Behind `ENGINE_FIELDS`.
    template <class... T>
    void AddNamed(std::string_view commaSeparatedNames, const T&... values) {
        const std::vector<std::string_view> names = strings::Split(commaSeparatedNames, ',');
        auto name = names.begin();
        (Add(strings::Trim(*name++), values), ...);
    }

private:
    void Add(std::string_view name, const Text& text) {
        if (text && *text != "NONE") _entries.push_back({std::string(name), *text});
    }

    template <class Enum>
    void Add(std::string_view name, Enum member) {
        Add(name, Text(EnumName(member)));
    }

    std::vector<Entry> _entries;
};

}  // namespace Analytics
