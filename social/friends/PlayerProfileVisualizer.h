#pragma once
// One row of a player list: the player's avatar (fitted into the designed box), display name and total
// trophies. Other players' avatar addresses are outside input: only https addresses are fetched, and a
// body over the cap or a picture over 1024 x 1024 is dropped. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "models/PlayerProfileModel.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class PlayerProfileVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.PlayerProfileVisualizer")
public:
    using ProfileModel = Lumio::Shared::Models::PlayerProfileModel;

    static constexpr int MaxAvatarSide = 1024;
    static constexpr std::size_t MaxAvatarBytes = 2 * 1024 * 1024;

    Engine::Ref<Engine::UI::RawImage> avatar;
    Engine::Ref<UI::LocalizedTextMesh> displayName;
    /// Optional.
    Engine::Ref<UI::LocalizedTextMesh> trophies;
    /// Shown when the profile has no avatar address (set by the screen; no texture field in files).
    std::shared_ptr<Engine::Texture2D> defaultAvatar;
    Engine::Vector2 initialAvatarDeltaSize;

    PlayerProfileVisualizer() = default;
    PlayerProfileVisualizer& operator=(const PlayerProfileVisualizer& other);

    virtual void Init();
    virtual void Visualize(const ProfileModel& profile);

    const std::optional<ProfileModel>& Profile() const { return profile_; }
    void SetProfile(const ProfileModel& profile) { profile_ = profile; }
    const std::string& CurrentAvatarUrl() const { return currentAvatarUrl_; }

    /// Fits a texture of that size into the box, keeping its aspect.
    static Engine::Vector2 FitSize(const Engine::Vector2& box, float width, float height);
    /// Grouped digits, as the trophy label shows them.
    static std::string FormatTrophies(std::int32_t value);
    /// Puts the texture on the avatar, fitted; null clears it.
    void SetTexture(const std::shared_ptr<Engine::Texture2D>& texture);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshAvatar();

    std::optional<ProfileModel> profile_;
    std::string currentAvatarUrl_;
    bool inited_ = false;
};

} // namespace Vorn::Game::Menu
