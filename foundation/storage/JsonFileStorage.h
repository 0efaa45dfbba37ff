#pragma once
// A value kept as a JSON file in the app's data folder, optionally enciphered as the secure store's
// values are. A missing or empty file is the first-run state: Load reports false and keeps the value.
// An enciphered storage still loads a plain compact JSON file (Decrypt hands undecipherable text back).
// A save whose encipher fails writes nothing and reports false.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/TextFile.h"
#include "foundation/storage/ValueStorage.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vorn::Game {

template <class T>
class JsonFileStorage : public ValueStorage<T> {
public:
    JsonFileStorage(std::string path, bool useEncryption, T initialValue = T{})
        : ValueStorage<T>(std::move(initialValue)), Path(std::move(path)),
          FullPath((std::filesystem::path(Engine::Application::persistentDataPath()) / Path).string()),
          UseEncryption(useEncryption) {}

    // The operations call Save and Load of this class: they must end before its members go.
    ~JsonFileStorage() override { this->WaitForOperations(); }

    bool Save() override {
        std::optional<std::string> text = Serialise();
        return text && WriteText(*text);
    }

    /// Serialises Value on the calling thread and writes the text on the worker, so the owner may change
    /// Value as soon as this returns (a save started when the owner goes away, while others keep using
    /// the value). A failure is logged.
    void SaveSnapshotAsync(typename ValueStorage<T>::Callback callback = {}) {
        std::optional<std::string> text = Serialise();
        if (!text) {
            return;
        }
        this->queue().Post([this, written = std::move(*text)] { (void)WriteText(written); },
                           std::move(callback));
    }

    /// Blocks until the operations in flight have run (their callbacks may still be queued): an owner
    /// that must write at once, at quit, waits first, as no worker may be left to finish a write.
    void Wait() const { this->WaitForOperations(); }

    bool Load() override {
        try {
            const auto read = TextFile::Read(FullPath);
            if (!read) {
                throw std::runtime_error(read.GetError().message);
            }
            if (!read.Value() || read.Value()->empty()) {
                return false;
            }
            std::string text = *read.Value();
            if (UseEncryption) {
                text = SharedUtility::SecurePlayerPrefs::Decrypt(text);
            }
            T loaded{};
            const auto parsed = Lumio::Utility::JsonReader::ParseInto(text, loaded);
            if (!parsed) {
                throw std::runtime_error(parsed.GetError().message);
            }
            this->Value = std::move(loaded);
            return true;
        } catch (const std::exception& exception) {
            Engine::Debug::LogException(exception);
            Engine::Debug::Log(FullPath);
            return false;
        }
    }

    const std::string Path;
    const std::string FullPath;
    const bool UseEncryption;

private:
    /// Value's JSON, enciphered when asked; none (logged) when the encipher fails.
    std::optional<std::string> Serialise() const {
        try {
            std::string text =
                Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(this->Value));
            if (UseEncryption) {
                std::string error;
                auto cipher = SharedUtility::SecureCipher::TryEncrypt(text, &error);
                if (!cipher) {
                    throw std::runtime_error(error);
                }
                text = std::move(*cipher);
            }
            return text;
        } catch (const std::exception& exception) {
            Engine::Debug::LogException(exception);
            return std::nullopt;
        }
    }

    bool WriteText(const std::string& text) const {
        const auto written = TextFile::Write(FullPath, text);
        if (!written) {
            Engine::Debug::LogException(std::runtime_error(written.GetError().message));
            return false;
        }
        return true;
    }
};

} // namespace Vorn::Game
