#pragma once
// The template files shipped in data/templates/, carried inside the program.
#include <string_view>
#include <vector>

namespace qm::app {

struct EmbeddedFile {
  std::string_view name;
  std::string_view bytes;
};

std::vector<EmbeddedFile> embeddedTemplates();

} // namespace qm::app
