#pragma once
// A material: a shader, its property values by id, and its enabled keywords.
//
// Materials are plain shared values (std::shared_ptr<Material>). Renderers share them unless a renderer's
// own copy is asked for (Renderer::material), which is a new Material named "<name> (Instance)". Every
// property write is recorded by the null backend as "material <property> on <material name>".
// Reading a property the material does not have gives the type's zero value; HasProperty tells.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialProperty.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Shader;
class Texture2D;

class Material {
public:
    /// A material of `shader` with the shader's declared property defaults.
    explicit Material(std::shared_ptr<Shader> shader);
    /// A copy of every value, keyword and the shader of `source`, under the same name.
    Material(const Material& source) = default;
    Material& operator=(const Material& source) = default;

    static std::shared_ptr<Material> Create(std::string name, std::shared_ptr<Shader> shader);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    /// Swaps the shader; values already set stay, the new shader's defaults fill what is missing.
    void SetShader(std::shared_ptr<Shader> shader);

    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    bool HasProperty(std::int32_t id) const { return values_.count(id) != 0; }
    bool HasProperty(std::string_view name) const;

    void SetColor(std::int32_t id, const Color& value);
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(std::int32_t id) const;
    Color GetColor(std::string_view name) const;

    void SetFloat(std::int32_t id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::int32_t id) const;
    float GetFloat(std::string_view name) const;

    void SetInt(std::int32_t id, std::int32_t value);
    void SetInt(std::string_view name, std::int32_t value);
    std::int32_t GetInt(std::int32_t id) const;
    std::int32_t GetInt(std::string_view name) const;

    void SetVector(std::int32_t id, const Vector4& value);
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::int32_t id) const;
    Vector4 GetVector(std::string_view name) const;

    void SetTexture(std::int32_t id, std::shared_ptr<Texture2D> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::int32_t id) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTextureScale(std::int32_t id, const Vector2& scale);
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::int32_t id) const;
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::int32_t id, const Vector2& offset);
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::int32_t id) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    /// "_Color" and "_MainTex", as the engine names its main colour and texture.
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    /// Copies every property value of `other` (its shader and name stay).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    void ApplyShader(std::shared_ptr<Shader> shader);
    MaterialValue* Slot(std::int32_t id, MaterialPropertyType type);
    const MaterialValue* Find(std::int32_t id) const { return Find(id, values_); }
    static const MaterialValue* Find(std::int32_t id, const std::map<std::int32_t, MaterialValue>& values);
    void Changed(std::int32_t id) const;

    std::string name_;
    std::shared_ptr<Shader> shader_;
    std::map<std::int32_t, MaterialValue> values_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = 2000;
};

} // namespace Engine
