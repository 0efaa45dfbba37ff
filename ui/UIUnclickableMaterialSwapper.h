#pragma once
// Marks a control that cannot be clicked: material 0 while its Clickable is not interactable, no
// material while it is.

#include "engine/core/Ref.h"
#include "ui/Clickable.h"
#include "ui/UIMaterialSwapper.h"

namespace Vorn::UI {

class UIUnclickableMaterialSwapper : public UIMaterialSwapper {
    ENGINE_TYPE("Vorn.UI.UIUnclickableMaterialSwapper")
public:
    /// The Clickable on its own object, taken at creation.
    Engine::Ref<Clickable> clickable;

    UIUnclickableMaterialSwapper() = default;

    static const Engine::FieldTable& DesignerFields() { return UIMaterialSwapper::DesignerFields(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInteractable() { SwapMaterial(-1); }
    void OnUninteractable() { SwapMaterial(0); }
};

} // namespace Vorn::UI
