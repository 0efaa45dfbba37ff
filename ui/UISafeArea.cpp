/*
 * Turns the screen's safe area into anchor fractions and writes them to the listed rectangles.
 * Awake or Start makes the first pass, depending on `when`; Update then compares the engine's area
 * with `current` and runs the same pass when they differ. The pass computes the fractions once and
 * hands them to the second Apply for each rectangle. `current` ties the two together: it holds
 * what the last pass used and what the next check compares against.
 */
#include "ui/UISafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/SafeArea.h"

namespace Vorn::UI {

namespace {
constexpr int kCheckEveryFrames = 30;

// Compared with a tolerance, so that rounding in the reported numbers does not start a new pass.
bool SameArea(const Engine::UI::Rect& a, const Engine::UI::Rect& b) {
    return Engine::Mathf::Approximately(a.x, b.x) && Engine::Mathf::Approximately(a.y, b.y) &&
           Engine::Mathf::Approximately(a.width, b.width) && Engine::Mathf::Approximately(a.height, b.height);
}
} // namespace

const Engine::EnumTable& DescribeEnum(UISafeArea::When) {
    static const Engine::EnumTable table{{{"OnAwake", 0}, {"OnStart", 1}}};
    return table;
}

const Engine::FieldTable& UISafeArea::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("when", &UISafeArea::when)
                                  .Field("width", &UISafeArea::width)
                                  .Field("height", &UISafeArea::height)
                                  .Field("rectTransforms", &UISafeArea::rectTransforms)
                                  .Field("keepPositions", &UISafeArea::keepPositions);
    return table;
}

void UISafeArea::Awake() {
    if (when == When::OnAwake) {
        Apply();
    }
}

void UISafeArea::Start() {
    if (when == When::OnStart) {
        Apply();
    }
}

void UISafeArea::Update() {
    // The frame test comes first, so the area is queried on one frame in thirty. A change can
    // therefore go unnoticed for up to thirty frames.
    if (Engine::Time::frameCount() % kCheckEveryFrames == 0 &&
        !SameArea(Engine::UI::SafeArea::Get(), current)) {
        Apply();
    }
}

void UISafeArea::Apply() {
    if (!width && !height) {
        Engine::Debug::LogError("Both width and height are disabled");
        return;
    }
    current = Engine::UI::SafeArea::Get();
    // World positions are read before any anchor changes, since a kept rectangle that sits below a
    // fitted one would shift along with it.
    std::vector<Engine::Vector3> kept;
    kept.reserve(keepPositions.size());
    for (const auto& rect : keepPositions) {
        // An empty entry still gets a placeholder, so that kept[i] and keepPositions[i] stay
        // paired in the loop at the end.
        kept.push_back(rect ? rect->transform()->position() : Engine::Vector3());
    }
    const auto screenWidth = static_cast<float>(Engine::Screen::width());
    const auto screenHeight = static_cast<float>(Engine::Screen::height());
    // On a screen 2000 pixels high, an area from y 100 with height 1800 gives the vertical anchors
    // 0.05 and 0.95.
    const Engine::Vector2 minAnchor(current.xMin() / screenWidth, current.yMin() / screenHeight);
    const Engine::Vector2 maxAnchor(current.xMax() / screenWidth, current.yMax() / screenHeight);
    for (const auto& rect : rectTransforms) {
        if (Engine::UI::RectTransform* live = rect.Get()) {
            Apply(*live, minAnchor, maxAnchor);
        } else {
            Engine::Debug::LogError("Rect is null");
        }
    }
    // Runs after all rectangles are fitted, because fitting another one could move a position
    // already restored.
    for (std::size_t i = 0; i < keepPositions.size(); ++i) {
        if (Engine::UI::RectTransform* live = keepPositions[i].Get()) {
            live->transform()->SetPosition(kept[i]);
        }
    }
}

void UISafeArea::Apply(Engine::UI::RectTransform& rect, Engine::Vector2 minAnchor,
                       Engine::Vector2 maxAnchor) const {
    // SetAnchors takes both axes together, so the present values are the starting point and a
    // disabled axis is written back unchanged.
    Engine::Vector2 anchorMin = rect.anchorMin();
    Engine::Vector2 anchorMax = rect.anchorMax();
    if (width) {
        anchorMin.x = minAnchor.x;
        anchorMax.x = maxAnchor.x;
    }
    if (height) {
        anchorMin.y = minAnchor.y;
        anchorMax.y = maxAnchor.y;
    }
    rect.SetAnchors(anchorMin, anchorMax);
}

} // namespace Vorn::UI
