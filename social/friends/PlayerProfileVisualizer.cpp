/*
 * Fills one player row from a profile and loads its avatar picture over the network. Visualize
 * stores the profile, writes the labels and calls RefreshAvatar, which either shows the default
 * picture or starts a download whose callback ends in SetTexture. Init has to run before the first
 * SetTexture, because it records the designed avatar size that every later picture is fitted into.
 */
#include "social/friends/PlayerProfileVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebRequest.h"
#include "foundation/assets/DownloadManager.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

// The stored profile, the shown address and the inited_ flag are not assigned, so the target keeps
// its own state for those.
PlayerProfileVisualizer& PlayerProfileVisualizer::operator=(const PlayerProfileVisualizer& other) {
    Engine::Behaviour::operator=(other);
    avatar = other.avatar;
    displayName = other.displayName;
    trophies = other.trophies;
    defaultAvatar = other.defaultAvatar;
    initialAvatarDeltaSize = other.initialAvatarDeltaSize;
    return *this;
}

const Engine::FieldTable& PlayerProfileVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("avatar", &PlayerProfileVisualizer::avatar)
                                  .Field("displayName", &PlayerProfileVisualizer::displayName)
                                  .Field("trophies", &PlayerProfileVisualizer::trophies);
    return table;
}

void PlayerProfileVisualizer::Awake() {
    Init();
}

// RefreshAvatar starts no download while the row is inactive, so a profile given to a hidden row
// gets its picture here.
void PlayerProfileVisualizer::OnEnable() {
    if (profile_) {
        RefreshAvatar();
    }
}

void PlayerProfileVisualizer::Init() {
    if (inited_) {
        return;
    }
    // The flag keeps the size measurement to one run: SetTexture resizes the same rect, so
    // measuring again would take an already fitted size as the box.
    inited_ = true;
    if (avatar) {
        if (auto* rect = avatar->rectTransform()) {
            initialAvatarDeltaSize = rect->sizeDelta();
        }
    }
    if (displayName) {
        displayName->OnFontChanged(UI::Localization::ActiveFont());
    }
    if (trophies) {
        trophies->OnFontChanged(UI::Localization::ActiveFont());
    }
}

std::string PlayerProfileVisualizer::FormatTrophies(std::int32_t value) {
    UI::FormattedNumber format;
    format.format = UI::FormatType::NNN_NNN_NNN;
    return format.PeekResult(static_cast<float>(value));
}

void PlayerProfileVisualizer::Visualize(const ProfileModel& profile) {
    profile_ = profile;
    if (displayName) {
        displayName->SetTextValue(profile.displayName);
    }
    if (trophies) {
        trophies->SetTextValue(FormatTrophies(profile.stats.totalTrophies));
    }
    RefreshAvatar();
}

void PlayerProfileVisualizer::RefreshAvatar() {
    const std::string url = profile_ ? profile_->avatarUrl : std::string();
    if (url.empty()) {
        SetTexture(defaultAvatar);
        currentAvatarUrl_.clear();
        return;
    }
    // currentAvatarUrl_ is set only after a picture has been shown, so an address whose download
    // failed is tried again at the next refresh.
    if (url == currentAvatarUrl_ || !gameObject()->activeInHierarchy()) {
        return;
    }
    if (url.rfind("https://", 0) != 0) {
        Engine::Debug::LogWarning("Avatar address refused (not https)");
        return;
    }
    Engine::Ref<PlayerProfileVisualizer> self(this);
    SharedUtility::DownloadManager::Download(url, [self, url](const Engine::WebRequest& request) {
        // The row may be gone by the time the answer arrives, hence the check on self. The byte
        // cap is tested before decoding, the side limit after it, when the dimensions are known.
        if (!self || request.result() != Engine::WebRequest::Result::Success ||
            request.data().size() > MaxAvatarBytes) {
            return;
        }
        auto texture = Engine::Texture2D::Create(2, 2);
        if (!texture->LoadImage(request.data()) || texture->width() > MaxAvatarSide ||
            texture->height() > MaxAvatarSide) {
            return;
        }
        try {
            self->SetTexture(texture);
            self->currentAvatarUrl_ = url;
        } catch (...) {
        }
    });
}

// The side that runs out first decides the scale. In an 80 x 60 box (aspect 1.33) a 200 x 100
// picture becomes 80 x 40, and a 100 x 100 one becomes 60 x 60.
Engine::Vector2 PlayerProfileVisualizer::FitSize(const Engine::Vector2& box, float width, float height) {
    const float aspect = width / height;
    if (box.x / box.y > aspect) {
        return {box.y * aspect, box.y};
    }
    return {box.x, box.x / aspect};
}

void PlayerProfileVisualizer::SetTexture(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!avatar) {
        return;
    }
    if (!texture) {
        avatar->SetTexture(std::shared_ptr<Engine::Texture2D>());
        return;
    }
    const Engine::Vector2 size = FitSize(initialAvatarDeltaSize, static_cast<float>(texture->width()),
                                         static_cast<float>(texture->height()));
    // A downloaded picture is drawn with a white tint; the default picture leaves the avatar's
    // colour as it is.
    if (texture != defaultAvatar) {
        avatar->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    avatar->SetTexture(texture);
    if (auto* rect = avatar->rectTransform()) {
        rect->SetSizeDelta(size);
    }
}

} // namespace Vorn::Game::Menu
