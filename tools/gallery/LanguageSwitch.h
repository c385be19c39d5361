#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Localization.h"

#include <string>
#include <vector>

namespace Torv {

/// The locale to which a screen shown in `locale` is switched to see whether its texts follow.
Locale SwitchTarget(Locale locale);

/// The labels at or below `roots` that still show a text of the string tables in `before` while `after` is selected,
/// one line each, starting with the node's path. A piece of a table text counts only when no text of `after` contains
/// it, so that names and words that both locales share raise no alarm. Labels that keep one locale's typeface are left
/// out: they show that locale's text whichever is selected.
std::vector<std::string> FindStaleTexts(const std::vector<const Node*>& roots, Locale before, Locale after);

} // namespace Torv
