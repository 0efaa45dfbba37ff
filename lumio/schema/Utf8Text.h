#pragma once

// Writing UTF-8: the counterpart of models/utility/TextUnits for texts that go back on the wire.

#include <string>
#include <string_view>

namespace Lumio::Shared::Queries {

// A surrogate or a value beyond U+10FFFF is written as the replacement character.
void AppendUtf8(std::string& out, char32_t codePoint);

// Pairs of surrogates join into one character; a lone surrogate becomes the replacement character.
std::string ToUtf8(std::u16string_view text);

} // namespace Lumio::Shared::Queries
