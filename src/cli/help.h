#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bitquill::cli {

// A verb's usage and what every option does, with its default; nothing for
// a word that names no verb.
std::optional<std::string> VerbHelp(std::string_view verb);

// The manual page bitquill-cli(1), made from the same texts.
std::string ManPage();

}  // namespace bitquill::cli
