/*
 * Registers the engine's component and asset types and says which of their values a file may set
 * by name. RegisterEngineTypes is the entry point: its first call runs four grouped functions that
 * build field tables and attach them to types, and walks lists of further types that need only be
 * known. The tables are local statics, built when their function first runs and fixed in place
 * until the program ends, because derived tables refer to a base table by address. The
 * DescribeEnum overloads supply the words for enum values. A new component needs a line in a group
 * or a list to be registered from here.
 */
#include "engine/assets/EngineTypes.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SpriteValue.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/camera/RotationComposer.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/AssetType.h"
#include "engine/curves/PathCreator.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/storage/PrefsFlusher.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KitControlPointer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

// Scene files name a light's kind.
const EnumTable& DescribeEnum(LightType) {
    // The parameter has no name because only its type matters: it selects this overload. Each pair
    // ties a word in a file to a number, so "Point" gives 2, and the numbers have to agree with
    // the enumerators of LightType.
    static const EnumTable table{{{"Spot", 0}, {"Directional", 1}, {"Point", 2}, {"Area", 3}}};
    return table;
}

const EnumTable& DescribeEnum(LightShadows) {
    // Serves the "shadows" property of the light table below, where "Hard" gives 1. The words
    // belong to the file format: after renaming one, files that still hold the old word no longer
    // match.
    static const EnumTable table{{{"None", 0}, {"Hard", 1}, {"Soft", 2}}};
    return table;
}

namespace UI {

// Stands in namespace UI because ScrollRect does: argument-dependent lookup on the nested enum
// searches that namespace, so a template elsewhere can find the overload without naming it.
const EnumTable& DescribeEnum(ScrollRect::MovementType) {
    static const EnumTable table{{{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}}};
    return table;
}

} // namespace UI

namespace {

// The engine's components keep their state behind setters, so their tables live here instead of in
// their headers.
const FieldTable& ColliderFields() {
    // What the colliders have in common. The box, sphere and capsule tables name this one as their
    // base and MeshCollider uses it directly, so a change here concerns all four.
    static const auto table = FieldTable()
                                  .Property("enabled", &Collider::enabled, &Collider::SetEnabled)
                                  .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    return table;
}

void RegisterPhysics() {
    // Each Property pairs a getter with a setter. A mass from a file therefore goes through
    // Rigidbody::SetMass, as one set from code would, and whatever the setter does with a value
    // also happens on loading.
    static const auto body =
        FieldTable()
            .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
            .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
            .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
            .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
            .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic);
    // The base is passed by address, so it has to live as long as this table. ColliderFields
    // returns a local static, which is built during this call if nothing asked for it before.
    static const auto box = FieldTable(&ColliderFields())
                                .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
                                .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
    static const auto sphere = FieldTable(&ColliderFields())
                                   .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
                                   .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    // Sphere and capsule both have a center and a radius, but each table binds the methods of its
    // own class. Renaming such a key for both means changing both tables.
    static const auto capsule =
        FieldTable(&ColliderFields())
            .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
            .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
            .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
            .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    // A table has no effect until it is attached to a type. ComponentType::Of<T>() yields the type
    // to attach to, and the tables are complete by this point.
    ComponentType::AttachFields(ComponentType::Of<Rigidbody>(), body);
    ComponentType::AttachFields(ComponentType::Of<BoxCollider>(), box);
    ComponentType::AttachFields(ComponentType::Of<SphereCollider>(), sphere);
    ComponentType::AttachFields(ComponentType::Of<CapsuleCollider>(), capsule);
    // MeshCollider adds nothing of its own, so "enabled" and "isTrigger" are the keys this table
    // offers for it.
    ComponentType::AttachFields(ComponentType::Of<MeshCollider>(), ColliderFields());
    // Of is called for its effect, the registration, and the result is dropped. No joint gets a
    // table here. The lists in RegisterEngineTypes do not repeat the physics types, so removing a
    // line from this function removes that type from the registration.
    ComponentType::Of<ConfigurableJoint>();
    ComponentType::Of<FixedJoint>();
    ComponentType::Of<HingeJoint>();
    ComponentType::Of<SpringJoint>();
}

