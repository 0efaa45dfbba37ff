/*
 * Forwards two UI operations to functions installed from outside, and answers with a harmless
 * default while a hook is empty.
 */
#include "foundation/assets/UIServices.h"

#include "engine/core/Log.h"

namespace SharedUtility {

namespace {
// The flag belongs to the calling function, so each missing hook gets its own single line even if
// it is asked for on many frames.
void ReportMissing(bool& reported, const char* name) {
    if (!reported) {
        reported = true;
        Engine::Debug::LogError(std::string("UIServices: ") + name + " is not installed");
    }
}
} // namespace

// A local static is built on the first call, so a hook can be assigned even during static
// initialisation of another source file.
UIServices::AdjustRectSizeFunction& UIServices::AdjustRectSizeHook() {
    static AdjustRectSizeFunction hook;
    return hook;
}

UIServices::CountCornersFunction& UIServices::CountCornersVisibleFromHook() {
    static CountCornersFunction hook;
    return hook;
}

Engine::Vector2 UIServices::AdjustRectSize(Engine::UI::RectTransform& rect, EasyUI::AspectMode mode,
                                           float width, float height, float ratio) {
    // An empty std::function tests false; calling it would throw.
    if (const auto& hook = AdjustRectSizeHook()) {
        return hook(rect, mode, width, height, ratio);
    }
    static bool reported = false;
    ReportMissing(reported, "AdjustRectSize");
    return {width, height};
}

std::int32_t UIServices::CountCornersVisibleFrom(const Engine::UI::RectTransform& rect,
                                                 const Engine::Camera& camera) {
    if (const auto& hook = CountCornersVisibleFromHook()) {
        return hook(rect, camera);
    }
    static bool reported = false;
    ReportMissing(reported, "CountCornersVisibleFrom");
    // All four corners count as visible, so a caller that pauses hidden content keeps it running.
    return 4;
}

} // namespace SharedUtility
