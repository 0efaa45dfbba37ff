// What a connected client sees of a dropped pickup: the synchronised state and event, the fly-in from the
// victim's chest and the shrink when it is taken.

#include "engine/core/Testing.h"
#include "engine/render/MeshRenderer.h"
#include "match/modes/brawl/tests/BrawlWorld.h"
#include "presentation/effects/BrawlPointObjectFX.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

const Engine::Vector3 FxOffset{0.0f, 0.5f, 0.0f};

class PickupFXTest : public Testing::BrawlWorld {
protected:
    /// The pickup with a presentation child holding a renderer, half a metre up.
    Engine::GameObject* PointTemplate() override {
        Engine::GameObject* object = BrawlWorld::PointTemplate();
        Engine::GameObject* child = Engine::GameObject::CreateTemplate("fx", object->transform());
        child->transform()->SetLocalPosition(FxOffset);
        child->AddComponent<Engine::MeshRenderer>();
        object->GetComponent<BrawlPointObject>()->effects = child->AddComponent<BrawlPointObjectFX>();
        return object;
    }
};

TEST_F(PickupFXTest, AClientSeesThePickupFlyInAndShrinkWhenTaken) {
    Fighter victim = Join(1, {});
    Fighter picker = Join(2, {40.0f, 0.0f, 40.0f});
    Step();
    // The heroes have started up as the authority's; a client in this process would hold them back.
    Connect(a);
    std::vector<BrawlPointObject*> changed;
    BrawlModeEvents::OnPointActivityChanged.Add([&](BrawlPointObject* point) { changed.push_back(point); });
    victim.record->SetScore(1.0f);
    hub->RaiseOnPlayerKilled(nullptr, victim.record, 0, 0);
    PelvisTo(victim, {50.0f, 50.0f, 50.0f});
    ASSERT_EQ(BrawlPointObject::ActivePoints.size(), 1u);
    BrawlPointObject* point = BrawlPointObject::ActivePoints.front();

    BrawlPointObject* copy = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        copy = CopyOn<BrawlPointObject>(a, point->netId());
        return copy != nullptr && copy->IsActive();
    }));
    EXPECT_EQ(copy->WorldPosition(), point->WorldPosition());
    EXPECT_EQ(changed, (std::vector<BrawlPointObject*>{point, copy}));
    EXPECT_FALSE(copy->heroVolume);
    auto* fx = dynamic_cast<BrawlPointObjectFX*>(copy->effects.Get());
    ASSERT_NE(fx, nullptr);
    // The authority without a client of its own plays nothing.
    EXPECT_EQ(dynamic_cast<BrawlPointObjectFX&>(*point->effects).tweenTimeline.max, 0.0f);

    StepFor(0.7f);
    EXPECT_TRUE(fx->IsVisible);
    const Engine::Vector3 rest = copy->WorldPosition() + FxOffset;
    EXPECT_LT((fx->transform()->position() - rest).Magnitude(), 1e-3f);
    EXPECT_EQ(fx->transform()->localScale(), Engine::Vector3::one);

    PelvisTo(picker, point->WorldPosition() + Engine::Vector3(0.0f, 0.5f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return !copy->IsActive(); }, 40));
    StepFor(0.3f);
    EXPECT_FALSE(fx->IsVisible);
    EXPECT_FALSE(fx->enabled());
    EXPECT_FALSE(fx->gameObject()->GetComponent<Engine::MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(picker.record->Score(), 1.0f);
}

} // namespace
} // namespace Vorn::Gameplay
