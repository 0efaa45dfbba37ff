#pragma once
// The per-scene registry of localised components, "[LocalizedScene]": made in the active scene on first
// need and destroyed with its scene.

#include "ui/localization/LocalizedSceneBase.h"

namespace Vorn::UI {

class LocalizedScene : public LocalizedSceneBase<LocalizedScene> {
    ENGINE_TYPE("Vorn.UI.LocalizedScene")
public:
    /// The bound registry: a loaded one (inactive included) or a new one. While the application quits,
    /// the last bound one (possibly null) and nothing is made.
    static LocalizedScene* Instance();
    static bool IsApplicationQuitting() { return isApplicationQuitting; }

    Tag RequiredTag() const override { return Tag::Unassigned; }

    /// Forgets the binding and the quitting flag (engine reset).
    static void ResetStatics();

protected:
    void Awake() override;

private:
    static void OnQuit();
    static inline Engine::Ref<LocalizedScene> mInstance;
    static inline bool isApplicationQuitting = false;
};

} // namespace Vorn::UI
