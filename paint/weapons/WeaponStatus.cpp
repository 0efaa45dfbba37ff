/*
 * Keeps the sorted listeners of a weapon's status and calls them on each raise. AddListener stores
 * the list in descending order and RaiseOnStatusUpdated walks it backwards, so the two must change
 * together.
 */
#include "paint/weapons/WeaponStatus.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

void WeaponStatus::AddListener(IWeaponStatusUpdateListener* listener) {
    const bool known = std::any_of(listeners_.begin(), listeners_.end(),
                                   [listener](const Entry& entry) { return entry.listener == listener; });
    if (listener == nullptr || known) {
        return;
    }
    Entry entry;
    entry.listener = listener;
    // Only engine objects can be watched for destruction. Any other listener must call
    // RemoveListener before it dies, or its pointer is left dangling.
    if (auto* object = dynamic_cast<Engine::Object*>(listener)) {
        entry.life = object;
        entry.watched = true;
    }
    listeners_.push_back(std::move(entry));
    // Entries already emptied sort anywhere; the raise drops them.
    std::stable_sort(listeners_.begin(), listeners_.end(), [](const Entry& a, const Entry& b) {
        const int left = a.IsEmpty() ? 0 : a.listener->WeaponStatusOrder();
        const int right = b.IsEmpty() ? 0 : b.listener->WeaponStatusOrder();
        return left > right;
    });
}

void WeaponStatus::RemoveListener(IWeaponStatusUpdateListener* listener) {
    std::erase_if(listeners_, [listener](const Entry& entry) { return entry.listener == listener; });
}

void WeaponStatus::RaiseOnStatusUpdated() {
    // A copy: a listener may join or leave while it hears the update.
    const std::vector<Entry> snapshot = listeners_;
    bool metEmpty = false;
    // Orders 5, 0 and -10 are stored that way and heard as -10, 0, 5. Among equal orders the
    // latest to join hears first.
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        if (entry->IsEmpty()) {
            metEmpty = true;
            continue;
        }
        Engine::Debug::Guarded([&] { entry->listener->OnWeaponStatusUpdated(); });
    }
    if (metEmpty) {
        // The live list is cleaned, not the snapshot, so listeners that joined during the raise
        // are kept.
        std::erase_if(listeners_, [](const Entry& entry) { return entry.IsEmpty(); });
    }
}

} // namespace Vorn::Gameplay::Weapons
