#pragma once
// The registry of localised components that outlive scene loads, "[LocalizedMultiScene]": its root
// object survives loads; one made while another is bound destroys itself at once.

#include "ui/localization/LocalizedSceneBase.h"

#include <string_view>

namespace Vorn::UI {

class LocalizedMultiScene : public LocalizedSceneBase<LocalizedMultiScene> {
    ENGINE_TYPE("Vorn.UI.LocalizedMultiScene")
public:
    static constexpr std::string_view ObjectName = "[LocalizedMultiScene]";
    static constexpr std::string_view CreatedLog = " Singleton is created";

    Tag RequiredTag() const override { return Tag::SceneIndependent; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::UI
