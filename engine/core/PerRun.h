#pragma once

namespace engine {

/// Destroys the value of every `PerRun`, latest first, so that the process can start the game afresh.
void ResetPerRunState();

namespace detail {
void RegisterPerRun(void* holder, void (*reset)(void*));
}

/// A static variable that lasts for one run of the game: made on first use and destroyed when the run ends.
/// All mutable static state is one of these, e.g. `static inline PerRun<bool> _isQuitting;`.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() {
        if (!_value) {
            _value = new T();
            detail::RegisterPerRun(this, &Reset);
        }
        return *_value;
    }
    T* operator->() { return &**this; }

    /// The value if it has been made and not yet destroyed; for destructors, which must not bring it back.
    T* IfAlive() const { return _value; }

private:
    static void Reset(void* holder) {
        auto& self = *static_cast<PerRun*>(holder);
        const T* value = self._value;
        self._value = nullptr;
        delete value;
    }

    // Owned. A smart pointer would add a static destructor, and with it an order of destruction at exit.
    T* _value = nullptr;
};

}  // namespace engine
