#pragma once

#include "engine/scene/Sprite.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Torv {

class Node;

/// Where the catalogue's pictures come from.
class IPictureSource {
public:
    virtual ~IPictureSource() = default;
    /// Absent when the picture is missing or broken.
    virtual std::optional<Bitmap> Load(const std::string& address) = 0;
    virtual bool Contains(const std::string& address) const = 0;
};

/// Pictures and templates by address. Everything loads at once.
class AssetCatalogue {
public:
    /// Fills the fresh node it is given.
    using Template = std::function<void(Node&)>;

    /// The catalogue of the living `SceneManager`.
    static AssetCatalogue& Instance();

    void SetPictureSource(std::unique_ptr<IPictureSource> source) { m_source = std::move(source); }

    /// A missing or broken picture is logged once, as an error, and shows as a magenta chequer.
    /// The empty address gives "none".
    Sprite LoadSprite(const std::string& address);
    bool HasSprite(const std::string& address) const;
    /// Puts a picture made by code under an address.
    void AddSprite(const std::string& address, Sprite sprite) { m_sprites[address] = std::move(sprite); }

    void AddTemplate(const std::string& address, Template build) { m_templates[address] = std::move(build); }
    bool HasTemplate(const std::string& address) const { return m_templates.contains(address); }
    /// Builds the template, awake, as the last child of `parent` (of the active scene's root when null).
    /// An unknown address is logged as an error and gives null.
    Node* Instantiate(const std::string& address, Node* parent = nullptr);

    void AddLabel(const std::string& label, const std::string& address);
    /// In the order in which they were labelled.
    std::vector<std::string> Addresses(const std::string& label) const;

private:
    std::unique_ptr<IPictureSource> m_source;
    std::map<std::string, Sprite> m_sprites;
    std::set<std::string> m_missing;
    Sprite m_placeholder;
    std::map<std::string, Template> m_templates;
    std::map<std::string, std::vector<std::string>> m_labels;
};

} // namespace Torv
