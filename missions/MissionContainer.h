#pragma once
// One of the player's two mission sets (daily, weekly): the collection, its cloud-save key and options,
// and the stored value last sent or loaded. Owned by the MissionManager. Main thread.

#include "engine/core/ClassEvent.h"
#include "foundation/core/ModuleBase.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/MissionRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions {

class MissionBucket;
class MissionManager;

class MissionContainer : public SharedUtility::ModuleBase<MissionManager> {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr const char* DailyKey = "daily_missions";
    static constexpr const char* WeeklyKey = "weekly_missions";
    /// Moves the week boundary from the epoch's Thursday to Sunday.
    static constexpr std::int64_t WeeklyShiftMs = 345'600'000;

    MissionContainer(std::string saveKey, Lumio::Shared::Queries::CloudSaveOptions options);

    std::string SaveKey;
    Lumio::Shared::Queries::CloudSaveOptions Options;
    Lumio::Custom::MissionCollection collection;
    std::optional<Bytes> savedVersion;

    /// The shared body serializer; screens also deep-copy collections with it.
    static const Lumio::Messaging::MessageSerializer& serializer();
    /// Raised with a container's collection whenever it is loaded, regenerated or changed.
    static inline Engine::ClassEvent<Lumio::Custom::MissionCollection&> OnCollectionUpdated;

    /// A fresh set from the bucket of this key, saved at once; nothing (logged) without a bucket.
    void Generate();
    /// Regenerates when the backend clock has reached the reset time; true when it did.
    bool TryRegenerate();
    Bytes Serialize() const;
    /// Replaces the set by the stored value (kept as savedVersion), then regenerates it when expired. A
    /// value that does not decode counts as missing: a new set is generated.
    void Deserialize(std::span<const std::uint8_t> bytes);
    void RaiseOnUpdated();

    /// The instant of the next reset after `nowUtcMs` for a period of `periodMinutes`, in the zone's local
    /// time at `nowUtcMs`; nothing for a period below one minute.
    static std::optional<std::int64_t> NextResetUTC(std::int64_t nowUtcMs, std::int64_t periodMinutes,
                                                    bool weekly);
    /// Local time minus UTC at that instant, by the zone rules of the C library (TZ).
    static std::int64_t LocalOffsetMs(std::int64_t utcMs);

    /// The collection's missions (a nil list is read as empty).
    std::vector<Lumio::Custom::Mission>& Missions();
    /// The mission with this id, or null.
    Lumio::Custom::Mission* Find(std::int32_t missionId);

private:
    const MissionBucket* FindBucket() const;
    static void Normalize(Lumio::Custom::MissionCollection& collection);
};

} // namespace Vorn::Gameplay::Missions
