#pragma once
// The small enumerations and listener interfaces of the localised components.

#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::UI {

class LanguagePreset;
class FontPreset;

/// Which registry a component belongs to.
enum class Tag : std::int32_t { Unassigned = 0, SceneIndependent = 1 };
const Engine::EnumTable& DescribeEnum(Tag);

/// The nine alignment points, in reading order from the upper left.
enum class TextAlignment : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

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
