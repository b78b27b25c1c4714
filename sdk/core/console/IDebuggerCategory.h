#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "sdk/core/StringExtension.h"
#include "sdk/core/console/ClassUtility.h"

namespace Kivra {

struct DebuggerButton {
    std::string Name;
    std::function<void()> Action;
};

struct DebuggerField {
    std::string Name;
    std::optional<std::string> Value;
};

/// A row that shows the dump of an object, which may be absent.
struct DebuggerObjectField {
    template <Record T>
    DebuggerObjectField(std::string name, Ref<T> object)
        : Name(std::move(name)), Dump([object] { return ClassUtility::GetStringDebugData(object.Get()); }) {}

    std::string Name;
    std::function<std::string()> Dump;
};

/// A box of the debug console, by which a module shows its state. It is asked anew each time the box is drawn.
class IDebuggerCategory {
public:
    virtual ~IDebuggerCategory() = default;

    virtual std::string Name() const = 0;
    virtual std::vector<DebuggerButton> Buttons() const { return {}; }
    virtual std::vector<DebuggerField> Fields() const { return {}; }
    virtual std::vector<DebuggerObjectField> ObjectFields() const { return {}; }
};

/// A category whose title is its class name `T`, in words.
template <class T>
class DebuggerCategoryT : public IDebuggerCategory {
public:
    std::string Name() const override { return StringExtension::CamelCaseToWords(ShortTypeName<T>()); }
};

}  // namespace Kivra
