#pragma once
// The per-scene registry of localised components, "[LocalizedScene]": made in the active scene on first
// need and destroyed with its scene.

#include "ui/localization/LocalizedSceneBase.h"

#include <string_view>

namespace Vorn::UI {

class LocalizedScene : public LocalizedSceneBase<LocalizedScene> {
    ENGINE_TYPE("Vorn.UI.LocalizedScene")
public:
    static constexpr std::string_view ObjectName = "[LocalizedScene]";
    static constexpr std::string_view CreatedLog = ": Singleton is created";

    Tag RequiredTag() const override { return Tag::Unassigned; }
};

} // namespace Vorn::UI
