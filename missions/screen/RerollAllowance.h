#pragma once
// The phone-side allowances of the missions screen, each in a 24-hour window that starts at the first use
// after the previous one ended: free and paid rerolls ("m_rerolls"), and bonus missions, shared by the
// daily and weekly offers ("bonus_miss_reset_utc", "bonus_miss_count").

#include "models/AdSettings.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <string>

namespace Vorn::Gameplay::Missions {

struct RerollHistory {
    /// End of the window, backend-clock UTC milliseconds.
    std::int64_t resetUTC = 0;
    /// Paid rerolls used in the window.
    std::int32_t rerolls = 0;
    std::int32_t free = 0;

    bool operator==(const RerollHistory&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("resetUTC", self.resetUTC);
        visit("rerolls", self.rerolls);
        visit("free", self.free);
    }
    LUMIO_VISIT_FIELDS
};

/// What the reroll window shows for a history.
struct RerollButtons {
    bool free = false;
    /// The gem and advert buttons.
    bool paid = false;
    std::int32_t used = 0;
    std::int32_t total = 0;
};

class RerollAllowance {
public:
    static constexpr std::int64_t WindowMs = 86'400'000;
    static constexpr const char* HistoryKey = "m_rerolls";
    static constexpr const char* BonusResetKey = "bonus_miss_reset_utc";
    static constexpr const char* BonusCountKey = "bonus_miss_count";

    RerollAllowance() = delete;

    /// A window that ended before `nowMs` is replaced by a fresh one.
    static RerollHistory Opened(const RerollHistory& history, std::int64_t nowMs);
    static RerollButtons Buttons(const RerollHistory& history, const Lumio::Shared::Models::AdSettings& ads);
    /// The translated word alone while more than four rerolls are left, else "{word} {used}/{total}".
    static std::string Caption(const std::string& rerollWord, const RerollButtons& buttons);

    static RerollHistory StoredHistory();
    static void StoreHistory(const RerollHistory& history);

    /// Starts a new bonus window when the stored one ended before `nowMs`; the count of the window.
    static std::int32_t BonusCount(std::int64_t nowMs);
    static void StoreBonusCount(std::int32_t count);
};

} // namespace Vorn::Gameplay::Missions
