#pragma once

#include "engine/scene/AssetCatalogue.h"

#include <filesystem>

namespace Torv {

/// Absent for a missing or broken file.
std::optional<Bitmap> LoadPicture(const std::filesystem::path& file);
/// Makes the folder if needed. False, after a logged error, when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// Pictures whose addresses are paths below one folder. An address cannot lead out of it.
class PictureFiles : public IPictureSource {
public:
    explicit PictureFiles(std::filesystem::path root) : m_root(std::move(root)) {}

    std::optional<Bitmap> Load(const std::string& address) override;
    bool Contains(const std::string& address) const override;

private:
    std::filesystem::path m_root;
};

} // namespace Torv
