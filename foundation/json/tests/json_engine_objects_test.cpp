#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "foundation/json/JsonEngineObjects.h"
#include "models/JsonTools.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using SharedUtility::JsonTools;

struct AiSettings {
    std::string name = "default";
    Engine::Ref<Engine::GameObject> target;
    Engine::GameObject* anchor = nullptr;
    float range = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("target", self.target);
        visit("anchor", self.anchor);
        visit("range", self.range);
    }
    LUMIO_VISIT_FIELDS
};

TEST(JsonEngineObjects, ReferencesToEngineObjectsAreLeftOut) {
    const Engine::Testing::EngineScope engine;
    AiSettings settings;
    settings.name = "clone";
    settings.range = 4;
    settings.target = Engine::GameObject::Create("Target");
    settings.anchor = settings.target.Get();

    EXPECT_EQ(JsonTools::ToJson(settings), R"({"name":"clone","range":4.0})");
    const AiSettings copy = JsonTools::DeepJsonClone(settings);
    EXPECT_EQ(copy.name, "clone");
    EXPECT_EQ(copy.range, 4);
    EXPECT_EQ(copy.target.Get(), nullptr);
    EXPECT_EQ(copy.anchor, nullptr);
    EXPECT_TRUE(JsonTools::DeepJsonCompare(settings, copy));

    AiSettings strict;
    EXPECT_TRUE(JsonTools::TryDeserializeStrict(R"({"name":"x","range":2})", strict))
        << "skipped members are not required";
    EXPECT_FALSE(JsonTools::TryDeserializeStrict(R"({"name":"x","range":2,"target":null})", strict));
}

} // namespace
