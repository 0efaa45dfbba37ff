#pragma once
// A file of the built-in resources read as it stands: its text and its bytes (Resources::Load<TextAsset>).

#include "engine/core/ScriptableObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class TextAsset final : public ScriptableObject {
    ENGINE_TYPE("Engine.TextAsset")
public:
    TextAsset() = default;

    const std::string& text() const { return text_; }
    std::vector<std::uint8_t> bytes() const { return {text_.begin(), text_.end()}; }
    void SetContent(std::string content) { text_ = std::move(content); }

private:
    std::string text_;
};

} // namespace Engine
