#pragma once
// Named parts of a hero (or of objects its Super spawns) whose look a costume changes, and the costume's
// modifiers that change them. Targets and modifiers find each other through the hero, whichever is made
// later, so each pair meets at least once. Both remove themselves on a headless server.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vorn::Character {

class ICostumeTarget {
public:
    virtual ~ICostumeTarget() = default;
    /// Every modifier under the hero that names this target applies itself to it.
    virtual void Check(Hero* hero) = 0;
};

namespace CostumeLinks {

/// The hero a costume part belongs to: the one on its hierarchy's root, else the first among its parents.
inline Hero* FindHero(const Engine::Component& part) {
    if (Hero* onRoot = part.transform()->root()->gameObject()->GetComponent<Hero>()) {
        return onRoot;
    }
    return part.GetComponentInParent<Hero>(true);
}

/// What a part does when it is made: on a headless server it removes itself and has no hero.
inline Hero* OnCreated(Engine::Behaviour& part) {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(&part);
        return nullptr;
    }
    return FindHero(part);
}

} // namespace CostumeLinks

template <class T>
class CostumeTargetModifier;

template <class T>
class CostumeTarget : public Engine::Behaviour, public ICostumeTarget {
public:
    std::string targetID;
    Engine::Ref<T> target;

    void Check(Hero* hero) override;
    virtual const std::string& TargetID() const { return targetID; }
    virtual void SetTargetID(std::string value) { targetID = std::move(value); }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("targetID", &CostumeTarget::targetID)
                                      .Field("target", &CostumeTarget::target);
        return table;
    }

protected:
    void Awake() override {
        if (Hero* hero = CostumeLinks::OnCreated(*this)) {
            Check(hero);
        }
    }
};

template <class T>
class CostumeTargetModifier : public Engine::Behaviour {
public:
    std::vector<std::string> targetIDs;

    virtual void Apply(CostumeTarget<T>& costumeTarget) = 0;

    bool Names(const std::string& id) const {
        return std::find(targetIDs.begin(), targetIDs.end(), id) != targetIDs.end();
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("targetIDs", &CostumeTargetModifier::targetIDs);
        return table;
    }

protected:
    void Awake() override {
        Hero* hero = CostumeLinks::OnCreated(*this);
        if (hero == nullptr) {
            return;
        }
        for (CostumeTarget<T>* costumeTarget :
             hero->gameObject()->GetComponentsInChildren<CostumeTarget<T>>(true)) {
            if (Names(costumeTarget->TargetID())) {
                Apply(*costumeTarget);
            }
        }
    }
};

template <class T>
void CostumeTarget<T>::Check(Hero* hero) {
    if (hero == nullptr) {
        return;
    }
    for (CostumeTargetModifier<T>* modifier :
         hero->gameObject()->GetComponentsInChildren<CostumeTargetModifier<T>>(true)) {
        if (modifier->Names(TargetID())) {
            modifier->Apply(*this);
        }
    }
}

} // namespace Vorn::Character
