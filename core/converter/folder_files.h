#pragma once
// The old data lived in a Windows folder, where "bDefault.dat" and "BDEFAULT.DAT" name the
// same file. These look names up that way.
#include <filesystem>
#include <optional>
#include <string_view>

namespace qm::converter {

// The path of the entry of `folder` whose name equals `name` ignoring case (the exact
// spelling wins when there are several), or nothing.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path &folder,
                                                std::string_view name);

// `theFileExists`: the file, spelt in any case, can be opened for reading.
bool theFileExists(const std::filesystem::path &folder, std::string_view name);

} // namespace qm::converter
