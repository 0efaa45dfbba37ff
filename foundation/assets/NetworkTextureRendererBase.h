#pragma once
// A component that shows a picture published by URL (plain or in the per-platform form), fetched through
// the texture file cache. A later result for the same URL as the one shown changes nothing; results that
// arrive after the component is gone are dropped; requests are not cancelled, so of two URLs fetched in
// quick succession the one that arrives last is shown. Main thread.
//
// Textures are shared values here: "destroying" a replaced texture releases this component's hold on it,
// and one that someone else still holds stays alive with them.

#include "engine/core/Behaviour.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/MultyUrl.h"

#include <memory>
#include <optional>
#include <string>

namespace EasyUI::NetworkExtension {

class NetworkTextureRendererBase : public Engine::Behaviour {
public:
    SharedUtility::MultyUrl multyUrl;
    /// Fetch multyUrl as soon as the component is created.
    bool fetchOnAwake = false;
    /// The textures shown belong to someone else: a replaced one is left alone.
    bool doNotdestroyOldTexture = false;
    /// Designer-set; nothing here reads it.
    Engine::Ref<Engine::UI::RectTransform> parentRect;

    const std::optional<std::string>& LastFetchedUrl() const { return lastFetchedUrl_; }
    const std::shared_ptr<Engine::Texture2D>& texture() const { return texture_; }

    void Fetch();
    /// A URL or a per-platform JSON object; an empty one logs "NetworkTexturRenderer: URL is null".
    void FetchTexture(const std::string& url);
    /// Forgets the URL and removes the picture.
    virtual void Clear();
    virtual void SetTexture(std::shared_ptr<Engine::Texture2D> tex);

protected:
    NetworkTextureRendererBase() = default;
    void Awake() override;

    std::optional<std::string> lastFetchedUrl_;
    std::shared_ptr<Engine::Texture2D> texture_;
};

} // namespace EasyUI::NetworkExtension
