#pragma once
// A skin element in the built-in resources, referred to by its path.

#include "foundation/assets/ResourceReference.h"
#include "hero/SkinElement.h"

namespace Vorn::Character {

struct SkinElementResource : SharedUtility::ResourceReference<SkinElement> {
    using ResourceReference::ResourceReference;
};

} // namespace Vorn::Character
