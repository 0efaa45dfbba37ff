#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsLifetime.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace SharedUtility {
namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::Ref;

class Probe : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Probe")
};

class LifetimeTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
};

TEST_F(LifetimeTest, SafeDestroyOfATransformTakesTheWholeObject) {
    GameObject* object = GameObject::Create("Crate");
    Ref<GameObject> held(object);
    Tools::SafeDestroy(object->transform());
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(held);
}

TEST_F(LifetimeTest, SafeDestroyOfAComponentTakesOnlyIt) {
    GameObject* object = GameObject::Create("Crate");
    Ref<Probe> probe(object->AddComponent<Probe>());
    Ref<GameObject> held(object);
    Tools::SafeDestroy(probe);
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(held);
    Tools::SafeDestroy(probe);
    Tools::SafeDestroy(nullptr);
}

TEST_F(LifetimeTest, TryDestroyAnswersWhetherThereWasSomethingToDestroy) {
    GameObject* object = GameObject::Create("Crate");
    Ref<Probe> probe(object->AddComponent<Probe>());
    EXPECT_TRUE(Tools::TryDestroy(probe));
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(Ref<GameObject>(object)) << "the component only";
    EXPECT_FALSE(Tools::TryDestroy(probe));
    EXPECT_FALSE(Tools::TryDestroy(nullptr));
}

TEST_F(LifetimeTest, DestroyedAndNullAreToldApart) {
    GameObject* alive = GameObject::Create("Alive");
    GameObject* gone = GameObject::Create("Gone");
    Ref<GameObject> goneRef(gone);
    Object::DestroyImmediate(gone);

    EXPECT_FALSE(Tools::IsDestroyed(nullptr));
    EXPECT_FALSE(Tools::IsDestroyed(alive));
    EXPECT_TRUE(Tools::IsDestroyed(gone));

    EXPECT_TRUE(Tools::IsNullOrDestroyed(nullptr));
    EXPECT_TRUE(Tools::IsNullOrDestroyed(gone));
    EXPECT_TRUE(Tools::IsNullOrDestroyed(goneRef));
    EXPECT_FALSE(Tools::IsNullOrDestroyed(alive));
    EXPECT_FALSE(Tools::IsNullOrDestroyed(Ref<GameObject>(alive)));
    EXPECT_FALSE(Tools::IsNullOrDestroyed(std::string("text")));
    EXPECT_FALSE(Tools::IsNullOrDestroyed(5));
    const int* noInt = nullptr;
    EXPECT_TRUE(Tools::IsNullOrDestroyed(noInt));
    EXPECT_TRUE(Tools::IsNullOrDestroyed(std::shared_ptr<int>()));
    EXPECT_TRUE(Tools::IsNullOrDestroyed(std::optional<int>()));
}

TEST_F(LifetimeTest, TrulyEqualNeedsBothOrNeitherMissing) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* gone = GameObject::Create("Gone");
    Object::DestroyImmediate(gone);
    struct Case {
        const Object* x;
        const Object* y;
        bool equal;
    };
    for (const Case& c :
         {Case{a, a, true}, Case{a, b, false}, Case{nullptr, nullptr, true}, Case{gone, nullptr, true},
          Case{gone, gone, true}, Case{a, nullptr, false}, Case{gone, a, false}}) {
        EXPECT_EQ(Tools::TrulyEqual(c.x, c.y), c.equal);
        EXPECT_EQ(Tools::TrulyEqual(c.y, c.x), c.equal);
    }
    EXPECT_TRUE(Tools::TrulyEqual(Ref<GameObject>(a), Ref<GameObject>(a)));
}

TEST(LayerMaskTest, ContainsTestsTheLayersBitModulo32) {
    constexpr std::int32_t mask = (1 << 0) | (1 << 8);
    EXPECT_TRUE(Tools::Contains(mask, 8));
    EXPECT_TRUE(Tools::Contains(mask, 0));
    EXPECT_FALSE(Tools::Contains(mask, 9));
    EXPECT_TRUE(Tools::Contains(mask, 40));
    EXPECT_TRUE(Tools::Contains(-1, 31));
    EXPECT_FALSE(Tools::Contains(0, 31));
}

} // namespace
} // namespace SharedUtility
