#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

/// Keeps idle items for reuse, the latest given back first. It does not check for an item given back twice.
template <class Item>
class ObjectPool {
public:
    /// Only `create` is required.
    struct Settings {
        std::function<Item()> create;
        std::function<void(Item&)> onTake;
        std::function<void(Item&)> onGiveBack;
        std::function<void(Item&)> onDiscard;
        std::size_t initialCapacity = 10;
        std::size_t maxIdle = 10000;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        _idle.reserve(_settings.initialCapacity);
    }

    Item Take() {
        Item item = _idle.empty() ? _settings.create() : PopIdle();
        if (_settings.onTake) _settings.onTake(item);
        return item;
    }

    void GiveBack(Item item) {
        if (_settings.onGiveBack) _settings.onGiveBack(item);
        if (_idle.size() < _settings.maxIdle) {
            _idle.push_back(std::move(item));
        } else if (_settings.onDiscard) {
            _settings.onDiscard(item);
        }
    }

    std::size_t IdleCount() const { return _idle.size(); }

private:
    Item PopIdle() {
        Item item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    Settings _settings;
    std::vector<Item> _idle;
};

}  // namespace engine
