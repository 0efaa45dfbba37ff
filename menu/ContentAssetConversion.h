#pragma once
// Content-bundle assets arrive as file bytes: a picture (PNG) becomes a sprite of the whole image, a video
// clip's description (JSON: name, width, height, frameCount, frameRate) becomes a clip. Both are named by
// the asset's key; bytes that do not decode give null, logged.

#include "engine/assets/ContentAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoClip.h"

#include <memory>

namespace Vorn::Game::Menu {

std::shared_ptr<Engine::Sprite> SpriteFromAsset(const Engine::ContentAssetPtr& asset);
std::shared_ptr<Engine::VideoClip> VideoClipFromAsset(const Engine::ContentAssetPtr& asset);

} // namespace Vorn::Game::Menu
