#pragma once
// Picture and program names stored in the settings are Windows-shaped texts ("C:\x\sig.bmp",
// "sig.bmp"). They are stored unchanged and mapped to a real path only when used.
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::settings {

// The stored form of a name: a name without "\" (or "/") gets the data folder and "\" in
// front.
// An empty name stays empty (it names no file).
std::string fullStoredName(std::string_view name, std::string_view dataFolder);

// The file a stored name means here: a bare name lies in the data folder, "X:\rest" in
// <data folder>/drives/x/rest, and "\" separates folders.
std::filesystem::path resolveStoredName(std::string_view name,
                                        const std::filesystem::path &dataFolder);

// The signature picture that Text10 names, whether it holds the stored form ("<data
// folder>\sig.bmp", as the writer puts it), a bare name or a drive path. Every user of the
// signature (the reader, the settings window, printing and the print sample) takes it here.
std::filesystem::path signatureFile(std::string_view text10,
                                    const std::filesystem::path &dataFolder);

} // namespace qm::settings
