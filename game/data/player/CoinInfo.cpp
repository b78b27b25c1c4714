/*
 * Keeps the wallet as separate sums, with the balance worked out from them on demand. AddCoin and
 * SpendCoin each change one sum, record the transaction, report it to the tracker and then raise
 * the event. SetCoinExplicitly goes through them, so a forced balance also leaves a transaction.
 */
#include "game/data/player/CoinInfo.h"

#include "engine/core/Log.h"
#include "game/data/Saturating.h"
#include "telemetry/tracker/QuarrowTracker.h"

namespace Corvane::Quarrow::Scripts {

int CoinInfo::TotalCoin() const {
    // The first operand widens the whole sum to 64 bits. Earned 100, purchased 50 and spent -30
    // give 120.
    return Saturate(std::int64_t{earnedCoin} + purchasedCoin + spentCoin);
}

void CoinInfo::AddCoin(const Transaction& transaction, Ref<SceneObject> triggerTransform) {
    AddSaturating(transaction.isEarned ? earnedCoin : purchasedCoin, transaction.value);
    transactionHistory.push_back(transaction);
    QuarrowTracker::TrackSoftCurrency(transaction.description, transaction.value);
    InvokeOnCoinUpdated(triggerTransform);
}

bool CoinInfo::SpendCoin(Transaction transaction) {
    if (transaction.value > 0) {
        Log::Warning("Spend coin should be negative");
        transaction.value = -transaction.value;
    }
    if (std::int64_t{TotalCoin()} + transaction.value < 0) {
        Log::Warning("Not enough coin to spend");
        return false;
    }
    AddSaturating(spentCoin, transaction.value);
    QuarrowTracker::TrackSoftCurrency(transaction.description, transaction.value);
    // Moved only after the tracker has read the description.
    transactionHistory.push_back(std::move(transaction));
    InvokeOnCoinUpdated({});
    return true;
}

void CoinInfo::SetCoinExplicitly(int value) {
    if (value < 0) {
        Log::Warning("Coin value should be positive");
        return;
    }
    const int difference = Saturate(std::int64_t{value} - TotalCoin());
    // From a total of 100, a value of 40 spends -60, and 150 adds 50 as earned. An equal value
    // still records a transaction of 0.
    const Transaction transaction{difference, difference >= 0, "Set coin explicitly"};
    if (difference < 0) {
        SpendCoin(transaction);
    } else {
        AddCoin(transaction);
    }
}

void CoinInfo::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, earnedCoin, purchasedCoin, spentCoin, transactionHistory);
    table.AddComputed("TotalCoin", TotalCoin());
}

}  // namespace Corvane::Quarrow::Scripts
