#pragma once

#include "engine/text/Localization.h"

#include <functional>

namespace Torv {

/// A fixed text, or a recipe for one that whoever shows it follows again after each change of locale.
class LiveText {
public:
    LiveText() = default;
    LiveText(const char* text) : m_fixed(text) {}
    LiveText(std::string text) : m_fixed(std::move(text)) {}
    LiveText(std::string_view text) : m_fixed(text) {}
    template <class F>
        requires std::is_invocable_r_v<std::string, F&>
    LiveText(F recipe) : m_recipe(std::move(recipe)) {}

    static LiveText Entry(std::string table, std::string key) {
        return [table = std::move(table), key = std::move(key)] { return Localization::Get(table, key); };
    }

    std::string Resolve() const { return m_recipe ? m_recipe() : m_fixed; }

private:
    std::string m_fixed;
    std::function<std::string()> m_recipe;
};

} // namespace Torv
