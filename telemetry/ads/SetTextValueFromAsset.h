#pragma once
// Puts the whole text of a text asset into the text element of its own object when it starts (the consent
// form's long texts live in assets, not in the scene).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "foundation/assets/ResourceKinds.h"

namespace Vorn::SDK {

class SetTextValueFromAsset final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.SDK.SetTextValueFromAsset")
public:
    SharedUtility::TextAssetResource textAsset;

    SetTextValueFromAsset() = default;
    SetTextValueFromAsset& operator=(const SetTextValueFromAsset& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
};

} // namespace Vorn::SDK
