#pragma once

#include "engine/text/Localization.h"
#include "engine/widgets/Label.h"

namespace Torv {

/// A label that shows an entry of one string table, in whichever locale is selected.
class TorvLocalizableTextUI : public Component {
public:
    TorvLocalizableTextUI(Label& label, std::string table) : m_textEntity(label), m_table(std::move(table)) {}

    Label& textEntity() const { return m_textEntity; }

    void SetText(const std::string& key) { m_textEntity.SetText(LiveText::Entry(m_table, key)); }

private:
    Label& m_textEntity;
    std::string m_table;
};

} // namespace Torv
