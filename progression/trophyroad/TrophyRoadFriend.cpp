/*
 * Fills one friend's marker from the profile stored under FriendId. Refresh, which also runs on
 * enabling, looks the profile up and hands its trophies to UpdatePosition and its picture address
 * to UpdateAvatar; an unknown friend gets the default picture and an empty name. Pictures pass
 * through SetAvatar, which fits the image box to the texture within the size first measured.
 * FriendId has to be set before Refresh for the marker to show anything.
 */
#include "progression/trophyroad/TrophyRoadFriend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "foundation/assets/DownloadManager.h"
#include "online/LumioManager.h"
#include "progression/trophyroad/TrophyRoadManager.h"

#include <cmath>

namespace Vorn::Game::Menu {

using Networking::LumioManager;

// Copies the set-up but neither FriendId nor the measured avatar size, so the target keeps its own
// friend and measures its own box. The default picture is shared, not duplicated.
TrophyRoadFriend& TrophyRoadFriend::operator=(const TrophyRoadFriend& other) {
    Engine::Behaviour::operator=(other);
    rectTransform = other.rectTransform;
    avatar = other.avatar;
    displayName = other.displayName;
    defaultAvatarIco = other.defaultAvatarIco;
    defaultAvatarColor = other.defaultAvatarColor;
    isVerticalLayout = other.isVerticalLayout;
    positionDelta = other.positionDelta;
    return *this;
}

const Engine::FieldTable& TrophyRoadFriend::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("rectTransform", &TrophyRoadFriend::rectTransform)
                                  .Field("avatar", &TrophyRoadFriend::avatar)
                                  .Field("displayName", &TrophyRoadFriend::displayName)
                                  .Field("defaultAvatarColor", &TrophyRoadFriend::defaultAvatarColor)
                                  .Field("isVerticalLayout", &TrophyRoadFriend::isVerticalLayout)
                                  .Field("positionDelta", &TrophyRoadFriend::positionDelta);
    return table;
}

void TrophyRoadFriend::OnEnable() {
    Refresh();
}

std::int32_t TrophyRoadFriend::GetTotalTrophies() const {
    if (!LumioManager::HasInstanceCheck()) {
        return 0;
    }
    const auto& profiles = LumioManager::Inst()->Friends.Profiles;
    const auto it = profiles.find(FriendId);
    return it == profiles.end() ? 0 : it->second.stats.totalTrophies;
}

void TrophyRoadFriend::Refresh() {
    if (!FriendId.empty() && LumioManager::HasInstanceCheck()) {
        const auto& profiles = LumioManager::Inst()->Friends.Profiles;
        if (const auto it = profiles.find(FriendId); it != profiles.end()) {
            // The profile is copied, so the calls below do not depend on the map entry staying in
            // place.
            const auto profile = it->second;
            if (UI::LocalizedText* name = displayName.Get()) {
                name->SetTextValue(profile.displayName);
            }
            UpdatePosition(profile.stats.totalTrophies);
            UpdateAvatar(profile.avatarUrl);
            return;
        }
    }
    // The template itself has no friend.
    if (FriendId.empty()) {
        return;
    }
    // Reached with an id that has no profile, or when there is no LumioManager. Picture and name
    // are reset so that an earlier friend's details do not stay on the marker.
    SetAvatar(defaultAvatarIco, defaultAvatarColor);
    if (UI::LocalizedText* name = displayName.Get()) {
        name->SetTextValue(std::string());
    }
    Engine::Debug::LogError("Friend is null or not found");
}

// Moves the marker along the road's axis only and keeps the other coordinate. With a slider
// position of 0.5, a width of 1000 and the default offset of -5, x becomes 495. Without a current
// road, its slider or an own rectangle the marker stays where it is.
void TrophyRoadFriend::UpdatePosition(std::int32_t trophies) {
    const TrophyRoadManager* road = TrophyRoadManager::Current();
    Engine::UI::RectTransform* own = rectTransform.Get();
    if (road == nullptr || own == nullptr || !road->progressSliderRect) {
        return;
    }
    const float p = road->GetSliderPosition(trophies);
    const Engine::UI::Rect area = road->progressSliderRect->rect();
    const Engine::Vector2 current = own->anchoredPosition();
    if (isVerticalLayout) {
        own->SetAnchoredPosition(Engine::Vector2(current.x, p * area.height + positionDelta.y));
    } else {
        own->SetAnchoredPosition(Engine::Vector2(p * area.width + positionDelta.x, current.y));
    }
}

