/*
 * Turns a Field into readable text, as an indented dump or on a single line. GetStringDebugData
 * gives the target to a fresh Dump, whose append methods call one another down the structure and
 * write into one buffer; simple values go through FormatValue to FormatSimple. The record of
 * visited objects lives in the Dump, so it covers one call and ends cycles there.
 */
#include "sdk/core/console/ClassUtility.h"

#include <set>
#include <typeindex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"

namespace Kivra::ClassUtility {
namespace {

using Kind = Structure::Kind;

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

std::string FormatSimple(const Field& field, const Structure& structure) {
    // A value that can name itself is printed by that name, ahead of its JSON form.
    if (structure.memberName) return structure.memberName(structure.object);
    Json value;
    try {
        field.Write(value);
    } catch (const std::exception&) {
        // The marker is a string, so it passes through the checks below like a written one and is
        // quoted unless the field is a reference.
        value = "<unreadable>";
    }
    if (value.is_boolean()) return std::string(strings::FromBool(value));
    if (value.is_number_float()) return fmt::to_string(value.get<double>());
    if (!value.is_string()) return json::Dump(value);
    return structure.kind == Kind::Reference ? value.get<std::string>() : Quoted(value.get<std::string>());
}

class Dump {
public:
    std::string Of(const Field& target) {
        AppendObjectFields(target, 0);
        // If nothing but line breaks were present, npos + 1 would wrap to 0 and the whole text
        // would go.
        _text.erase(_text.find_last_not_of("\r\n") + 1);
        return _text;
    }

private:
    void AppendObjectFields(const Field& target, int depth) {
        const Structure structure = target.Examine();
        if (structure.kind == Kind::Absent) return AppendLine(depth, "null");
        const std::string typeName = ShortTypeName(*structure.type);
        if (IsSimpleType(structure)) return AppendLine(depth, typeName + ": " + FormatValue(target));
        // A list or map has no line for its type here. AppendMember comes back to this method only
        // for records and for items one level deeper, so the two cannot call each other endlessly
        // on one value.
        if (structure.kind != Kind::Record) return AppendMember("", target, depth);

        // Only a pointer can lead back to an object; the addresses of computed fields come and go.
        const bool hasIdentity = depth == 0 || structure.isShared;
        // The type is part of the key because a record and its first member can share an address.
        // Entries are not removed, so an object reached by two separate pointers is also marked
        // the second time.
        if (hasIdentity && !_visited.emplace(structure.object, *structure.type).second) {
            return AppendLine(depth, typeName + ": <circular-reference>");
        }
        ForEachPart(structure,
                    [&](const Field& field) { AppendMember(fmt::format("{}: ", field.name), field, depth); });
    }

    void AppendMember(const std::string& lead, const Field& member, int depth) {
        const Structure structure = member.Examine();
        if (IsSimpleType(structure)) return AppendLine(depth, lead + FormatValue(member));
        if (structure.kind == Kind::Record) {
            // The type's name ends the lead line, and the record's fields follow one tab deeper.
            AppendLine(depth, lead + ShortTypeName(*structure.type));
            return AppendObjectFields(member, depth + 1);
        }

        const bool isMap = structure.kind == Kind::Map;
        int index = 0;
        AppendLine(depth, lead + (isMap ? "{" : "["));
        ForEachPart(structure, [&](const Field& item) {
            if (isMap) AppendLine(depth + 1, "key: " + Quoted(item.name));
            // The index advances for lists only, which gives "[0]: ", "[1]: "; map items carry
            // their key on the line before.
            AppendItem(isMap ? "value: " : fmt::format("[{}]: ", index++), item, depth + 1);
        });
        AppendLine(depth, isMap ? "}" : "]");
    }

    void AppendItem(const std::string& lead, const Field& item, int depth) {
        if (IsSimpleType(item.Examine())) return AppendLine(depth, lead + FormatValue(item));
        AppendLine(depth, lead);
        // An item that is itself a list or map returns to AppendMember with an empty lead, so its
        // bracket opens on its own line.
        AppendObjectFields(item, depth + 1);
    }

    void AppendLine(int depth, std::string_view line) { _text.append(depth, '\t').append(line).append("\n"); }

    std::string _text;
    std::set<std::pair<const void*, std::type_index>> _visited;
};

}  // namespace

std::string GetStringDebugData(const Field& target) {
    return Dump().Of(target);
}

std::string FormatValue(const Field& value) {
    const Structure structure = value.Examine();
    if (structure.kind == Kind::Absent) return "null";
    if (IsSimpleType(structure)) return FormatSimple(value, structure);
    if (structure.kind == Kind::Record) return ShortTypeName(*structure.type);

    const bool isMap = structure.kind == Kind::Map;
    std::vector<std::string> parts;
    ForEachPart(structure, [&](const Field& part) {
        // Nested collections recurse and stay on the line: a map of two lists reads {"a": [1, 2],
        // "b": [3]}.
        parts.push_back((isMap ? Quoted(part.name) + ": " : "") + FormatValue(part));
    });
    return isMap ? fmt::format("{{{}}}", fmt::join(parts, ", ")) : fmt::format("[{}]", fmt::join(parts, ", "));
}

}  // namespace Kivra::ClassUtility
