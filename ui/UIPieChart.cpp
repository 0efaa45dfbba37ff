#include "ui/UIPieChart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Vorn::UI {

const Engine::FieldTable& PieChartSegment::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("color", &PieChartSegment::color)
                                  .Field("value", &PieChartSegment::value)
                                  .Field("outlineSize", &PieChartSegment::outlineSize)
                                  .Field("outlineColor", &PieChartSegment::outlineColor);
    return table;
}

UIPieChart& UIPieChart::operator=(const UIPieChart& other) {
    Behaviour::operator=(other);
    sourceImage = other.sourceImage;
    clockwise = other.clockwise;
    size = other.size;
    segments = other.segments;
    return *this;
}

const Engine::FieldTable& UIPieChart::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("clockwise", &UIPieChart::clockwise)
                                  .Field("size", &UIPieChart::size)
                                  .Field("segments", &UIPieChart::segments);
    return table;
}

Engine::UI::Image* UIPieChart::MakeSegment(std::size_t index) {
    auto* parent = GetComponent<Engine::UI::RectTransform>();
    auto* rect = Engine::UI::RectTransform::Create("segment_" + std::to_string(index), parent);
    if (parent == nullptr) {
        rect->transform()->SetParent(transform(), false);
    }
    rect->transform()->SetLocalPosition(Engine::Vector3::zero);
    rect->transform()->SetLocalScale(Engine::Vector3::one);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetSprite(sourceImage);
    image->SetType(Engine::UI::Image::Type::Filled);
    image->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    image->SetFillClockwise(clockwise);
    const PieChartSegment& segment = segments[index];
    if (segment.outlineSize > 0.0f) {
        auto* outline = rect->gameObject()->AddComponent<Engine::UI::Outline>();
        outline->SetEffectColor(segment.outlineColor);
        outline->SetEffectDistance({segment.outlineSize, -segment.outlineSize});
    }
    return image;
}

void UIPieChart::Refresh() {
    for (std::size_t i = elements.size(); i-- > 0;) {
        if (!elements[i]) {
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    while (elements.size() > segments.size()) {
        Engine::Object::DestroyImmediate(elements.back()->gameObject());
        elements.pop_back();
    }
    for (std::size_t n = elements.size(); n < segments.size(); ++n) {
        elements.emplace_back(MakeSegment(n));
    }
    float total = 0.0f;
    for (const PieChartSegment& segment : segments) {
        total += segment.value;
    }
    float angle = 0.0f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        Engine::UI::Image* image = elements[i].Get();
        image->SetColor(segments[i].color);
        image->SetFillAmount(total > 0.0f ? segments[i].value / total : 0.0f);
        image->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
        angle -= image->fillAmount() * 360.0f;
    }
}

void UIPieChart::Destruct() {
    for (auto& ref : elements) {
        if (Engine::UI::Image* image = ref.Get()) {
            Engine::Object::DestroyImmediate(image->gameObject());
        }
    }
    elements.clear();
}

} // namespace Vorn::UI
