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

/// Any object that lists its fields, or none.
class DumpedObject {
public:
    DumpedObject() = default;

    template <Record T>
    DumpedObject(Ref<T> object) : _dump([object] { return ClassUtility::GetStringDebugData(object.Get()); }) {}

    std::string Dump() const { return _dump ? _dump() : "null"; }

private:
    std::function<std::string()> _dump;
};

struct DebuggerObjectField {
    std::string Name;
    DumpedObject Value;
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
    std::vector<DebuggerObjectField> ObjectFields() const override { return _objectFields; }
    void SetObjectFields(std::vector<DebuggerObjectField> fields) { _objectFields = std::move(fields); }

private:
    std::vector<DebuggerObjectField> _objectFields;
};

}  // namespace Kivra
