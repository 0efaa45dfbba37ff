#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/paintkit/NullPaintLog.h"
#include "engine/paintkit/PaintTool.h"
#include "engine/paintkit/PaintableTexture.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

std::vector<PaintableTexture*>& Textures() {
    static std::vector<PaintableTexture*> all;
    return all;
}

std::string Format(const Vector3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

std::string Format(const Color& c) {
    char text[80];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return text;
}

std::string NameOf(const Component& component) {
    const GameObject* object = component.gameObject();
    return object != nullptr ? object->name() : std::string();
}

} // namespace

void PaintableTexture::Awake() {
    if (std::find(Textures().begin(), Textures().end(), this) == Textures().end()) {
        Textures().push_back(this);
    }
}

void PaintableTexture::OnDestroy() {
    std::erase(Textures(), this);
}

const std::vector<PaintableTexture*>& PaintableTexture::All() {
    return Textures();
}

void PaintableTexture::Clear() {
    if (!Application::isBatchMode()) {
        NullPaintLog::Record("clear " + NameOf(*this));
    }
}

void PaintableTexture::ClearStates() {
    if (!Application::isBatchMode()) {
        NullPaintLog::Record("clear states " + NameOf(*this));
    }
}

const FieldTable& PaintTool::DesignerFields() {
    static const auto table = FieldTable()
                                  .Property("color", &PaintTool::color, &PaintTool::SetColor)
                                  .Property("radius", &PaintTool::radius, &PaintTool::SetRadius);
    return table;
}

void PaintTool::HandleHitPoint(bool preview, int priority, float pressure, int seed, const Vector3& position,
                               const Quaternion& rotation) {
    if (Application::isBatchMode()) {
        return;
    }
    (void)priority;
    (void)pressure;
    (void)seed;
    NullPaintLog::Record(std::string(Kind()) + " " + NameOf(*this) + (preview ? " preview" : " hit") + " " +
                         Format(position) + " facing " + Format(rotation * Vector3(0.0f, 0.0f, 1.0f)) +
                         " colour " + Format(color_));
}

void PaintTool::HandleHitLine(bool preview, int priority, float pressure, int seed, const Vector3& start,
                              const Vector3& end, const Quaternion& rotation) {
    if (Application::isBatchMode()) {
        return;
    }
    (void)priority;
    (void)pressure;
    (void)seed;
    NullPaintLog::Record(std::string(Kind()) + " " + NameOf(*this) + (preview ? " preview" : " line") + " " +
                         Format(start) + " to " + Format(end) + " facing " +
                         Format(rotation * Vector3(0.0f, 0.0f, 1.0f)) + " colour " + Format(color_));
}

} // namespace Engine