void TrophyRoadFriend::UpdateAvatar(const std::string& avatarUrl) {
    if (avatarUrl.empty()) {
        SetAvatar(defaultAvatarIco, defaultAvatarColor);
        return;
    }
    Engine::UI::RawImage* image = avatar.Get();
    // A texture other than the default means a picture has already been loaded, so repeated
    // refreshes do not download again.
    if (image != nullptr && image->texture() != nullptr && image->texture() != defaultAvatarIco) {
        return;
    }
    SetAvatar(defaultAvatarIco, defaultAvatarColor);
    // An address from another player's profile: only https, and only a picture-sized body.
    if (!avatarUrl.starts_with("https://")) {
        Engine::Debug::LogWarning("Avatar address refused (not https)");
        return;
    }
    // An inactive marker keeps the default picture; OnEnable calls Refresh, which gives the
    // download another chance.
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    // The answer can arrive after the marker has been destroyed, so the callback holds a Ref and
    // tests it before use instead of capturing a bare pointer.
    const Engine::Ref<TrophyRoadFriend> self(this);
    SharedUtility::DownloadManager::Download(avatarUrl, [self](const Engine::WebRequest& request) {
        // The size is checked on the received body, before decoding: anything above 2,097,152
        // bytes is dropped and the default picture stays.
        if (!self || request.result() != Engine::WebRequest::Result::Success ||
            request.data().size() > MaxAvatarBytes) {
            return;
        }
        auto texture = Engine::Texture2D::Create(2, 2);
        if (!texture->LoadImage(request.data())) {
            return;
        }
        self->SetAvatar(std::move(texture), Engine::Color::white);
    });
}

void TrophyRoadFriend::SetAvatar(std::shared_ptr<Engine::Texture2D> texture, const Engine::Color& colour) {
    Engine::UI::RawImage* image = avatar.Get();
    if (image == nullptr) {
        return;
    }
    Engine::UI::RectTransform* box = image->rectTransform();
    // The size counts as unmeasured while it is under one unit long or its width-to-height ratio
    // is about zero. A height of zero yields a ratio of zero, which avoids the division.
    const auto unset = [this] {
        const float ratio = initialAvatarSize_.y == 0.0f ? 0.0f : initialAvatarSize_.x / initialAvatarSize_.y;
        return initialAvatarSize_.SqrMagnitude() < 1.0f || std::abs(ratio) < 1e-6f;
    };
    // The box has to be measured before SetSizeDelta changes it below. Measuring it again later
    // would take an already fitted size as the limit, and the picture could shrink with each
    // change.
    if (unset() && box != nullptr) {
        initialAvatarSize_ = box->sizeDelta();
    }
    image->SetColor(colour);
    const bool none = texture == nullptr;
    // The dimensions are read before the texture is moved into the image, because the pointer is
    // empty afterwards.
    const float width = none ? 0.0f : static_cast<float>(texture->width());
    const float height = none ? 0.0f : static_cast<float>(texture->height());
    image->SetTexture(std::move(texture));
    if (none || box == nullptr || height <= 0.0f || initialAvatarSize_.y <= 0.0f) {
        return;
    }
    const float a = width / height;
    const float w = initialAvatarSize_.x;
    const float h = initialAvatarSize_.y;
    // Keeps the picture's proportions inside the measured box. In a box of 100 by 100, a 200 by
    // 100 texture has a ratio of 2 and becomes 100 by 50, while a 50 by 100 one has a ratio of 0.5
    // and becomes 50 by 100.
    box->SetSizeDelta(a < w / h ? Engine::Vector2(h * a, h) : Engine::Vector2(w, w / a));
}

} // namespace Vorn::Game::Menu
