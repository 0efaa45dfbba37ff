/*
 * Works out which rerolls and bonus missions are still allowed and keeps the counts in persistent
 * storage. The stored history comes back as it was saved, so it has to pass through Opened before
 * Buttons reads it. The bonus count needs no such step, because reading it also renews its window.
 */
#include "missions/screen/RerollAllowance.h"

#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/PersistentLong.h"
#include "foundation/storage/PersistentObject.h"

namespace Vorn::Gameplay::Missions {

namespace {

const SharedUtility::PersistentObject<RerollHistory>& History() {
    static const SharedUtility::PersistentObject<RerollHistory> history(RerollAllowance::HistoryKey,
                                                                        RerollHistory{});
    return history;
}

} // namespace

RerollHistory RerollAllowance::Opened(const RerollHistory& history, std::int64_t nowMs) {
    // A window that ends exactly at nowMs is still open. A default history has resetUTC 0, so its
    // first use starts a window.
    if (history.resetUTC < nowMs) {
        return RerollHistory{nowMs + WindowMs, 0, 0};
    }
    return history;
}

RerollButtons RerollAllowance::Buttons(const RerollHistory& history,
                                       const Lumio::Shared::Models::AdSettings& ads) {
    RerollButtons buttons;
    buttons.free = history.free < ads.freeMissionRerollsPerDay;
    // Paid rerolls wait until the free ones are gone. With 1 free and 5 paid allowed, a history of
    // 1 free and 2 paid gives paid true, used 3 and total 6.
    buttons.paid = !buttons.free && history.rerolls < ads.maxMissionRerollsPerDay;
    buttons.used = history.free + history.rerolls;
    buttons.total = ads.freeMissionRerollsPerDay + ads.maxMissionRerollsPerDay;
    return buttons;
}

std::string RerollAllowance::Caption(const std::string& rerollWord, const RerollButtons& buttons) {
    // Widened to 64 bits so the subtraction cannot overflow. With a total of 6, used 1 leaves 5
    // and gives the word alone; used 2 leaves 4 and adds "2/6".
    if (static_cast<std::int64_t>(buttons.total) - buttons.used > 4) {
        return rerollWord;
    }
    return rerollWord + " " + std::to_string(buttons.used) + "/" + std::to_string(buttons.total);
}

RerollHistory RerollAllowance::StoredHistory() {
    return History().Value();
}

void RerollAllowance::StoreHistory(const RerollHistory& history) {
    History().SetValue(history);
}

std::int32_t RerollAllowance::BonusCount(std::int64_t nowMs) {
    if (SharedUtility::PersistentLong::Get(BonusResetKey, 0) < nowMs) {
        SharedUtility::PersistentLong::Set(BonusResetKey, nowMs + WindowMs);
        SharedUtility::PersistentInt::Set(BonusCountKey, 0);
    }
    return SharedUtility::PersistentInt::Get(BonusCountKey, 0);
}

void RerollAllowance::StoreBonusCount(std::int32_t count) {
    SharedUtility::PersistentInt::Set(BonusCountKey, count);
}

} // namespace Vorn::Gameplay::Missions
