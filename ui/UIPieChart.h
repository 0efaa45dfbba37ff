#pragma once
// A pie chart of radial filled images, one child "segment_" + n per segment, each rotated to start
// where the one before it ends. Images are kept between refreshes; outlines are added only when an
// image is made.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace Vorn::UI {

struct PieChartSegment {
    Engine::Color color = Engine::Color::white;
    float value = 0.0f;
    float outlineSize = 1.0f;
    Engine::Color outlineColor = Engine::Color::black;

    static const Engine::FieldTable& DesignerFields();
};

class UIPieChart : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIPieChart")
public:
    /// Drawn by every segment.
    std::shared_ptr<Engine::Sprite> sourceImage;
    bool clockwise = true;
    Engine::Vector2 size{100.0f, 100.0f};
    std::vector<PieChartSegment> segments{PieChartSegment{}, PieChartSegment{}};
    std::vector<Engine::Ref<Engine::UI::Image>> elements;

    UIPieChart() = default;
    UIPieChart& operator=(const UIPieChart& other);

    const std::vector<PieChartSegment>& Segments() const { return segments; }
    void SetSegments(std::vector<PieChartSegment> value) { segments = std::move(value); }

    /// Matches the images to the segments and shows the values.
    void Refresh();
    /// Destroys every segment image.
    void Destruct();

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::UI::Image* MakeSegment(std::size_t index);
};

} // namespace Vorn::UI
