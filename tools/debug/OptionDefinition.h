#pragma once

#include <functional>
#include <string>
#include <variant>

namespace Corvane::Quarrow::Scripts {

/// One entry of the debug options: a number to edit, a text to read, or a button.
struct OptionDefinition {
    struct Integer {
        std::function<int()> get;
        std::function<void(int)> set;
    };
    struct Text {
        std::function<std::string()> get;
    };
    using Action = std::function<void()>;

    std::string category;
    std::string label;
    std::variant<Integer, Text, Action> control;
};

}  // namespace Corvane::Quarrow::Scripts
