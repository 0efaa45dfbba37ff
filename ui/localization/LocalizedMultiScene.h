#pragma once
// The registry of localised components that outlive scene loads, "[LocalizedMultiScene]": its root
// object survives loads; a second one destroys itself.

#include "ui/localization/LocalizedSceneBase.h"

namespace Vorn::UI {

class LocalizedMultiScene : public LocalizedSceneBase<LocalizedMultiScene> {
    ENGINE_TYPE("Vorn.UI.LocalizedMultiScene")
public:
    static LocalizedMultiScene* Instance();
    static bool IsApplicationQuitting() { return isApplicationQuitting; }

    Tag RequiredTag() const override { return Tag::SceneIndependent; }

    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OnQuit();
    static inline Engine::Ref<LocalizedMultiScene> mInstance;
    static inline bool isApplicationQuitting = false;
};

} // namespace Vorn::UI
