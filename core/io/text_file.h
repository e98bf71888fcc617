#pragma once
// Whole-file reads, the safe rewrite and flushed appends. Paths are UTF-8; contents are
// bytes here and Windows-1252 text one level up (see read/writeTextLines).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::io {

// The bytes of a regular file, or nothing when it is missing, a folder or unreadable.
std::optional<std::string> readFileBytes(const std::filesystem::path &path);

// Splits on CR LF, bare LF or bare CR. A last line without a terminator is a line; a
// terminator at the very end does not start an empty one.
std::vector<std::string> splitLines(std::string_view bytes);

// A Windows-1252 file as UTF-8 lines, or nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path &path);

// UTF-8 lines as Windows-1252 bytes, each ended by CR LF.
std::string encodeTextLines(const std::vector<std::string> &lines);

// Replaces the file whole: the bytes go to a temporary file in the same folder, which is
// flushed, given the old file's permissions and renamed over it. On any failure the old
// file is untouched, the temporary file is removed, false is returned and `error` says why.
bool rewriteFile(const std::filesystem::path &path, std::string_view bytes,
                 std::string *error = nullptr);
bool rewriteTextLines(const std::filesystem::path &path, const std::vector<std::string> &lines,
                      std::string *error = nullptr);

// Appends and flushes before returning; creates the file when it is missing.
bool appendBytes(const std::filesystem::path &path, std::string_view bytes,
                 std::string *error = nullptr);
// A line of its own even when the file's last line lacks its line end.
bool appendTextLine(const std::filesystem::path &path, std::string_view line,
                    std::string *error = nullptr);

// Creates an empty file when none exists ("a file to be rewritten is first created empty").
bool ensureFileExists(const std::filesystem::path &path, std::string *error = nullptr);

// Test seam: called before each step of rewriteFile; returning true makes that step fail.
enum class RewriteStep { CreateTemp, Write, Rename };
using RewriteFaultHook = bool (*)(RewriteStep);
void setRewriteFaultHookForTesting(RewriteFaultHook hook);

} // namespace qm::io
