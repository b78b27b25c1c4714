#pragma once

#include <string>

namespace Norviks::Runtime::Inspector {

/// Tells authoring tools from which child a field is to be filled. The running game reads nothing of it.
class AutoFillAttribute {
public:
    explicit AutoFillAttribute(std::string path = "") : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Norviks::Runtime::Inspector
