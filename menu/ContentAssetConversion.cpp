/*
 * Turns a downloaded asset's raw bytes into an engine object, a sprite or a video clip. Each
 * function handles a null asset silently, but logs the key when the bytes do not decode, so
 * callers must check for null either way.
 */
#include "menu/ContentAssetConversion.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

namespace Vorn::Game::Menu {

std::shared_ptr<Engine::Sprite> SpriteFromAsset(const Engine::ContentAssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    auto texture = Engine::Texture2D::Create(2, 2);
    // Load before creating the sprite: the sprite takes over the texture by move and is built from
    // the decoded picture.
    if (!texture->LoadImage(asset->bytes)) {
        Engine::Debug::LogError("Content asset is not a picture: " + asset->key);
        return nullptr;
    }
    auto sprite = Engine::Sprite::Create(std::move(texture));
    sprite->SetName(asset->key);
    return sprite;
}

std::shared_ptr<Engine::VideoClip> VideoClipFromAsset(const Engine::ContentAssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    // With exceptions off, broken JSON yields a discarded value, which fails is_object() just as
    // an array or a bare number does.
    const auto description = nlohmann::json::parse(asset->text(), nullptr, false);
    if (!description.is_object()) {
        Engine::Debug::LogError("Content asset is not a video clip description: " + asset->key);
        return nullptr;
    }
    auto clip = std::make_shared<Engine::VideoClip>();
    try {
        // A missing key takes its default, while a key of the wrong type throws. So {"width": 640}
        // gives height 0 and 30 frames per second, but {"width": "640"} lands in the catch.
        clip->name = description.value("name", asset->key);
        clip->width = description.value("width", 0);
        clip->height = description.value("height", 0);
        clip->frameCount = description.value("frameCount", std::int64_t{0});
        clip->frameRate = description.value("frameRate", 30.0);
    } catch (const nlohmann::json::exception&) {
        Engine::Debug::LogError("Content asset is not a video clip description: " + asset->key);
        return nullptr;
    }
    clip->originalPath = asset->key;
    return clip;
}

} // namespace Vorn::Game::Menu
