#pragma once

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveCodec.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>

namespace Torv {

using Json = nlohmann::ordered_json;

class SaveStore;

// Readers and writers handle bool, int, float and std::string as they are. For lists and described records,
// include "engine/storage/JsonRecord.h", in a source file only: it is slow to compile.
template <class T>
T FromJson(const Json& json, const std::string& where);

/// The content of one root, as it was when the reader was made.
class SaveReader {
public:
    /// A reader without keys.
    SaveReader();
    explicit SaveReader(Json content);

    bool Exists(std::string_view key) const;

    /// Throws `DataError` when the key is absent or its value does not convert.
    template <class T>
    T Read(std::string_view key) const {
        return FromJson<T>(At(key), std::string(key));
    }

private:
    const Json& At(std::string_view key) const;

    std::shared_ptr<const Json> m_content;
};

/// Changes to one root. Nothing reaches the file before `Commit`.
class SaveWriter {
public:
    SaveWriter(SaveStore& store, std::string root, Json content);
    SaveWriter(SaveWriter&&) noexcept;
    ~SaveWriter();

    /// A key that the root already has keeps its place; a new one goes last.
    template <class T>
    void Write(std::string_view key, const T& value);
    void Delete(std::string_view key);
    /// Replaces the file, whole or not at all. Throws when it cannot.
    void Commit();

private:
    Json& Slot(std::string_view key);

    SaveStore& m_store;
    std::string m_root;
    std::unique_ptr<Json> m_content;
};

/// Key-value save files: one JSON object per root, compressed and encrypted.
class SaveStore {
public:
    /// The files go in the sub-folder "Saves" of `location`.
    SaveStore(const std::filesystem::path& location, std::string_view password,
              FileSystem& files = FileSystem::Native());

    const std::filesystem::path& Folder() const { return m_folder; }
    FileSystem& Files() const { return m_files; }
    std::filesystem::path PathOf(std::string_view root) const;
    bool Exists(std::string_view root) const;
    void Delete(std::string_view root);

    /// Throws `DataError` when the file is missing or cannot be decoded.
    SaveReader CreateReader(std::string_view root) const;
    /// Starts from the root's content, or empty when the file is missing. A file that cannot be decoded is set aside.
    SaveWriter CreateWriter(std::string_view root);

    /// Moves a root's file to a name that overwrites nothing, and logs that with the reason. When the move fails,
    /// commits of the root retry it and fail with it, so the file is never overwritten.
    void SetAside(std::string_view root, std::string_view reason);

private:
    friend class SaveWriter;

    Json ReadRoot(std::string_view root) const;
    void WriteRoot(const std::string& root, const Json& content);

    std::filesystem::path m_folder;
    SaveCodec m_codec;
    FileSystem& m_files;
    std::set<std::string> m_awaitingSetAside;
};

} // namespace Torv
