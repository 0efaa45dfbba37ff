/*
 * Builds the library tweens for colour, position, rotation and scale sequences.
 * TweenSequence::Create calls CreateTween once per parameter record, in order, and appends each
 * result. Each CreateTween here follows the same steps: save the current value, create the tween
 * towards `to`, let Finish apply `from`, delay and ease, then write the saved value back. The
 * write-back has to follow Finish, or the object could be left showing a start value before
 * anything plays.
 */
#include "ui/TweenSequences.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace Vorn::UI {

ColorTweenSequence& ColorTweenSequence::operator=(const ColorTweenSequence& other) {
    // The base copies settings but not the built sequence, so a sequence this object has already
    // built keeps its old tweens until Create runs again. Rednerer and UIGraphic are not copied
    // either.
    TweenSequence::operator=(other);
    materialIndex = other.materialIndex;
    materialProperty = other.materialProperty;
    return *this;
}

const Engine::FieldTable& TweenColor::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("duration", &TweenColor::duration)
                                  .Field("delay", &TweenColor::delay)
                                  .Field("from", &TweenColor::from)
                                  .Field("to", &TweenColor::to);
    return table;
}

const Engine::FieldTable& ColorTweenSequence::DesignerFields() {
    // Neither loopType nor ease is listed, so designer data read through this table leaves them at
    // Restart and Unset.
    static const auto table = Engine::FieldTable()
                                  .Field("delay", &ColorTweenSequence::delay)
                                  .Field("loops", &ColorTweenSequence::loops)
                                  .Field("intervals", &ColorTweenSequence::intervals)
                                  .Field("parameters", &ColorTweenSequence::parameters)
                                  .Field("materialIndex", &ColorTweenSequence::materialIndex)
                                  .Field("materialProperty", &ColorTweenSequence::materialProperty);
    return table;
}

Engine::Tween ColorTweenSequence::CreateTween(const TweenColor& record) {
    // The lookup runs only while both are unset; one assigned beforehand is enough to prevent it.
    // If both are found, the renderer wins below.
    if (!Rednerer && !UIGraphic) {
        Rednerer = GetComponent<Engine::Renderer>();
        UIGraphic = GetComponent<Engine::UI::Graphic>();
    }
    Engine::Func<Engine::Color> getter;
    Engine::Action<Engine::Color> setter;
    if (Engine::Renderer* renderer = Rednerer.Get()) {
        const auto& materials = renderer->materials();
        if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials.size()) {
            // A bad index yields an empty tween and does not fall back to the graphic; Create
            // still passes that empty tween to Append.
            return {};
        }
        // The material and property name are captured by value, so the tween keeps the material
        // alive and keeps using it even if materialIndex or materialProperty changes later. Such a
        // change takes effect at the next Create.
        std::shared_ptr<Engine::Material> material = materials[static_cast<std::size_t>(materialIndex)];
        const std::string property = materialProperty.empty() ? std::string("_Color") : materialProperty;
        getter = [material, property] { return material->GetColor(property); };
        setter = [material, property](Engine::Color c) { material->SetColor(property, c); };
    } else if (Engine::UI::Graphic* graphic = UIGraphic.Get()) {
        // The reference is tested on every call because the graphic may be destroyed while the
        // tween exists; reads then give a default colour and writes do nothing.
        const Engine::Ref<Engine::UI::Graphic> ref = graphic;
        getter = [ref] { return ref ? ref->color() : Engine::Color(); };
        setter = [ref](Engine::Color c) {
            if (ref) {
                ref->SetColor(c);
            }
        };
    } else {
        return {};
    }
    // Must be read before the tween is made. With the default record, `from` has alpha 0, so an
    // opaque graphic could otherwise turn invisible on building; writing `current` back keeps its
    // alpha at 1.
    const Engine::Color current = getter();
    Engine::Tween tween = Finish(
        Engine::Tweens::To(getter, setter, record.to, record.duration).SetTarget(this), record.from, record);
    setter(current);
    return tween;
}

PositionTweenSequence& PositionTweenSequence::operator=(const PositionTweenSequence& other) {
    TweenSequence::operator=(other);
    localSpace = other.localSpace;
    return *this;
}

Engine::Tween PositionTweenSequence::CreateTween(const TweenVector& record) {
    Engine::Transform* t = transform();
    // The local position serves for world-space moves too: the parent does not move during
    // building, so restoring it also restores the world position.
    const Engine::Vector3 current = t->localPosition();
    Engine::Tween tween = localSpace ? Engine::Tweens::LocalMove(t, record.to, record.duration)
                                     : Engine::Tweens::Move(t, record.to, record.duration);
    tween = Finish(tween, record.from, record);
    t->SetLocalPosition(current);
    return tween;
}

RotationTweenSequence& RotationTweenSequence::operator=(const RotationTweenSequence& other) {
    TweenSequence::operator=(other);
    localSpace = other.localSpace;
    mode = other.mode;
    return *this;
}

Engine::Tween RotationTweenSequence::CreateTween(const TweenVector& record) {
    Engine::Transform* t = transform();
    // Saved as a quaternion although the record holds vectors, so the exact rotation comes back
    // without a conversion through angles.
    const Engine::Quaternion current = t->localRotation();
    Engine::Tween tween = localSpace ? Engine::Tweens::LocalRotate(t, record.to, record.duration, mode)
                                     : Engine::Tweens::Rotate(t, record.to, record.duration, mode);
    tween = Finish(tween, record.from, record);
    t->SetLocalRotation(current);
    return tween;
}

const Engine::FieldTable& TweenVector::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("duration", &TweenVector::duration)
                                  .Field("delay", &TweenVector::delay)
                                  .Field("from", &TweenVector::from)
                                  .Field("to", &TweenVector::to);
    return table;
}

const Engine::FieldTable& ScaleTweenSequence::DesignerFields() {
    // As with colours, loopType and ease are absent and keep their defaults.
    static const auto table = Engine::FieldTable()
                                  .Field("delay", &ScaleTweenSequence::delay)
                                  .Field("loops", &ScaleTweenSequence::loops)
                                  .Field("intervals", &ScaleTweenSequence::intervals)
                                  .Field("parameters", &ScaleTweenSequence::parameters);
    return table;
}

Engine::Tween ScaleTweenSequence::CreateTween(const TweenVector& record) {
    Engine::Transform* t = transform();
    const Engine::Vector3 current = t->localScale();
    // Scale has no world-space variant here, so `from` and `to` are both local scales, matching
    // the value saved above and restored below.
    Engine::Tween tween = Finish(Engine::Tweens::Scale(t, record.to, record.duration), record.from, record);
    t->SetLocalScale(current);
    return tween;
}

} // namespace Vorn::UI
