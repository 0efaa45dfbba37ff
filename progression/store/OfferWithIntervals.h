#pragma once
// An offer that spaces its own appearances: the first waits the first interval after the first menu start
// on this phone, the k-th appearance is followed by the k-th interval (the last one repeating), and a
// negative interval ends the offer for good. The schedule lives in the key-value store. Main thread.

#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/PersistentLong.h"
#include "progression/store/OfferBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class OfferWithIntervals : public OfferBase {
public:
    virtual std::string PlayerPrefsKey() const = 0;
    virtual std::vector<std::int32_t> IntervalsInMinutes() const { return {}; }

    bool IsAvailable() override;
    void Init() override;
    void Processed(bool accepted) override;

    /// UTC Unix ms before which the offer is unavailable; 0 = never scheduled.
    SharedUtility::PersistentLong UnavailableUntil() const;
    SharedUtility::PersistentInt ShownCount() const;

private:
    void Schedule(const std::vector<std::int32_t>& intervals) const;
};

} // namespace Vorn::Game::Menu
