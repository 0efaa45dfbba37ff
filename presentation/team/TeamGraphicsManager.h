#pragma once
// The scene's owner of the active team graphics preset: the player's stored choice, or a preset drawn at
// random from `allPresets` once per manager. While alive it answers the hero layer's team colour and
// material lookups.
// A scene that shows team looks holds one. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/assets/ResourceReference.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentString.h"
#include "presentation/team/TeamGraphicsPreset.h"

#include <vector>

namespace Vorn::Gameplay {

struct TeamGraphicsPresetReference : SharedUtility::ResourceReference<TeamGraphicsPreset> {
    using ResourceReference::ResourceReference;
};

class TeamGraphicsManager : public SharedUtility::MonoSingleton<TeamGraphicsManager> {
    ENGINE_TYPE("Vorn.Gameplay.TeamGraphicsManager")
public:
    /// The chosen preset's resource path; empty or absent when none was chosen. Written by the settings
    /// screen, read by the next manager.
    static const SharedUtility::PersistentString& SelectedPreset();

    std::vector<TeamGraphicsPresetReference> allPresets;

    TeamGraphicsManager() = default;
    TeamGraphicsManager& operator=(const TeamGraphicsManager& other);

    /// The active preset, resolved on first read and kept; null (tried again next read) when neither the
    /// stored choice nor the random draw gives one.
    TeamGraphicsPreset* Preset();
    bool Inited() const { return inited_; }

    /// The collections of the scene manager's preset; null without a manager or preset.
    static const TeamColors* Colors();
    static const TeamMaterials* Materials();
    static const TeamSprites* Sprites();
    static const TeamTexts* Texts();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    TeamGraphicsPreset* DrawAtRandom();

    bool inited_ = false;
    Engine::Ref<TeamGraphicsPreset> preset_;
};

} // namespace Vorn::Gameplay
