/*
 * Looks up pictures and node templates by address. A picture comes from the cache first, then from
 * the source, and failing both from one shared placeholder built on first need. Templates are
 * builder functions run on a new child node, and labels group addresses.
 */
#include "engine/scene/AssetCatalogue.h"

#include "engine/scene/SceneManager.h"

#include <filesystem>

namespace Torv {
namespace {

Bitmap MakePlaceholder() {
    constexpr int k_size = 128;
    constexpr int k_square = 32;
    Bitmap bitmap(k_size, k_size, {255, 0, 255, 255});
    // Squares alternate by the parity of column plus row: pixel (40, 0) gives 1 + 0 and turns
    // dark, (40, 40) gives 1 + 1 and stays magenta.
    for (int y = 0; y < k_size; ++y)
        for (int x = 0; x < k_size; ++x)
            if ((x / k_square + y / k_square) % 2 == 1)
                bitmap.At(x, y) = {32, 0, 32, 255};
    return bitmap;
}

} // namespace

AssetCatalogue& AssetCatalogue::Instance() {
    return SceneManager::Instance().Assets();
}

Sprite AssetCatalogue::LoadSprite(const std::string& address) {
    if (address.empty())
        return {};
    if (const auto cached = m_sprites.find(address); cached != m_sprites.end())
        return cached->second;
    if (auto bitmap = m_source ? m_source->Load(address) : std::nullopt)
        return m_sprites[address] = Sprite::From(std::move(*bitmap));

    // The placeholder is not cached under the address, so the next call asks the source again,
    // while m_missing keeps the error from repeating.
    if (m_missing.insert(address).second)
        Log::Error("The picture \"{}\" is missing or broken", address);
    if (!m_placeholder)
        m_placeholder = Sprite::From(MakePlaceholder());
    return m_placeholder;
}

bool AssetCatalogue::HasSprite(const std::string& address) const {
    return m_sprites.contains(address) || (m_source && m_source->Contains(address));
}

Node* AssetCatalogue::Instantiate(const std::string& address, Node* parent) {
    const auto found = m_templates.find(address);
    if (found == m_templates.end()) {
        Log::Error("There is no template \"{}\"", address);
        return nullptr;
    }
    Node& node = (parent ? *parent : SceneManager::Instance().Root()).AddChild(std::filesystem::path(address).stem());
    found->second(node);
    // Waking comes last, once the builder has filled the node.
    node.Wake();
    return &node;
}

void AssetCatalogue::AddLabel(const std::string& label, const std::string& address) {
    // The linear search refuses duplicates while the list keeps its labelling order.
    if (auto& addresses = m_labels[label]; std::ranges::find(addresses, address) == addresses.end())
        addresses.push_back(address);
}

std::vector<std::string> AssetCatalogue::Addresses(const std::string& label) const {
    const auto found = m_labels.find(label);
    return found == m_labels.end() ? std::vector<std::string>{} : found->second;
}

} // namespace Torv
