#pragma once
// A designer asset listing identities (sound identities and the like), looked up by id. Loaded from the
// resources as a settings asset; TPreset is the concrete preset, TIdentity its identity record.

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"
#include "ui/Identity.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace Vorn::UI {

template <class TPreset, class TIdentity>
class IdentityPreset : public Engine::ScriptableObject {
    static_assert(std::is_base_of_v<Identity, TIdentity>, "presets list identities");

public:
    std::vector<TIdentity> identities;
    /// Authoring only.
    std::vector<IdentityGroupReference> editorGroups;
    bool UnlockGroups = false;
    bool UnlockIdentities = false;

    /// The first identity with that id, or null.
    const TIdentity* GetIdentity(std::int32_t identityId) const {
        for (const auto& identity : identities) {
            if (identity.Id() == identityId) {
                return &identity;
            }
        }
        return nullptr;
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("identities", &IdentityPreset::identities);
        return table;
    }

protected:
    IdentityPreset() = default;
};

} // namespace Vorn::UI
