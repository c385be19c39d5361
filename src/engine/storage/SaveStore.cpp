/*
 * Loads a root's JSON into memory, as a reader's snapshot or a writer's own copy, and a writer's
 * commit puts it back on disk. Reading decodes and then parses; committing dumps, encodes and
 * replaces. The store remembers the roots whose unreadable file could not be moved, and a commit
 * consults that set before it replaces anything. A writer refers to its store, so it must not
 * outlive it.
 */
#include "engine/storage/SaveStore.h"

#include "engine/runtime/Log.h"
#include "engine/storage/JsonRecord.h"

namespace Torv {

SaveReader::SaveReader() : SaveReader(Json::object()) {}

SaveReader::SaveReader(Json content) : m_content(std::make_shared<Json>(std::move(content))) {}

bool SaveReader::Exists(std::string_view key) const {
    return m_content->contains(std::string(key));
}

const Json& SaveReader::At(std::string_view key) const {
    const auto found = m_content->find(std::string(key));
    if (found == m_content->end())
        throw DataError(fmt::format("{}: the save has no such key", key));
    return *found;
}

SaveWriter::SaveWriter(SaveStore& store, std::string root, Json content)
    : m_store(store), m_root(std::move(root)), m_content(std::make_unique<Json>(std::move(content))) {}

// Defined here, where Json is a complete type, because the header only forward-declares what the
// unique_ptr has to delete.
SaveWriter::SaveWriter(SaveWriter&&) noexcept = default;

SaveWriter::~SaveWriter() = default;

Json& SaveWriter::Slot(std::string_view key) {
    // An absent key is inserted at the end with null, ready to be assigned.
    return (*m_content)[std::string(key)];
}

void SaveWriter::Delete(std::string_view key) {
    m_content->erase(std::string(key));
}

void SaveWriter::Commit() {
    m_store.WriteRoot(m_root, *m_content);
}

SaveStore::SaveStore(const std::filesystem::path& location, std::string_view password, FileSystem& files)
    : m_folder(location / "Saves"), m_codec(password), m_files(files) {}

std::filesystem::path SaveStore::PathOf(std::string_view root) const {
    return m_folder / fmt::format("{}.json", root);
}

bool SaveStore::Exists(std::string_view root) const {
    // A file that cannot even be examined counts as present, so that nobody starts afresh on top of it.
    std::error_code ignored;
    return std::filesystem::status(PathOf(root), ignored).type() != std::filesystem::file_type::not_found;
}

void SaveStore::Delete(std::string_view root) {
    std::filesystem::remove(PathOf(root));
}

SaveReader SaveStore::CreateReader(std::string_view root) const {
    return SaveReader(ReadRoot(root));
}

SaveWriter SaveStore::CreateWriter(std::string_view root) {
    Json content = Json::object();
    try {
        if (Exists(root))
            content = ReadRoot(root);
    } catch (const DataError& error) {
        // The assignment never happened, so content is still the empty object and the writer
        // starts afresh.
        SetAside(root, error.what());
    }
    return {*this, std::string(root), std::move(content)};
}

void SaveStore::SetAside(std::string_view root, std::string_view reason) {
    try {
        const auto target = MoveAside(PathOf(root));
        m_awaitingSetAside.erase(std::string(root));
        Log::Error("The save \"{}\" is unreadable ({}); it was moved to {}", root, reason, target.string());
    } catch (const std::system_error& error) {
        m_awaitingSetAside.emplace(root);
        Log::Error("The save \"{}\" is unreadable ({}) and cannot be moved: {}", root, reason, error.what());
    }
}

Json SaveStore::ReadRoot(std::string_view root) const {
    const std::string content = ReadFile(PathOf(root));
    // An empty file counts as a root without keys and skips decoding.
    return content.empty() ? Json::object() : ParseJsonObject(m_codec.Decode(content), root);
}

void SaveStore::WriteRoot(const std::string& root, const Json& content) {
    // The move comes first and may throw; the root then stays in the set and Replace is not
    // reached, so the next commit tries again. A file that has gone meanwhile needs no move.
    if (m_awaitingSetAside.contains(root) && Exists(root))
        MoveAside(PathOf(root));
    m_awaitingSetAside.erase(root);
    m_files.Replace(PathOf(root), m_codec.Encode(content.dump()));
}

} // namespace Torv
