#pragma once
// A row of rewards on the reward screen, built from item ids and amounts in the order each id was first
// added (equal ids are summed); a row with nothing to show hides itself.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/gameplay/TemplatePoolExtended.h"
#include "models/TheoreticalItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Gameplay::Hud {

class MatchResultItemUI;

class MatchRewardVisualizerUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hud.MatchRewardVisualizerUI")
public:
    using ItemList = std::vector<std::pair<std::string, std::int32_t>>;

    /// Kept inactive; the items are its copies.
    Engine::Ref<MatchResultItemUI> template_;

    MatchRewardVisualizerUI() = default;
    /// A copy starts with its own pool; the items belong to the original.
    MatchRewardVisualizerUI& operator=(const MatchRewardVisualizerUI& other);

    ItemList Items;

    void Init();
    void AddItem(const std::string& id, std::int32_t amount);
    void AddItems(const std::optional<std::vector<Lumio::Shared::Models::TheoreticalItem>>& items);
    void AddItems(const std::map<std::string, std::int32_t>& items);
    void Visualize();
    void Visualize(const ItemList& values);
    /// The items shown now, in order.
    const std::vector<Engine::Ref<MatchResultItemUI>>& Shown() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;

private:
    std::unique_ptr<TemplatePoolExtended<MatchResultItemUI>> pool_;
};

} // namespace Vorn::Gameplay::Hud
