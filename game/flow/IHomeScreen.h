#pragma once

namespace Corvane::Quarrow::Scripts {

/// What `MenuManager` asks of the home screen.
class IHomeScreen {
public:
    virtual ~IHomeScreen() = default;

    /// Shows the menu, or leaves it hidden and starts the next level by itself.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Corvane::Quarrow::Scripts
