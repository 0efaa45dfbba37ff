/*
 * The spawn and destroy events of the crown and the ball choose which transform is followed, and
 * Update turns its position into a place for the icon and the arrow. Awake finds the two images,
 * subscribes and then adopts an object that already exists; OnDestroy removes the same four
 * handlers. The handlers go through Follow or Unfollow to SetTarget, which writes the target and
 * nextUpdateTime that Update reads. One object is followed at a time, so a later spawn replaces
 * the earlier target.
 */
#include "presentation/overlays/OffScreenIndicator.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/football/BallTransform.h"
#include "presentation/overlays/OverlayElements.h"
#include "presentation/team/TeamSpriteReference.h"

#include <algorithm>

namespace Vorn::Gameplay {

using CrownHandler = Engine::Action<CrownObject*>;
using BallHandler = Engine::Action<BallTransform*>;

// Copies the designer's fields only. The target, camera, screen midpoint and update time are
// run-time state that the copy fills for itself in Awake, Start and Update.
OffScreenIndicator& OffScreenIndicator::operator=(const OffScreenIndicator& other) {
    Behaviour::operator=(other);
    itemImage = other.itemImage;
    arrowImage = other.arrowImage;
    crownSprite = other.crownSprite;
    footballSprite = other.footballSprite;
    horizontalBorder = other.horizontalBorder;
    verticalBorder = other.verticalBorder;
    arrowDistance = other.arrowDistance;
    return *this;
}

// Lists the same seven fields that operator= copies, so a new designer field belongs in both
// places. The table is built once, on the first call.
const Engine::FieldTable& OffScreenIndicator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("itemImage", &OffScreenIndicator::itemImage)
                                  .Field("arrowImage", &OffScreenIndicator::arrowImage)
                                  .Field("crownSprite", &OffScreenIndicator::crownSprite)
                                  .Field("footballSprite", &OffScreenIndicator::footballSprite)
                                  .Field("horizontalBorder", &OffScreenIndicator::horizontalBorder)
                                  .Field("verticalBorder", &OffScreenIndicator::verticalBorder)
                                  .Field("arrowDistance", &OffScreenIndicator::arrowDistance);
    return table;
}

// The images are bound first because adopting an object at the end of this method already writes
// its sprite to itemImage.
void OffScreenIndicator::Awake() {
    OverlayElements::Bind(itemImage, *transform(), "off_screen_image");
    OverlayElements::Bind(arrowImage, *transform(), "off_screen_arrow");
    mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::main());
    CrownObject::OnSpawned.Add(CrownHandler::Bind<&OffScreenIndicator::OnCrownSpawned>(this));
    CrownObject::OnDestroyed.Add(CrownHandler::Bind<&OffScreenIndicator::OnCrownDestroyed>(this));
    BallTransform::OnSpawned.Add(BallHandler::Bind<&OffScreenIndicator::OnBallSpawned>(this));
    BallTransform::OnDestroyed.Add(BallHandler::Bind<&OffScreenIndicator::OnBallDestroyed>(this));
    SetVisability(false);
    // An object that spawned before this overlay subscribed raised its event unheard, so it is
    // picked up by hand here. With both present the ball wins, as it is adopted last.
    if (!CrownObject::Container.ItemsList.empty()) {
        OnCrownSpawned(CrownObject::Container.ItemsList.front());
    }
    if (BallTransform::HasInstanceCheck()) {
        OnBallSpawned(BallTransform::Inst());
    }
}

void OffScreenIndicator::Start() {
    // The centre in pixels, from which Update measures the arrow's direction: a 1920 by 1080
    // screen gives (960, 540).
    screenMidPoint = Engine::Vector2(static_cast<float>(Engine::Screen::width()) * 0.5f,
                                     static_cast<float>(Engine::Screen::height()) * 0.5f);
}

// The events are static and outlive this component, so a handler left behind would be called on a
// destroyed object.
void OffScreenIndicator::OnDestroy() {
    CrownObject::OnSpawned.Remove(CrownHandler::Bind<&OffScreenIndicator::OnCrownSpawned>(this));
    CrownObject::OnDestroyed.Remove(CrownHandler::Bind<&OffScreenIndicator::OnCrownDestroyed>(this));
    BallTransform::OnSpawned.Remove(BallHandler::Bind<&OffScreenIndicator::OnBallSpawned>(this));
    BallTransform::OnDestroyed.Remove(BallHandler::Bind<&OffScreenIndicator::OnBallDestroyed>(this));
}

void OffScreenIndicator::OnCrownSpawned(CrownObject* crown) {
    if (crown != nullptr) {
        Follow(crown->transform(), crownSprite);
    }
}

void OffScreenIndicator::OnCrownDestroyed(CrownObject* crown) {
    if (crown != nullptr) {
        Unfollow(crown->transform());
    }
}

