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
            const auto written = TextFile::Write(FullPath, text);
            if (!written) {
                throw std::runtime_error(written.GetError().message);
            }
            return true;
        } catch (const std::exception& exception) {
            Engine::Debug::LogException(exception);
            return false;
        }
    }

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
};

} // namespace Vorn::Game
