#pragma once
// The small enumerations and listener interfaces of the localised components.

#include "engine/core/FieldTable.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>

namespace Vorn::UI {

class LanguagePreset;
class FontPreset;

/// Which registry a component belongs to.
enum class Tag : std::int32_t { Unassigned = 0, SceneIndependent = 1 };
const Engine::EnumTable& DescribeEnum(Tag);

/// The nine alignment points, in reading order from the upper left (the plain label's own anchors).
using TextAlignment = Engine::UI::TextAnchor;

class ILanguageListener {
public:
    virtual void OnLanguageChanged(LanguagePreset* language) = 0;

protected:
    ~ILanguageListener() = default;
};

class IFontListener {
public:
    virtual void OnFontChanged(FontPreset* font) = 0;

protected:
    ~IFontListener() = default;
};

} // namespace Vorn::UI
