#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/FieldTable.h"
#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts {

/// One change of the wallet.
struct Transaction {
    /// Negative for a spending, once stored.
    int value = 0;
    bool isEarned = false;
    /// The reason, which is also the placement reported to analytics.
    std::string description;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, value, isEarned, description); }
    bool operator==(const Transaction&) const = default;
};

/// The coin wallet: three running sums, and every transaction that led to them.
struct CoinInfo {
    int earnedCoin = 0;
    int purchasedCoin = 0;
    /// 0 or less.
    int spentCoin = 0;
    std::vector<Transaction> transactionHistory;

    /// With the screen object that the coins fly from, if there is one.
    Event<const CoinInfo&, Ref<SceneObject>> OnCoinUpdated;

    int TotalCoin() const;

    void AddCoin(const Transaction& transaction, Ref<SceneObject> triggerTransform = {});

    /// Takes a negative value. False, with nothing changed, when the wallet holds too little.
    bool SpendCoin(Transaction transaction);

    void SetCoinExplicitly(int value);
    void InvokeOnCoinUpdated(Ref<SceneObject> triggerTransform) const { OnCoinUpdated.Raise(*this, triggerTransform); }

    /// Raises nothing.
    void Reset() { *this = {}; }

    void Fields(FieldTable& table);
};

}  // namespace Corvane::Quarrow::Scripts
