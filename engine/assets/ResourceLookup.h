#pragma once
// The readers' way to the assets that designer files name by resource path. Internal to engine/assets.

#include "engine/core/Object.h"

#include <string>

namespace Engine::Detail {

/// The asset at a resource path that `accepts` takes: a settings or text asset itself, a template, or the
/// first fitting component on a template's root. Null with the reason in `error`.
Object* LookUpAsset(const std::string& path, bool (*accepts)(const Object*), std::string& error);

/// The text of the template file at a resource path, for a placement inside another file; false with the
/// reason in `error` (a refused path, no such file, or the template being loaded itself).
bool ReadTemplateText(const std::string& path, std::string& text, std::string& error);

} // namespace Engine::Detail
