// The UI's kind casts answer as a dynamic cast would, however often they are asked and as components
// come and go.

#include "UITestSupport.h"
#include "engine/core/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

#include <string>

namespace Engine::UI {
namespace {

using Testing::UITest;

class ComponentKindTest : public UITest {};

/// Every component of `object` is asked twice whether it is a K: each answer is the cast's.
template <class K>
void ExpectKindsAsCast(const GameObject& object, const char* kind) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        const std::string what = std::string(kind) + " of component " + std::to_string(i);
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(IsOfKind<K>(*component), dynamic_cast<K*>(component) != nullptr) << what;
            EXPECT_EQ(AsKind<K>(component), dynamic_cast<K*>(component)) << what;
        }
    }
    EXPECT_EQ(FirstOfKind<K>(object), object.GetComponent<K>()) << kind;
}

TEST_F(ComponentKindTest, EveryKindAnswersAsItsCastOnEveryComponent) {
    // Components of one, two and none of the kinds side by side, each kind asked after the others.
    Canvas* canvas = MakeCanvas();
    GameObject& object = *canvas->gameObject();
    object.AddComponent<CanvasScaler>();
    object.AddComponent<Image>();
    object.AddComponent<LayoutElement>();
    object.AddComponent<HorizontalLayoutGroup>();
    object.AddComponent<ContentSizeFitter>();
    ExpectKindsAsCast<RectTransform>(object, "RectTransform");
    ExpectKindsAsCast<ILayoutElement>(object, "ILayoutElement");
    ExpectKindsAsCast<ILayoutController>(object, "ILayoutController");
    ExpectKindsAsCast<LayoutElement>(object, "LayoutElement");
    ExpectKindsAsCast<Behaviour>(object, "Behaviour");
    ExpectKindsAsCast<Canvas>(object, "Canvas");
    ExpectKindsAsCast<CanvasScaler>(object, "CanvasScaler");
    ExpectKindsAsCast<Image>(object, "Image (decided per class)");
}

TEST_F(ComponentKindTest, TheFirstOfAKindFollowsComponentsAddedAndDestroyed) {
    auto* object = GameObject::Create("plain");
    EXPECT_EQ(FirstOfKind<RectTransform>(*object), nullptr);
    auto* first = object->AddComponent<RectTransform>();
    EXPECT_EQ(FirstOfKind<RectTransform>(*object), first);
    auto* second = object->AddComponent<RectTransform>();
    EXPECT_EQ(FirstOfKind<RectTransform>(*object), first);
    Object::DestroyImmediate(first);
    EXPECT_EQ(FirstOfKind<RectTransform>(*object), second);
    Object::Destroy(second); // alive until the end of the frame
    EXPECT_EQ(FirstOfKind<RectTransform>(*object), second);
    Application::Step(0.02f);
    EXPECT_EQ(FirstOfKind<RectTransform>(*object), nullptr);
}

} // namespace
} // namespace Engine::UI
