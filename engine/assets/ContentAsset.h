#pragma once
// A loaded content asset: the bytes of its file, and, for a key with a registered builder, the object
// template the builder made from them (owned by the loader until the asset is released).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct ContentAsset {
    std::string key;
    std::vector<std::uint8_t> bytes;
    Ref<GameObject> templateObject;

    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

using ContentAssetPtr = std::shared_ptr<const ContentAsset>;

} // namespace Engine