void OffScreenIndicator::OnBallSpawned(BallTransform* ball) {
    if (ball != nullptr) {
        Follow(ball->transform(), footballSprite);
    }
}

void OffScreenIndicator::OnBallDestroyed(BallTransform* ball) {
    if (ball != nullptr) {
        Unfollow(ball->transform());
    }
}

void OffScreenIndicator::Follow(Engine::Transform* followed, const std::string& sprite) {
    // An empty sprite name leaves the icon as it is, but the object is still followed.
    if (itemImage && !sprite.empty()) {
        ShowSpriteNamed(*itemImage.Get(), sprite);
    }
    SetTarget(followed);
}

void OffScreenIndicator::Unfollow(Engine::Transform* gone) {
    // Only the loss of the current target stops the marker. If the ball has since replaced the
    // crown, the crown's destruction changes nothing.
    if (target.Get() == gone) {
        SetTarget(nullptr);
    }
}

void OffScreenIndicator::SetTarget(Engine::Transform* followed) {
    target = Engine::Ref<Engine::Transform>(followed);
    // Zero lets the next Update place the marker at once instead of waiting out the rest of the
    // interval.
    nextUpdateTime = 0.0f;
    // Nothing is shown here for a new target, since only Update can tell whether it is off screen.
    if (followed == nullptr) {
        SetVisability(false);
    }
}

void OffScreenIndicator::SetVisability(bool visible) {
    OverlayElements::Show(itemImage.Get(), visible);
    OverlayElements::Show(arrowImage.Get(), visible);
}

void OffScreenIndicator::Update() {
    if (!target || Engine::Time::time() < nextUpdateTime) {
        return;
    }
    nextUpdateTime = Engine::Time::time() + UpdateInterval;
    // Looks the camera up again when there was none in Awake or the kept one is gone.
    if (!mainCamera) {
        mainCamera = Engine::Ref<Engine::Camera>(Engine::Camera::main());
    }
    if (!mainCamera || !itemImage) {
        return;
    }
    Engine::Transform* eye = mainCamera->transform();
    const Engine::Vector3 forward = eye->forward();
    const Engine::Vector3 d = target->position() - eye->position();
    const float length = d.Magnitude();
    Engine::Vector3 point = target->position();
    // A dot product of zero or less means the target is beside or behind the camera, where
    // projection would mirror it. The length is tested first so that the division never sees zero.
    // With forward (0, 0, 1) and d (3, 0, -10) the dot is -10, and the point becomes the eye plus
    // (3, 0, 0.1): same side, slightly ahead.
    if (length < 0.00001f || Engine::Vector3::Dot(forward, d / length) <= 0.0f) {
        // Just in front of the camera plane with the same sideways offset: the marker keeps its side.
        point = eye->position() + d - forward * Engine::Vector3::Dot(forward, d) * 1.01f;
    }
    const Engine::Vector3 screen = mainCamera->WorldToScreenPoint(point);
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const float hb = horizontalBorder;
    const float vb = verticalBorder;
    // With a width of 1920 and a border of 50, x from 50 to 1870 counts as on screen, both ends
    // included.
    if (screen.x >= hb && screen.x <= width - hb && screen.y >= vb && screen.y <= height - vb) {
        SetVisability(false);
        return;
    }
    // std::clamp needs its upper bound to be no lower than the lower one. On a width of 80 with a
    // border of 50 the bound would be 30, so std::max lifts it to 50.
    const Engine::Vector2 clamped(std::clamp(screen.x, hb, std::max(hb, width - hb)),
                                  std::clamp(screen.y, vb, std::max(vb, height - vb)));
    itemImage->transform()->SetPosition(Engine::Vector3(clamped.x, clamped.y, 0.0f));
    // A marker exactly at the centre has no direction; the zero vector then puts the arrow on the
    // icon with no rotation.
    const Engine::Vector2 offset = clamped - screenMidPoint;
    const Engine::Vector2 direction =
        offset.Magnitude() < 0.00001f ? Engine::Vector2() : Engine::Vector2::Normalize(offset);
    if (arrowImage) {
        Engine::UI::RectTransform* item = itemImage->rectTransform();
        Engine::UI::RectTransform* arrow = arrowImage->rectTransform();
        // Reads the icon's anchored position, so it must come after the icon has been moved above.
        arrow->SetAnchoredPosition(item->anchoredPosition() + direction * arrowDistance);
        // The angle is measured from straight up, so the arrow sprite has to point up when
        // unrotated.
        const float angle = direction.SqrMagnitude() > 0.0f
                                ? Engine::Vector2::SignedAngle(Engine::Vector2(0.0f, 1.0f), direction)
                                : 0.0f;
        arrowImage->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, angle));
    }
    // Shown last, so the marker never appears at its previous place.
    SetVisability(true);
}

} // namespace Vorn::Gameplay
