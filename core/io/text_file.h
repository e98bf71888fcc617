#pragma once
// Whole-file reads, the safe rewrite and synced appends. Paths are UTF-8; contents are
// bytes here and text in the data files' forms one level up (see text_form.h).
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

// A data file's bytes as UTF-8 lines, in the form the file says.
std::vector<std::string> decodeTextLines(std::string_view fileBytes);
// The same from the file, or nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path &path);

// UTF-8 lines as the bytes of a data file, each ended by CR LF, in the form they need.
std::string encodeTextLines(const std::vector<std::string> &lines);

// Replaces the file whole: the bytes go to a temporary file in the same folder, which is
// given the old file's permissions, synced to the disk and renamed over it; then the folder
// is synced (or, inside a FolderSyncGroup, left to the group's one sync of it), so that the
// new file is the one found after a power cut. A DeferredSyncs that holds the file takes both
// syncs over. On a failure before the rename the old file is
// untouched and the temporary file is removed; false is returned and `error` says why. When
// only the folder's sync fails, the new bytes are in place but may not outlive a power cut,
// and that is reported as a failure too.
bool rewriteFile(const std::filesystem::path &path, std::string_view bytes,
                 std::string *error = nullptr);
bool rewriteTextLines(const std::filesystem::path &path, const std::vector<std::string> &lines,
                      std::string *error = nullptr);
// The same, but a file that already holds exactly these bytes is left as it is (its bytes
// are what the rewrite would leave, and a rewrite and its syncs are the dearest step of a
// save). A file that cannot be read is rewritten.
bool rewriteFileIfChanged(const std::filesystem::path &path, std::string_view bytes,
                          std::string *error = nullptr);

// Writes the file in place: opens it (creating it when missing), empties it, writes the bytes
// and syncs them to the disk before returning; its folder is synced only when the file was
// created. Much cheaper than the safe rewrite, but a cut in the middle leaves the file empty
// or holding the beginning of the bytes: only for a file whose reader tells that from a whole
// one.
bool overwriteFile(const std::filesystem::path &path, std::string_view bytes,
                   std::string *error = nullptr);

// Appends and syncs the file to the disk before returning (unless a DeferredSyncs holds it);
// creates the file when it is missing (and then syncs its folder too).
bool appendBytes(const std::filesystem::path &path, std::string_view bytes,
                 std::string *error = nullptr);
// A line of its own even when the file's last line lacks its line end, in the file's form.
// A line that a Windows-1252 file cannot hold turns the file into UTF-8: it is rewritten
// whole with the line, through the safe rewrite and its syncs, so every line it held is kept.
bool appendTextLine(const std::filesystem::path &path, std::string_view line,
                    std::string *error = nullptr);

// Creates an empty file when none exists ("a file to be rewritten is first created empty").
bool ensureFileExists(const std::filesystem::path &path, std::string *error = nullptr);

// Whether `name` is that of a temporary file of rewriteFile: ".<file name>.<n>.<n>.tmp".
bool isRewriteTemporaryName(std::string_view name);

// Removes the temporary files that rewrites cut off before their rename (the program killed,
// the power lost) left in `folder`, and nothing else: only names of that form, only files,
// not in the folders below. A rewrite under way in another copy of the program keeps its
// file. Returns how many were removed.
int removeRewriteLeftovers(const std::filesystem::path &folder);

// Test seam: called before each step of rewriteFile; returning true makes that step fail.
enum class RewriteStep { CreateTemp, Write, Sync, Rename };
using RewriteFaultHook = bool (*)(RewriteStep);
void setRewriteFaultHookForTesting(RewriteFaultHook hook);
// Test seam: called once a rewrite's rename or an append's or overwrite's sync is done, before its
// folder is synced; a test stops the program there to see what a kill between two writes leaves.
using WrittenHook = void (*)(const std::filesystem::path &file);
void setWrittenHookForTesting(WrittenHook hook);

} // namespace qm::io
