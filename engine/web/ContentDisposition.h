#pragma once
// The parts of a Content-Disposition response header that callers read: the disposition type and the
// file name, plain ("filename") and extended ("filename*", charset'language'percent-encoded).

#include <string>
#include <string_view>

namespace Engine {

struct ContentDisposition {
    /// "attachment", "inline", ... in lower case; empty for an empty header.
    std::string type;
    /// The filename parameter, unquoted; empty when absent.
    std::string fileName;
    /// The filename* parameter decoded to UTF-8 (from UTF-8 or ISO-8859-1); empty when absent or in
    /// another character set.
    std::string fileNameStar;

    /// Never fails: parts that do not parse are left empty. Reads at most 8 KB of the header.
    static ContentDisposition Parse(std::string_view header);
};

} // namespace Engine
