#pragma once
// One-shot components placed on screens: one registers every localised text below it with its registry
// when created, the other refreshes a list of texts when it starts; both then remove themselves.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizedText.h"

#include <vector>

namespace Vorn::UI {

class RegisterLocalizedTextComponents : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.RegisterLocalizedTextComponents")
protected:
    void Awake() override;
};

class LocalizedTextRefreshOnStart : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.LocalizedTextRefreshOnStart")
public:
    std::vector<Engine::Ref<LocalizedText>> texts;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
};

/// A marker with no members.
class LocalizedSceneValidator {};

} // namespace Vorn::UI
