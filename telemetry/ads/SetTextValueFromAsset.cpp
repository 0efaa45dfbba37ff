/*
 * On start, finds the text element beside it, resolves the asset reference and copies the asset's
 * text across.
 */
#include "telemetry/ads/SetTextValueFromAsset.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Vorn::SDK {

// Takes over only the path and guid that identify the asset, not anything else the resource object
// may hold.
SetTextValueFromAsset& SetTextValueFromAsset::operator=(const SetTextValueFromAsset& other) {
    Behaviour::operator=(other);
    textAsset.resourcePath = other.textAsset.resourcePath;
    textAsset.guid = other.textAsset.guid;
    return *this;
}

const Engine::FieldTable& SetTextValueFromAsset::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("textAsset", &SetTextValueFromAsset::textAsset);
    return table;
}

void SetTextValueFromAsset::Start() {
    Engine::UI::Text* text = gameObject()->GetComponent<Engine::UI::Text>();
    // Without a text element there is nowhere to write, so the asset is not even resolved.
    if (text == nullptr) {
        Engine::Debug::LogError("SetTextValueFromAsset: no text element on " + gameObject()->name());
        return;
    }
    // A missing asset is logged by its reference.
    if (Engine::TextAsset* asset = textAsset.Value()) {
        text->SetText(asset->text());
    }
}

} // namespace Vorn::SDK
