#pragma once
// Feeds the providers with the reference containers that title data names, once the content preload has
// finished: the sprite and the video clip containers load together and each finished list is handed to its
// provider, which then serves the requests that waited for those ids. A failed load is logged; the
// providers keep what they had.

#include "engine/assets/ContentAsset.h"
#include "engine/assets/ContentHandle.h"
#include "foundation/core/MonoSingleton.h"

#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class AddressableContainersLoader : public SharedUtility::MonoSingleton<AddressableContainersLoader> {
    ENGINE_TYPE("Vorn.Game.Menu.AddressableContainersLoader")
public:
    AddressableContainersLoader() = default;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPreloadFinished(const bool& finished);
    void LoadSprites(const std::vector<std::string>& keys);
    void LoadVideos(const std::vector<std::string>& keys);

    std::vector<Engine::ContentHandle<std::vector<Engine::ContentAssetPtr>>> loads_;
    bool bound_ = false;
};

} // namespace Vorn::Game::Menu
