#include "foundation/tools/RandomValue.h"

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

} // namespace SharedUtility
