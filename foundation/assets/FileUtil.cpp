/*
 * Hashes names and reads, writes and deletes whole files, either in the calling thread or through
 * worker tasks. The synchronous functions log nothing: they return an IoError whose text names the
 * path. Each asynchronous call creates one Outcome shared by two lambdas; the worker fills it,
 * then the continuation reads it and either logs the error or calls the handler. Saving and
 * loading reuse the synchronous functions inside the worker, while emptying a folder has its own
 * loop.
 */
#include "foundation/assets/FileUtil.h"

#include "engine/core/Log.h"
#include "engine/storage/WorkerTasks.h"
#include "foundation/tools/ToolsInvoke.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <openssl/evp.h>
#include <system_error>

namespace SharedUtility {

namespace {

using Lumio::Utility::Error;
using Lumio::Utility::ErrorKind;

Error IoError(std::string message) {
    return Error{ErrorKind::IoError, {}, std::move(message)};
}

// Only the file name is cleaned; the folder keeps its separators. Folder "tex" with name "a/b.png"
// gives "tex/a_b.png". Replacing '/' also matters for a name that starts with one, because
// appending an absolute path would discard the folder: "/x" becomes "_x" and stays under it.
std::string Join(const std::string& path, const std::string& fileName) {
    return (std::filesystem::path(path) / FileUtil::GetSafeFilename(fileName)).string();
}

// What a worker hands its continuation: the error text, empty when the work succeeded.
struct Outcome {
    // Doubles as the success flag, so a failing worker must store a non-empty text here.
    std::string error;
    FileUtil::Bytes data;
};

} // namespace

std::string FileUtil::StringToSHA1(std::string_view input) {
    // Large enough for every digest OpenSSL offers; the call sets length to the bytes really used,
    // 20 for SHA-1.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha1(), nullptr);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(static_cast<std::size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3F gives "3F". The texture cache names its files by this
        // hash, so changing the digits' case would stop matching names already stored.
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 15];
    }
    return text;
}

std::string FileUtil::GetSafeFilename(std::string_view filename) {
    std::string safe(filename);
    for (char& c : safe) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    return safe;
}

Lumio::Utility::Result<void> FileUtil::SaveToFile(const Bytes& data, const std::string& fullPath) {
    // Opening with trunc drops the old content, so a short save leaves no tail of a longer earlier
    // one.
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        return IoError("cannot open " + fullPath + " for writing");
    }
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffer. An error that shows only then, such as a full disk, is still
    // seen by the test below.
    out.close();
    if (!out) {
        return IoError("cannot write " + fullPath);
    }
    return {};
}

Lumio::Utility::Result<void> FileUtil::SaveToFile(const Bytes& data, const std::string& path,
                                                  const std::string& fileName) {
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        return IoError("cannot create " + path + ": " + error.message());
    }
    return SaveToFile(data, Join(path, fileName));
}

void FileUtil::SaveToFileAsync(std::shared_ptr<const Bytes> data, const std::string& fullPath,
                               Engine::Action<const std::string&> onComplete) {
    auto outcome = std::make_shared<Outcome>();
    Engine::WorkerTasks::Run(
        [data = std::move(data), fullPath, outcome] {
            // A null data pointer writes an empty file.
            const auto written = SaveToFile(data ? *data : Bytes{}, fullPath);
            if (!written) {
                outcome->error = written.GetError().message;
            }
        },
        [fullPath, outcome, onComplete] {
            if (!outcome->error.empty()) {
                Engine::Debug::LogError("SaveToFileAsync: " + outcome->error);
                return;
            }
            if (onComplete) {
                onComplete(fullPath);
            }
        });
}

void FileUtil::SaveToFileAsync(std::shared_ptr<const Bytes> data, const std::string& path,
                               const std::string& fileName, Engine::Action<const std::string&> onComplete) {
    SaveToFileAsync(std::move(data), Join(path, fileName), std::move(onComplete));
}

Lumio::Utility::Result<FileUtil::Bytes> FileUtil::LoadFromFile(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        return IoError("cannot open " + filePath);
    }
    // The extra parentheses stop this from being parsed as a function declaration. The iterators
    // deliver raw bytes without skipping whitespace.
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return IoError("cannot read " + filePath);
    }
    return data;
}

void FileUtil::LoadFromFileAsync(const std::string& fullPath, Engine::Action<const Bytes&> onComplete) {
    auto outcome = std::make_shared<Outcome>();
    Engine::WorkerTasks::Run(
        [fullPath, outcome] {
            auto loaded = LoadFromFile(fullPath);
            if (loaded) {
                outcome->data = std::move(loaded).Value();
            } else {
                outcome->error = loaded.GetError().message;
            }
        },
        [outcome, onComplete] {
            // An empty file is a success: the error text stays empty and the handler gets an empty
            // vector.
            if (!outcome->error.empty()) {
                Engine::Debug::LogError("LoadFromFileAsync: " + outcome->error);
                return;
            }
            Tools::SafeInvoke(onComplete, outcome->data);
        });
}

Lumio::Utility::Result<void> FileUtil::RemoveFile(const std::string& filePath) {
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error) {
        return IoError("cannot delete " + filePath + ": " + error.message());
    }
    return {};
}

void FileUtil::RemoveAllFilesAsync(const std::string& directoryPath, Engine::Action<> onComplete) {
    auto outcome = std::make_shared<Outcome>();
    Engine::WorkerTasks::Run(
        [directoryPath, outcome] {
            std::error_code error;
            // When the folder cannot be opened the iterator equals the end, so the loop is skipped
            // and the error survives to the test after it.
            for (const auto& entry : std::filesystem::directory_iterator(directoryPath, error)) {
                // A symbolic link is deleted itself; its target is left alone.
                if (entry.is_regular_file(error) || entry.is_symlink(error)) {
                    std::filesystem::remove(entry.path(), error);
                }
                // The first failure ends the sweep; files deleted before it stay deleted.
                if (error) {
                    break;
                }
            }
            if (error) {
                outcome->error = "cannot empty " + directoryPath + ": " + error.message();
            }
        },
        [outcome, onComplete] {
            if (!outcome->error.empty()) {
                Engine::Debug::LogError("RemoveAllFilesAsync: " + outcome->error);
                return;
            }
            if (onComplete) {
                onComplete();
            }
        });
}

} // namespace SharedUtility