void RegisterRenderAndAudio() {
    // The table knows no conditions between entries: a file may give both fieldOfView and
    // orthographicSize, whichever way orthographic is set.
    static const auto camera =
        FieldTable()
            .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
            .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
            .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
            .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
            .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
            .Property("depth", &Camera::depth, &Camera::SetDepth)
            .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);
    // "type" and "shadows" are enums and depend on the DescribeEnum overloads at the top: a light
    // of type "Directional" ends in SetType with the enumerator for 1.
    static const auto light =
        FieldTable()
            .Property("type", &Light::type, &Light::SetType)
            .Property("color", &Light::color, &Light::SetColor)
            .Property("intensity", &Light::intensity, &Light::SetIntensity)
            .Property("range", &Light::range, &Light::SetRange)
            .Property("spotAngle", &Light::spotAngle, &Light::SetSpotAngle)
            .Property("shadows", &Light::shadows, &Light::SetShadows)
            .Property("shadowStrength", &Light::shadowStrength, &Light::SetShadowStrength);
    static const auto source =
        FieldTable()
            .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
            .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
            .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
            .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
            .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
            .Property("spatialBlend", &AudioSource::spatialBlend, &AudioSource::SetSpatialBlend)
            .Property("minDistance", &AudioSource::minDistance, &AudioSource::SetMinDistance)
            .Property("maxDistance", &AudioSource::maxDistance, &AudioSource::SetMaxDistance);
    // Bound to the base class Renderer, so that one table can serve MeshRenderer as it is and also
    // be the base of the skinned table. It has to stay above that one, which takes its address.
    static const auto renderer =
        FieldTable().Property("materials", &Renderer::materialAssets, &Renderer::SetMaterialAssets);
    // The key "mesh" reaches different accessors by component: here meshName and SetMeshName, on a
    // skinned renderer meshAsset and SetMeshAsset. A change to one does not carry over to the
    // other.
    static const auto filter = FieldTable().Property("mesh", &MeshFilter::meshName, &MeshFilter::SetMeshName);
    // Not built on the renderer table, so "materials" is no key of this one.
    static const auto sprite = FieldTable()
                                   .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
                                   .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor);
    // "bones" and "rootBone" point at other objects. The readers make every object before they
    // resolve references, so a bone may stand later in the file than the renderer that uses it.
    static const auto skinned =
        FieldTable(&renderer)
            .Property("mesh", &SkinnedMeshRenderer::meshAsset, &SkinnedMeshRenderer::SetMeshAsset)
            .Property("bones", &SkinnedMeshRenderer::boneRefs, &SkinnedMeshRenderer::SetBoneRefs)
            .Property("rootBone", &SkinnedMeshRenderer::rootBoneRef, &SkinnedMeshRenderer::SetRootBoneRef);
    // The types attached here turn up again in the lists of RegisterEngineTypes, so Of runs more
    // than once for each of them and has to allow that. Their fields are attached only here.
    ComponentType::AttachFields(ComponentType::Of<MeshFilter>(), filter);
    ComponentType::AttachFields(ComponentType::Of<MeshRenderer>(), renderer);
    ComponentType::AttachFields(ComponentType::Of<SpriteRenderer>(), sprite);
    ComponentType::AttachFields(ComponentType::Of<SkinnedMeshRenderer>(), skinned);
    ComponentType::AttachFields(ComponentType::Of<Camera>(), camera);
    ComponentType::AttachFields(ComponentType::Of<Light>(), light);
    ComponentType::AttachFields(ComponentType::Of<AudioSource>(), source);
}

// Screens lay out their rectangles and scroll views in files. The anchored position goes last: it is
// measured from the anchors and the pivot.
void RegisterUI() {
    // A new property that shifts the anchors or the pivot belongs above anchoredPosition; placed
    // below it, the position would be set against the old values.
    static const auto rect =
        FieldTable()
            .Property("anchorMin", &UI::RectTransform::anchorMin, &UI::RectTransform::SetAnchorMin)
            .Property("anchorMax", &UI::RectTransform::anchorMax, &UI::RectTransform::SetAnchorMax)
            .Property("pivot", &UI::RectTransform::pivot, &UI::RectTransform::SetPivot)
            .Property("sizeDelta", &UI::RectTransform::sizeDelta, &UI::RectTransform::SetSizeDelta)
            .Property("anchoredPosition", &UI::RectTransform::anchoredPosition,
                      &UI::RectTransform::SetAnchoredPosition);
    // "content" and "viewport" are references to other objects and use the Ref accessors.
    // "movementType" takes its words from the overload in namespace UI, so "Clamped" gives 2.
    static const auto scroll =
        FieldTable()
            .Property("content", &UI::ScrollRect::contentRef, &UI::ScrollRect::SetContentRef)
            .Property("viewport", &UI::ScrollRect::viewportRef, &UI::ScrollRect::SetViewportRef)
            .Property("horizontal", &UI::ScrollRect::horizontal, &UI::ScrollRect::SetHorizontal)
            .Property("vertical", &UI::ScrollRect::vertical, &UI::ScrollRect::SetVertical)
            .Property("movementType", &UI::ScrollRect::movementType, &UI::ScrollRect::SetMovementType)
            .Property("elasticity", &UI::ScrollRect::elasticity, &UI::ScrollRect::SetElasticity)
            .Property("inertia", &UI::ScrollRect::inertia, &UI::ScrollRect::SetInertia)
            .Property("decelerationRate", &UI::ScrollRect::decelerationRate,
                      &UI::ScrollRect::SetDecelerationRate)
            .Property("scrollSensitivity", &UI::ScrollRect::scrollSensitivity,
                      &UI::ScrollRect::SetScrollSensitivity);
    ComponentType::AttachFields(ComponentType::Of<UI::RectTransform>(), rect);
    ComponentType::AttachFields(ComponentType::Of<UI::ScrollRect>(), scroll);
}

