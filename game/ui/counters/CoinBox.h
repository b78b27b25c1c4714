#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/data/player/CoinInfo.h"

namespace Corvane::Quarrow::Scripts::UI {

/// Shows the wallet's total. Coins earned somewhere on the screen fly from there to its icon, and count as they land.
class CoinBox final : public Component {
public:
    Ref<ui::Text> coinText;
    /// One flying coin. Its first child is seen only while the coin appears.
    Template coinEffectTemplate;
    Ref<SceneObject> iconTransform;
    Template spawnCoinEffect;
    Ref<render::ParticleSystem> coinReceiveEffect;
    /// Seen only while a tap leads to the shop.
    Ref<SceneObject> shopSign;
    /// The number shown, which lags behind the wallet while coins are in the air.
    int currentCoin = 0;

    void SetCoin(const CoinInfo& coinInfo, Ref<SceneObject> triggerTransform);
    void SetCanDirectToShop(bool canDirectToShop);
    Task SpawnEffect(Ref<SceneObject> triggerTransform, int addValue);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, coinText, coinEffectTemplate, iconTransform, spawnCoinEffect, coinReceiveEffect, shopSign,
                      currentCoin);
    }

private:
    /// One coin of a shower.
    struct Flight {
        Vec3 origin;
        int worth;
        bool flashesIcon;
        bool isLast;
    };

    void Awake() override;
    Task FlyCoin(Flight flight);
    void Land(Ref<SceneObject> coin, const Flight& flight);
    void ShowCoin(int amount);
};

}  // namespace Corvane::Quarrow::Scripts::UI
