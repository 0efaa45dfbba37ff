/*
 * Sizes a layout group's rectangle to its padding, children and spacing. FindChildElements
 * collects the children that take part in layout, and Rebuild adds up the list as it stands, so
 * the list has to be filled, by that call or in the designer fields, before Rebuild.
 */
#include "menu/toolkit/LayoutContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Vorn::Game::Menu {

using Engine::UI::RectTransform;

const Engine::FieldTable& LayoutContentSizeFitter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("findChildsOnRebuild", &LayoutContentSizeFitter::findChildsOnRebuild)
                                  .Field("horizontalFit", &LayoutContentSizeFitter::horizontalFit)
                                  .Field("verticalFit", &LayoutContentSizeFitter::verticalFit)
                                  .Field("childElements", &LayoutContentSizeFitter::childElements);
    return table;
}

void LayoutContentSizeFitter::FindChildElements() {
    childElements.clear();
    Engine::Transform* own = transform();
    for (std::int32_t i = 0; i < own->childCount(); ++i) {
        Engine::Transform* child = own->GetChild(i);
        const auto* element = child->GetComponent<Engine::UI::LayoutElement>();
        // A child that opts out of layout takes no room in the group, so it must not add to the
        // size.
        if (element != nullptr && element->ignoreLayout()) {
            continue;
        }
        // Inactive children are listed too; activity is checked at each rebuild, so switching a
        // child on or off needs no new search.
        childElements.emplace_back(child->GetComponent<RectTransform>());
    }
}

void LayoutContentSizeFitter::Rebuild() {
    // Looked up once and kept; a reference that is still unset is searched for again on the next
    // call.
    if (!rectTransform) {
        rectTransform = GetComponent<RectTransform>();
    }
    if (!layoutGroup) {
        layoutGroup = GetComponent<Engine::UI::LayoutGroup>();
    }
    RectTransform* own = rectTransform.Get();
    const Engine::UI::LayoutGroup* group = layoutGroup.Get();
    if (own == nullptr || group == nullptr) {
        Engine::Debug::LogError("LayoutContentSizeFitter: the object has no layout group");
        return;
    }
    // A row has spacing only across and a column only down, while a grid has both. Another kind of
    // group counts as having none.
    float spacingX = 0.0f;
    float spacingY = 0.0f;
    if (const auto* grid = dynamic_cast<const Engine::UI::GridLayoutGroup*>(group)) {
        spacingX = grid->spacing().x;
        spacingY = grid->spacing().y;
    } else if (const auto* row = dynamic_cast<const Engine::UI::HorizontalLayoutGroup*>(group)) {
        spacingX = row->spacing();
    } else if (const auto* column = dynamic_cast<const Engine::UI::VerticalLayoutGroup*>(group)) {
        spacingY = column->spacing();
    }
    // Sums sizes along one axis, with spacing added for entries after the first. With padding 20,
    // spacing 10 and active children of 100, 50 and 50, that is 20 + 100 + 60 + 60 = 240.
    const auto fit = [&](float padding, float spacing, bool horizontal) {
        float size = padding;
        for (std::size_t i = 0; i < childElements.size(); ++i) {
            const RectTransform* child = childElements[i].Get();
            // Destroyed, missing or inactive children add neither size nor spacing.
            if (child == nullptr || !child->gameObject()->activeSelf()) {
                continue;
            }
            size += horizontal ? child->sizeDelta().x : child->sizeDelta().y;
            if (i != 0) {
                size += spacing;
            }
        }
        return size;
    };
    const auto& padding = group->padding();
    // Each axis is changed only when its flag is set; otherwise the rectangle keeps its size
    // there.
    if (horizontalFit) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                       fit(static_cast<float>(padding.horizontal()), spacingX, true));
    }
    if (verticalFit) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       fit(static_cast<float>(padding.vertical()), spacingY, false));
    }
}

} // namespace Vorn::Game::Menu