// An arena names the agent its nav mesh is baked for beside its bake marker.
void RegisterNavigation() {
    // Describes a plain struct held inside a component, so it is handed to Embed below and not
    // attached to a type. Field takes a pointer to a data member: there is no setter in between to
    // adjust or react to a value.
    static const auto agent = FieldTable()
                                  .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
                                  .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
                                  .Field("agentClimb", &NavMeshBuildSettings::agentClimb)
                                  .Field("agentSlope", &NavMeshBuildSettings::agentSlope)
                                  .Field("cellSize", &NavMeshBuildSettings::cellSize)
                                  .Field("cellHeight", &NavMeshBuildSettings::cellHeight)
                                  .Field("minRegionArea", &NavMeshBuildSettings::minRegionArea);
    // Embed joins the member buildSettings with the table for its type. The agent table has to be
    // built first, and being static it stays valid for as long as this one might refer to it.
    static const auto bake = FieldTable().Embed(&NavMeshBakeSettings::buildSettings, agent);
    // NavMeshBakeSettings is in none of the lists below, so this call is also what registers it.
    ComponentType::AttachFields(ComponentType::Of<NavMeshBakeSettings>(), bake);
    // Links between platforms are placed by designers with their two end points.
    static const auto link = FieldTable()
                                 .Field("startTransform", &OffMeshLink::startTransform)
                                 .Field("endTransform", &OffMeshLink::endTransform)
                                 .Field("biDirectional", &OffMeshLink::biDirectional)
                                 .Field("autoUpdatePositions", &OffMeshLink::autoUpdatePositions)
                                 .Field("area", &OffMeshLink::area)
                                 .Property("activated", &OffMeshLink::activated, &OffMeshLink::SetActivated);
    // Of the link's entries only "activated" passes through a setter; the other five are stored
    // straight into their members.
    ComponentType::AttachFields(ComponentType::Of<OffMeshLink>(), link);
}

// The fold over the comma operator calls Of once for each type, from left to right. It makes the
// types known but attaches no fields; a type that needs a table gets it in one of the functions
// above.
template <class... T>
void RegisterComponents() {
    (ComponentType::Of<T>(), ...);
}

} // namespace

void RegisterEngineTypes() {
    // The initialiser of a local static runs on the first call only, and other threads arriving
    // meanwhile wait for it to finish. Nothing called from the lambda may call RegisterEngineTypes
    // again, since re-entering the initialisation is undefined behaviour.
    static const bool done = [] {
        // AudioClip receives the loader as a function pointer, so sounds it loads through this
        // hook follow the path rules and the root folder of Resources.
        AudioClip::SetFileLoader(&Resources::LoadAudioClip);
        RegisterPhysics();
        RegisterRenderAndAudio();
        RegisterUI();
        RegisterComponents<AudioListener, AudioSource>();
        RegisterComponents<CameraBrain, ImpulseListener, ImpulseSource, OrbitalFollow, RotationComposer,
                           TargetGroup, VirtualCamera>();
        RegisterComponents<PathCreator, ButtonFill, Joystick, TouchButton, PrefsFlusher, TweenAnimation>();
        RegisterNavigation();
        RegisterComponents<NavMeshAgent, NavMeshObstacle, OffMeshLink>();
        // Animator, LineRenderer, ParticleSystem, TrailRenderer and VideoPlayer are registered
        // without a table from here; the others in this list got theirs in RegisterRenderAndAudio.
        RegisterComponents<Animator, Camera, Light, LineRenderer, MeshFilter, MeshRenderer, ParticleSystem,
                           SkinnedMeshRenderer, SpriteRenderer, TrailRenderer, VideoPlayer>();
        RegisterComponents<UI::Button, UI::Canvas, UI::CanvasGroup, UI::CanvasScaler, UI::ContentSizeFitter,
                           UI::Dropdown, UI::EventSystem, UI::EventTrigger, UI::GraphicRaycaster,
                           UI::GridLayoutGroup, UI::HorizontalLayoutGroup, UI::Image, UI::InputField,
                           UI::Label, UI::LayoutElement, UI::Mask, UI::Outline, UI::RawImage, UI::RectMask2D,
                           UI::RectTransform, UI::ScrollRect, UI::Shadow, UI::Slider, UI::Text, UI::Toggle,
                           UI::ToggleGroup, UI::VerticalLayoutGroup, UI::KitControlPointer>();
        // Assets stand on their own and are not parts of an object, so they are registered through
        // AssetType and not through ComponentType.
        AssetType::Of<TextAsset>();
        AssetType::Of<MaterialAsset>();
        AssetType::Of<MeshAsset>();
        // The value carries no meaning; the lambda returns it so that there is something to
        // initialise the static with.
        return true;
    }();
    (void)done;
}

} // namespace Engine
