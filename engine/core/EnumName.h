#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

inline constexpr int kLowestNamedValue = -1;
inline constexpr int kNamedValueCount = 48;

/// The compiler prints a member as "Scope::Name" and any other value as "(Scope)7".
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::size_t separator = text.find_last_of(":)");
    return text[separator] == ':' ? text.substr(separator + 1) : std::string_view();
}

template <class Enum>
inline constexpr auto kMemberNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{MemberName<static_cast<Enum>(kLowestNamedValue + Index)>()...};
}(std::make_integer_sequence<int, kNamedValueCount>());

}  // namespace detail

/// The member's name as it is declared, or the number of a value that has none. For scoped enumerations whose members
/// lie in -1 .. 46.
template <class Enum>
std::string EnumName(Enum value) {
    const int number = static_cast<int>(value);
    const auto index = static_cast<std::size_t>(number) - static_cast<std::size_t>(detail::kLowestNamedValue);
    const auto& names = detail::kMemberNames<Enum>;
    return index < names.size() && !names[index].empty() ? std::string(names[index]) : std::to_string(number);
}

/// Every member, by rising value.
template <class Enum>
std::vector<Enum> EnumMembers() {
    std::vector<Enum> members;
    for (int index = 0; index < detail::kNamedValueCount; ++index) {
        if (!detail::kMemberNames<Enum>[index].empty())
            members.push_back(static_cast<Enum>(detail::kLowestNamedValue + index));
    }
    return members;
}

/// The member of exactly that name.
template <class Enum>
std::optional<Enum> FindEnumMember(std::string_view name) {
    for (int index = 0; !name.empty() && index < detail::kNamedValueCount; ++index) {
        if (detail::kMemberNames<Enum>[index] == name) return static_cast<Enum>(detail::kLowestNamedValue + index);
    }
    return std::nullopt;
}

}  // namespace engine
