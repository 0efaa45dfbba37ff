#include "foundation/storage/TextFile.h"

#include "foundation/storage/Utf16.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Vorn::Game::TextFile {

namespace {

using Lumio::Utility::Error;
using Lumio::Utility::ErrorKind;

Error IoError(std::string message) {
    return Error{ErrorKind::IoError, {}, std::move(message)};
}

std::string SwapPairs(std::string bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

} // namespace

Lumio::Utility::Result<void> Write(const std::string& path, const std::string& text) {
    const std::filesystem::path target(path);
    std::error_code error;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            return IoError("cannot create the folder of " + path + ": " + error.message());
        }
    }
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return IoError("cannot write " + temporary);
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return IoError("cannot replace " + path + ": " + error.message());
    }
    return {};
}

Lumio::Utility::Result<std::optional<std::string>> Read(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::optional<std::string>();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        return IoError("cannot read " + path);
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return std::optional<std::string>(bytes.substr(3));
    }
    const bool little = bytes.starts_with("\xFF\xFE");
    if (little || bytes.starts_with("\xFE\xFF")) {
        const std::string units = little ? bytes.substr(2) : SwapPairs(bytes.substr(2));
        auto text = SharedUtility::Utf16::FromLittleEndianBytes(units);
        if (!text) {
            return Error{ErrorKind::InvalidData, {}, path + " is not valid UTF-16 text"};
        }
        return std::optional<std::string>(std::move(*text));
    }
    return std::optional<std::string>(std::move(bytes));
}

} // namespace Vorn::Game::TextFile
