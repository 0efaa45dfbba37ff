/*
 * Moves the same six settings both ways between a live target and a stored recipe, and lists them
 * for the designer after the base recipe's fields. The template fits a T that has these members
 * plus Organ, SetOrgan and Initialize. The body-part recipe instantiates it and adds its own value
 * in overrides that call the base ones.
 */
#pragma once
// Recipes of interactables for ragdoll presets: the interactable's settings, and for a body part its
// ground-check distance. Pasting while playing initialises the target again.

#include "engine/core/Application.h"
#include "hero/BodyPartController.h"
#include "hero/ObjectComponent.h"

namespace Vorn::PhysicsUtility {

template <class T>
class InteractableObjectComponent : public ObjectComponent<T> {
public:
    // These defaults equal those of InteractableObject, so an untouched recipe pastes the settings
    // of a fresh object. A new setting has to be added in four places: here, in CopyFrom, in
    // PasteTo and in DesignerFields.
    InteractableObject::Category category = InteractableObject::Category::Empty;
    InteractableObject::Priority priority = InteractableObject::Priority::Empty;
    InteractableObject::Property property = InteractableObject::Property::Empty;
    float radius = 0.1f;
    std::int32_t groupId = 0;
    BodyOrgan organ = BodyOrgan::Empty;

    void CopyFrom(const T& c) override {
        category = c.category;
        priority = c.priority;
        property = c.property;
        radius = c.radius;
        groupId = c.groupId;
        // Organ is virtual, so a derived interactable decides which organ the recipe records.
        organ = c.Organ();
    }
    void PasteTo(T& c) const override {
        c.category = category;
        c.priority = priority;
        c.property = property;
        c.radius = radius;
        c.groupId = groupId;
        c.SetOrgan(organ);
        // Initialize comes last so that it works from the pasted values; outside play mode the
        // settings are only stored.
        if (Engine::Application::isPlaying()) {
            c.Initialize();
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable(&ObjectComponent<T>::DesignerFields())
                                      .Field("category", &InteractableObjectComponent::category)
                                      .Field("priority", &InteractableObjectComponent::priority)
                                      .Field("property", &InteractableObjectComponent::property)
                                      .Field("radius", &InteractableObjectComponent::radius)
                                      .Field("groupId", &InteractableObjectComponent::groupId)
                                      .Field("organ", &InteractableObjectComponent::organ);
        return table;
    }
};

class BodyPartControllerComponent : public InteractableObjectComponent<Character::BodyPartController> {
public:
    float groundCheckRayDistance = 0.25f;

    void CopyFrom(const Character::BodyPartController& c) override;
    void PasteTo(Character::BodyPartController& c) const override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::PhysicsUtility
