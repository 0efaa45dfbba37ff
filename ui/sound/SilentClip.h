#pragma once
// The document of a sound clip in the resources: the game's clips play on a silent backend, so a clip is
// its name and its length. {"asset": "Vorn.UI.SilentClip", "fields": {"clipName": "Click", "length": 0.15}}

#include "engine/core/FieldTable.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <string_view>

namespace Vorn::UI {

class SilentClip : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.SilentClip")
public:
    std::string clipName;
    float length = 0.0f;

    SilentClip() = default;

    /// Makes the audio clip of the document at `path` known to the clip registry, unless a clip is
    /// registered there already. Nothing when there is no such document.
    static void EnsureRegistered(std::string_view path);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
