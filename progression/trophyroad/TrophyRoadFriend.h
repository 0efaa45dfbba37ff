#pragma once
// A friend's marker along the trophy road's slider: avatar and name, placed at the slider position of the
// friend's trophy total. Made, kept and destroyed only by the road's friend update. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/LocalizedText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Vorn::Game::Menu {

class TrophyRoadFriend : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.TrophyRoadFriend")
public:
    /// Avatars are downloaded from https addresses only, and no larger than this.
    static constexpr std::size_t MaxAvatarBytes = 2 * 1024 * 1024;

    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::RawImage> avatar;
    Engine::Ref<UI::LocalizedText> displayName;
    /// Set in code (textures are not designer values); none shows the image without a texture.
    std::shared_ptr<Engine::Texture2D> defaultAvatarIco;
    Engine::Color defaultAvatarColor = Engine::Color::white;
    bool isVerticalLayout = false;
    Engine::Vector2 positionDelta{-5.0f, 0.0f};

    std::string FriendId;

    TrophyRoadFriend() = default;
    TrophyRoadFriend& operator=(const TrophyRoadFriend& other);

    void Refresh();
    void UpdatePosition(std::int32_t trophies);
    void UpdateAvatar(const std::string& avatarUrl);
    void SetAvatar(std::shared_ptr<Engine::Texture2D> texture, const Engine::Color& colour);
    /// 0 when the friend is not among the profiles.
    std::int32_t GetTotalTrophies() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnEnable() override;

private:
    Engine::Vector2 initialAvatarSize_;
};

} // namespace Vorn::Game::Menu
