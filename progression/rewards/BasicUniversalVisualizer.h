#pragma once
// The base of every item view of the rewards and the store: a picture asked of the sprite provider, a count
// label, and an event raised after each complete redraw that the child decorations listen to. Pooled and
// reused by its owners. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/collection/ItemVisualizerBase.h"
#include "menu/toolkit/ImageAspectRatioFitter.h"
#include "presentation/ISpriteProvider.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

class BasicUniversalVisualizer : public Engine::Behaviour,
                                 public IItemVisualizer,
                                 public Gameplay::ISpriteListener {
public:
    /// Shown while a downloadable picture still loads.
    static constexpr const char* LoadingSpriteId = "LOADING_MED";

    Engine::Ref<Engine::UI::Image> picture;
    Engine::Ref<ImageAspectRatioFitter> imageRatioFitter;
    Engine::Ref<UI::LocalizedTextMesh> countText;
    UI::FormattedNumber countTextFormat;
    /// Raised after each change of the shown item.
    Engine::Event<> onVisualizationUpdated;

    Engine::Event<>& OnVisualizationUpdated() final { return onVisualizationUpdated; }

    /// The provider answers through SetSprite, at once or when the picture has loaded. An empty id clears it.
    virtual void SetPicture(const std::string& spriteId);
    /// Shows the picture only when there is a sprite.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    /// A card's count gets the card sprite in front when the label takes rich text.
    virtual void SetCount(float count);

    /// The view's own rectangle, looked up once.
    Engine::UI::RectTransform* ViewRect();

    static const Engine::FieldTable& DesignerFields();

protected:
    BasicUniversalVisualizer() = default;
    BasicUniversalVisualizer& operator=(const BasicUniversalVisualizer& other);

    void RaiseUpdated();

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform_;
};

} // namespace Vorn::Game::Menu
