#pragma once
// Takes the clip the video provider delivers; null when it has none for the id.

#include "engine/render/VideoClip.h"

#include <memory>

namespace Vorn::Game::Menu {

class IVideoClipListener {
public:
    virtual ~IVideoClipListener() = default;
    virtual void SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) = 0;
};

} // namespace Vorn::Game::Menu
