/*
 * Loads pictures and instantiates templates by address, with a log entry instead of a failure for
 * an empty address.
 */
#include "ui/assets/AssetLoadUtility.h"

#include "engine/scene/AssetCatalogue.h"

namespace Torv::Core {
namespace {

// A plain function, not a coroutine: the work is done before it returns, so the address reference
// is not kept.
template <class Target>
Task<> LoadInto(Target& target, const std::string& address) {
    if (address.empty())
        Log::Warning("画像のアドレスが指定されていません");
    else
        target.Load(address);
    return {};
}

} // namespace

Task<Node*> AssetLoadUtility::SafeInstantiateAsync(std::string address, Node* parent) {
    if (address.empty()) {
        Log::Warning("アドレスが指定されていません");
        co_return nullptr;
    }
    auto& assets = AssetCatalogue::Instance();
    try {
        // An address without a template gives null with no log entry, while an exception from the
        // instantiation is logged and then also gives null.
        co_return assets.HasTemplate(address) ? assets.Instantiate(address, parent) : nullptr;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    co_return nullptr;
}

Task<> ImageExtensions::LoadSpriteTask(Image& image, const std::string& address) {
    return LoadInto(image, address);
}

Task<> SpriteRendererExtensions::LoadSpriteTask(SpriteRenderer& sprite, const std::string& address) {
    return LoadInto(sprite, address);
}

} // namespace Torv::Core
