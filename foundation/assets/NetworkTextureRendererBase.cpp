/*
 * Resolves a picture address, requests its texture from the file cache and hands the result to the
 * virtual SetTexture, so a derived class decides how it is displayed.
 */
#include "foundation/assets/NetworkTextureRendererBase.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "foundation/assets/FileDownloader.h"

namespace EasyUI::NetworkExtension {

void NetworkTextureRendererBase::Awake() {
    if (fetchOnAwake) {
        Fetch();
    }
}

void NetworkTextureRendererBase::Fetch() {
    FetchTexture(multyUrl.Url().value_or(""));
}

void NetworkTextureRendererBase::FetchTexture(const std::string& url) {
    if (url.empty()) {
        Engine::Debug::Log("NetworkTexturRenderer: URL is null");
        return;
    }
    SharedUtility::MultyUrl parsed = SharedUtility::MultyUrl::Create(url);
    const std::optional<std::string> resolved = parsed.Url();
    if (!resolved) {
        Clear();
        return;
    }
    // Compares resolved addresses, so a JSON form and a plain URL that lead to the same picture
    // count as equal. The field changes on delivery, not on request, so repeated calls before that
    // each start a fetch.
    if (resolved == lastFetchedUrl_) {
        return;
    }
    Engine::Ref<NetworkTextureRendererBase> self(this);
    SharedUtility::Downloader::FileDownloader::FetchTexture(
        *resolved,
        [self, fetched = *resolved](std::shared_ptr<Engine::Texture2D> tex) {
            NetworkTextureRendererBase* renderer = self.Get();
            if (renderer == nullptr) {
                return;
            }
            // Set before SetTexture, so code that runs during the update already sees the new URL.
            renderer->lastFetchedUrl_ = fetched;
            renderer->SetTexture(std::move(tex));
        },
        -1);
}

void NetworkTextureRendererBase::Clear() {
    lastFetchedUrl_.reset();
    SetTexture(nullptr);
}

void NetworkTextureRendererBase::SetTexture(std::shared_ptr<Engine::Texture2D> tex) {
    // Released either way; what the flag decides is whose the texture is, which shared values settle.
    texture_ = std::move(tex);
}

} // namespace EasyUI::NetworkExtension
