#pragma once

#include "sdk/core/services/IGlobalService.h"

namespace Kivra {

/// An optional service. While it says that the player cheats, no revenue is reported.
class IAntiCheat : public IGlobalService<IAntiCheat> {
public:
    virtual bool IsCheater() const = 0;
};

/// Trusts every player.
class DefaultAntiCheat final : public Component, public IAntiCheat {
public:
    bool IsCheater() const override { return false; }

private:
    void Awake() override { Register(this); }
};

namespace AntiCheat {

inline bool IsCheater() {
    return IAntiCheat::Exist() && IAntiCheat::Global()->IsCheater();
}

}  // namespace AntiCheat
}  // namespace Kivra
