#pragma once
// A shader: a name and the properties it declares with their default values.
//
// Property names map to process-wide integer ids (PropertyToID): the same name always gives the same id,
// so code looks a name up once and then reads and writes materials by id. Shaders are plain shared
// values; Find returns the one registered under a name, creating an empty one on first request so that
// names from scene data always resolve on the null backend.

#include "engine/render/MaterialProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Shader {
public:
    struct PropertyDefault {
        std::string name;
        MaterialValue value;
    };

    explicit Shader(std::string name, std::vector<PropertyDefault> properties = {});

    const std::string& name() const { return name_; }
    const std::vector<PropertyDefault>& properties() const { return properties_; }

    /// The id of a property name; the same name always gives the same id.
    static std::int32_t PropertyToID(std::string_view name);
    /// The name an id was made from, or empty for an unknown id.
    static const std::string& PropertyName(std::int32_t id);

    /// The shader registered under `name`, or a new property-less one registered under it.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Registers (or replaces) a shader by its name, for scene content made in code.
    static void Register(std::shared_ptr<Shader> shader);
    /// Forgets the registered shaders (property ids stay).
    static void ClearRegistry();

private:
    std::string name_;
    std::vector<PropertyDefault> properties_;
};

} // namespace Engine
