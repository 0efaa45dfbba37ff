#pragma once

// Which parts of the combined data the backend is to send; each flag asks for the part of the same name.

#include "lumio/schema/GeneratedResolver.h"
#include "lumio/schema/RecordLayout.h"
#include "models/utility/RecordFields.h"

#include <array>
#include <cstddef>

namespace Lumio::Shared::Queries {

class CombinedDataParams {
public:
    LUMIO_WIRE_RECORD

    static constexpr std::size_t kFlagCount = 8;

    CombinedDataParams() = default;
    // Every flag set to `everything`.
    explicit CombinedDataParams(bool everything)
        : catalog(everything), titleData(everything), userAccount(everything), userData(everything),
          userInventory(everything), friendProfiles(everything), remoteSettings(everything),
          shopStorefront(everything) {}

    bool catalog = false;
    bool titleData = false;
    bool userAccount = false;
    bool userData = false;
    bool userInventory = false;
    bool friendProfiles = false;
    bool remoteSettings = false;
    bool shopStorefront = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("catalog", self.catalog, Lumio::Utility::Key(0));
        visit("titleData", self.titleData, Lumio::Utility::Key(1));
        visit("userAccount", self.userAccount, Lumio::Utility::Key(2));
        visit("userData", self.userData, Lumio::Utility::Key(3));
        visit("userInventory", self.userInventory, Lumio::Utility::Key(4));
        visit("friendProfiles", self.friendProfiles, Lumio::Utility::Key(5));
        visit("remoteSettings", self.remoteSettings, Lumio::Utility::Key(6));
        visit("shopStorefront", self.shopStorefront, Lumio::Utility::Key(7));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Queries

namespace Lumio::Messaging {

// Read through the `everything` constructor: key 0 (false when the array is empty) fills every flag,
// then the flags that are present overwrite theirs, so a short array gives the missing flags the value
// of `catalog`.
template <>
class RecordFormatter<Shared::Queries::CombinedDataParams> final
    : public IFormatter<Shared::Queries::CombinedDataParams> {
public:
    using Params = Shared::Queries::CombinedDataParams;

    void Serialize(MessagePackWriter& writer, const Params& value) const override {
        WriteRecord(writer, value);
    }

    bool Deserialize(MessagePackReader& reader, Params& target) const override {
        if (reader.TryReadNil()) {
            target = Params{};
            return true;
        }
        if (!reader.Enter()) {
            return false;
        }
        std::uint32_t count = 0;
        if (!reader.ReadArrayHeader(count)) {
            return false;
        }
        std::array<bool, Params::kFlagCount> flags{};
        for (std::uint32_t position = 0; position < count; ++position) {
            const bool read = position < flags.size() ? ReadValue(reader, flags[position]) : reader.Skip();
            if (!read) {
                return false;
            }
        }
        Params params(count > 0 && flags[0]);
        params.VisitFields([&](std::string_view, bool& flag, const Lumio::Utility::FieldOptions& options) {
            const auto key = static_cast<std::uint32_t>(options.key);
            if (key < count) {
                flag = flags[key];
            }
        });
        target = params;
        reader.Leave();
        return true;
    }
};

} // namespace Lumio::Messaging
