#include "engine/render/Material.h"

#include "engine/render/NullRenderLog.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {
std::int32_t Id(std::string_view name) {
    return Shader::PropertyToID(name);
}
} // namespace

Material::Material(std::shared_ptr<Shader> shader) : name_(shader ? shader->name() : std::string()) {
    ApplyShader(std::move(shader));
}

std::shared_ptr<Material> Material::Create(std::string name, std::shared_ptr<Shader> shader) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetName(std::move(name));
    return material;
}

void Material::ApplyShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    if (!shader_) {
        return;
    }
    for (const auto& property : shader_->properties()) {
        values_.try_emplace(Id(property.name), property.value);
    }
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    ApplyShader(std::move(shader));
    NullRenderLog::Record("shader " + (shader_ ? shader_->name() : std::string("none")) + " on " + name_);
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Id(name));
}

const MaterialValue* Material::Find(std::int32_t id, const std::map<std::int32_t, MaterialValue>& values) {
    auto found = values.find(id);
    return found == values.end() ? nullptr : &found->second;
}

MaterialValue* Material::Slot(std::int32_t id, MaterialPropertyType type) {
    auto& value = values_[id];
    if (value.type != type) {
        // A property keeps one type: writing another type replaces the value.
        value = MaterialValue{};
        value.type = type;
    }
    return &value;
}

void Material::Changed(std::int32_t id) const {
    NullRenderLog::Record("material " + Shader::PropertyName(id) + " on " + name_);
}

void Material::SetColor(std::int32_t id, const Color& value) {
    Slot(id, MaterialPropertyType::Color)->color = value;
    Changed(id);
}
void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Id(name), value);
}
Color Material::GetColor(std::int32_t id) const {
    const auto* value = Find(id);
    if (value == nullptr) {
        return {};
    }
    return value->type == MaterialPropertyType::Vector ? Color(value->vector) : value->color;
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Id(name));
}

void Material::SetFloat(std::int32_t id, float value) {
    Slot(id, MaterialPropertyType::Float)->number = value;
    Changed(id);
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Id(name), value);
}
float Material::GetFloat(std::int32_t id) const {
    const auto* value = Find(id);
    if (value == nullptr) {
        return 0.0f;
    }
    return value->type == MaterialPropertyType::Int ? static_cast<float>(value->integer) : value->number;
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Id(name));
}

void Material::SetInt(std::int32_t id, std::int32_t value) {
    Slot(id, MaterialPropertyType::Int)->integer = value;
    Changed(id);
}
void Material::SetInt(std::string_view name, std::int32_t value) {
    SetInt(Id(name), value);
}
std::int32_t Material::GetInt(std::int32_t id) const {
    const auto* value = Find(id);
    if (value == nullptr) {
        return 0;
    }
    return value->type == MaterialPropertyType::Float ? static_cast<std::int32_t>(value->number)
                                                      : value->integer;
}
std::int32_t Material::GetInt(std::string_view name) const {
    return GetInt(Id(name));
}

void Material::SetVector(std::int32_t id, const Vector4& value) {
    Slot(id, MaterialPropertyType::Vector)->vector = value;
    Changed(id);
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Id(name), value);
}
Vector4 Material::GetVector(std::int32_t id) const {
    const auto* value = Find(id);
    if (value == nullptr) {
        return {};
    }
    return value->type == MaterialPropertyType::Color ? Vector4(value->color) : value->vector;
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Id(name));
}

void Material::SetTexture(std::int32_t id, std::shared_ptr<Texture2D> texture) {
    Slot(id, MaterialPropertyType::Texture)->texture = std::move(texture);
    Changed(id);
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    SetTexture(Id(name), std::move(texture));
}
std::shared_ptr<Texture2D> Material::GetTexture(std::int32_t id) const {
    const auto* value = Find(id);
    return value == nullptr ? nullptr : value->texture;
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    return GetTexture(Id(name));
}

void Material::SetTextureScale(std::int32_t id, const Vector2& scale) {
    Slot(id, MaterialPropertyType::Texture)->textureScale = scale;
    Changed(id);
}
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    SetTextureScale(Id(name), scale);
}
Vector2 Material::GetTextureScale(std::int32_t id) const {
    const auto* value = Find(id);
    return value == nullptr ? Vector2::one : value->textureScale;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    return GetTextureScale(Id(name));
}

void Material::SetTextureOffset(std::int32_t id, const Vector2& offset) {
    Slot(id, MaterialPropertyType::Texture)->textureOffset = offset;
    Changed(id);
}
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    SetTextureOffset(Id(name), offset);
}
Vector2 Material::GetTextureOffset(std::int32_t id) const {
    const auto* value = Find(id);
    return value == nullptr ? Vector2::zero : value->textureOffset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Id(name));
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keywords_.emplace(keyword).second) {
        NullRenderLog::Record("keyword " + std::string(keyword) + " on " + name_);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    if (auto found = keywords_.find(keyword); found != keywords_.end()) {
        keywords_.erase(found);
        NullRenderLog::Record("keyword off " + std::string(keyword) + " on " + name_);
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.count(keyword) != 0;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    values_ = other.values_;
    keywords_ = other.keywords_;
}

} // namespace Engine
