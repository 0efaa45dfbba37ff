#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"

#include <optional>

namespace Engine::UI {

namespace {
std::optional<Rect>& Stored() {
    static std::optional<Rect> area;
    return area;
}
} // namespace

Rect SafeArea::Get() {
    if (Stored()) {
        return *Stored();
    }
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void SafeArea::Set(const Rect& area) {
    Stored() = area;
}

void SafeArea::Reset() {
    Stored().reset();
}

} // namespace Engine::UI
