/*
 * Ties an asset type to a named struct whose whole behaviour is inherited from ResourceReference.
 * The asset type also selects the ResourceLoading variant behind it: video and audio clips are
 * held by shared pointer and stay alive with the reference, the other four by a weak Ref that
 * reads as none once the asset is destroyed.
 */
#pragma once
// The named kinds of resource references, one per asset type that designer data names.

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoClip.h"
#include "foundation/assets/ResourceReference.h"

namespace SharedUtility {

struct VideoClipResource : ResourceReference<Engine::VideoClip> {
    using ResourceReference::ResourceReference;
};
struct AudioClipResource : ResourceReference<Engine::AudioClip> {
    using ResourceReference::ResourceReference;
};
struct ParticleSystemResource : ResourceReference<Engine::ParticleSystem> {
    using ResourceReference::ResourceReference;
};
struct GameObjectResource : ResourceReference<Engine::GameObject> {
    using ResourceReference::ResourceReference;
};
struct RendererResource : ResourceReference<Engine::Renderer> {
    using ResourceReference::ResourceReference;
};
struct TextAssetResource : ResourceReference<Engine::TextAsset> {
    using ResourceReference::ResourceReference;
};

} // namespace SharedUtility
