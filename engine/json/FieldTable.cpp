/*
 * Writes and reads records by running their field list with a visitor that handles one field at a
 * time. `WriteRecord` adds a member for each field, and `ReadRecord` looks up each field's member
 * in the object, so the record's own list sets the order and unknown keys are never looked at.
 */
#include "engine/json/FieldTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace engine {

// Cuts the first name off `names`: "id, size" gives "id" and leaves " size" for the next call. The
// last name leaves `names` empty.
std::string_view FieldTable::TakeName(std::string_view& names) {
    const std::size_t comma = names.find(',');
    const std::string_view name = strings::Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

namespace json::detail {
namespace {

Json::const_iterator FindMember(const Json& object, std::string_view name, bool inAnyCase) {
    auto member = object.find(std::string(name));
    if (member != object.end() || !inAnyCase) return member;
    // Reached only when no key matches exactly; the first one that differs just in case is taken.
    member = object.begin();
    while (member != object.end() && !strings::EqualsIgnoreCase(member.key(), name)) ++member;
    return member;
}

}  // namespace

void WriteRecord(Json& out, const ListFields& listFields) {
    BeginObject(out);
    FieldTable table([&](const Field& field) { field.Write(AddMember(out, field.name)); });
    listFields(table);
}

void ReadRecord(const Json& in, bool inAnyCase, const ListFields& listFields) {
    if (in.is_null()) return;
    if (!in.is_object()) throw Error(fmt::format("expected an object, found {}", in.type_name()));
    FieldTable table([&](const Field& field) {
        const auto member = FindMember(in, field.name, inAnyCase);
        if (field.role == Field::Role::Computed || member == in.end()) return;
        try {
            field.Read(*member);
        } catch (const Error& error) {
            // Each level puts its name in front, so a nested fault reads like "position: x:
            // expected a number, found string".
            throw Error(fmt::format("{}: {}", field.name, error.what()));
        }
    });
    listFields(table);
}

std::string WriteText(Style style, const std::function<void(Json&)>& write) {
    Json value;
    write(value);
    return Dump(value, style);
}

void ReadText(std::string_view text, const std::function<void(const Json&)>& read) {
    // Parsing is complete before `read` starts, so malformed text changes nothing in the value.
    read(Parse(text));
}

}  // namespace json::detail
}  // namespace engine
