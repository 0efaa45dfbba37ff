#include "foundation/tools/RandomValue.h"

#include "engine/core/FieldTable.h"
#include "engine/math/Random.h"
#include "foundation/tools/FloatText.h"

namespace SharedUtility {

float RandomValue::Draw() const {
    return singleValue ? min : Engine::Random::Range(min, max);
}

float RandomValue::Value() {
    if (!inited) {
        m_value = Draw();
        inited = true;
    }
    return singleValue ? min : m_value;
}

float RandomValue::Refresh() {
    m_value = Draw();
    inited = true;
    return m_value;
}

std::string RandomValue::ToString() {
    return Tools::FloatToText(Value());
}

const Engine::ValueType& DescribeValue(const RandomValue*) {
    static const Engine::FieldTable fields = Engine::FieldTable()
                                                 .Field("min", &RandomValue::min)
                                                 .Field("max", &RandomValue::max)
                                                 .Field("singleValue", &RandomValue::singleValue);
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = "random value";
        t.record = &fields;
        t.afterRead = [](void* slot) {
            auto* value = static_cast<RandomValue*>(slot);
            value->m_value = value->min;
            value->inited = false;
        };
        return t;
    }();
    return type;
}

} // namespace SharedUtility
