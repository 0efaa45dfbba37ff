#pragma once
// The base of the identity records kept in identity presets (sounds and others): group, name and id.

#include "engine/core/FieldTable.h"

#include <cstdint>
#include <string>

namespace Vorn::UI {

struct Identity {
    std::int32_t m_group = 0;
    std::string m_name;
    std::int32_t m_id = 0;

    std::int32_t Group() const { return m_group; }
    void SetGroup(std::int32_t value) { m_group = value; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string value) { m_name = std::move(value); }
    std::int32_t Id() const { return m_id; }
    void SetId(std::int32_t value) { m_id = value; }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("m_group", &Identity::m_group)
                                      .Field("m_name", &Identity::m_name)
                                      .Field("m_id", &Identity::m_id);
        return table;
    }
};

/// Names a group of identities. Polymorphic from here down, so that the designer tables of the derived
/// references (which add virtual calls) find this part at the start of the object.
struct IdentityGroupReference {
    std::int32_t groupId = 0;

    IdentityGroupReference() = default;
    IdentityGroupReference(const IdentityGroupReference&) = default;
    IdentityGroupReference& operator=(const IdentityGroupReference&) = default;
    virtual ~IdentityGroupReference() = default;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("groupId", &IdentityGroupReference::groupId);
        return table;
    }
};

} // namespace Vorn::UI
