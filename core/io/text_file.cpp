#include "core/io/text_file.h"

#include "core/io/cp1252.h"
#include "core/io/deferred_syncs.h"
#include "core/io/folder_sync_group.h"
#include "core/io/synced_file.h"
#include "core/io/text_form.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

namespace qm::io {
namespace fs = std::filesystem;
namespace {

RewriteFaultHook gFaultHook = nullptr;
WrittenHook gWrittenHook = nullptr;

void written(const fs::path &path) {
  if (gWrittenHook != nullptr)
    gWrittenHook(path);
}

bool faultAt(RewriteStep step) {
  return gFaultHook != nullptr && gFaultHook(step);
}

void setError(std::string *error, const std::string &text) {
  if (error != nullptr)
    *error = text;
}

// ".<file name>.<salt>.<count>.tmp": hidden, beside the file it replaces (a rename does not
// cross file systems), and never the name of another process's or call's temporary file.
fs::path temporaryNameBeside(const fs::path &path) {
  static std::atomic<unsigned> counter{0};
  static const unsigned processSalt = std::random_device{}();
  const std::string name = "." + path.filename().string() + "." + std::to_string(processSalt) +
                           "." + std::to_string(counter++) + ".tmp";
  return path.parent_path() / name;
}

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

bool isRewriteTemporaryName(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (!name.starts_with('.') || !name.ends_with(kEnd))
    return false;
  name.remove_prefix(1);
  name.remove_suffix(kEnd.size());
  for (int number = 0; number < 2; ++number) { // the count, then the salt
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || !allDigits(name.substr(dot + 1)))
      return false;
    name = name.substr(0, dot);
  }
  return !name.empty();
}

int removeRewriteLeftovers(const fs::path &folder) {
  SyncedFolder held(folder);
  if (!held.tryLockAlone())
    return 0; // a rewrite is under way: its file stays, and any leftovers go another time
  std::vector<fs::path> leftovers;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;
    if (isRewriteTemporaryName(it->path().filename().string()) &&
        fs::is_regular_file(it->symlink_status(kindError)))
      leftovers.push_back(it->path());
  }
  int removed = 0;
  for (const auto &leftover : leftovers)
    removed += fs::remove(leftover, ec) ? 1 : 0;
  return removed;
}

void setRewriteFaultHookForTesting(RewriteFaultHook hook) {
  gFaultHook = hook;
}

void setWrittenHookForTesting(WrittenHook hook) {
  gWrittenHook = hook;
}

std::optional<std::string> readFileBytes(const fs::path &path) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec))
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  // Registers run to megabytes: the bytes go straight into a string of the file's size, and
  // whatever a writer added since is read on after them.
  std::string bytes;
  const auto expected = fs::file_size(path, ec);
  if (!ec && expected > 0) {
    bytes.resize(static_cast<std::size_t>(expected));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  char block[65536];
  while (in && (in.read(block, sizeof block) || in.gcount() > 0))
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad())
    return std::nullopt;
  return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n')
      continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  if (start < bytes.size())
    lines.emplace_back(bytes.substr(start));
  return lines;
}

std::vector<std::string> decodeTextLines(std::string_view fileBytes) {
  const TextForm form = textFormOf(fileBytes);
  std::vector<std::string> lines = splitLines(withoutMark(fileBytes));
  for (auto &line : lines)
    line = decodeLine(line, form);
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const fs::path &path) {
  const auto bytes = readFileBytes(path);
  if (!bytes)
    return std::nullopt;
  return decodeTextLines(*bytes);
}

std::string encodeTextLines(const std::vector<std::string> &lines) {
  const TextForm form = textFormFor(lines);
  std::string bytes(markOf(form));
  for (const auto &line : lines) {
    bytes += encodeLine(line, form);
    bytes += "\r\n";
  }
  return bytes;
}

namespace {
// Whether a rewrite may leave its syncs to a DeferredSyncs that holds the file.
enum class Deferral { Allowed, Refused };

bool replaceFile(const fs::path &path, std::string_view bytes, Deferral deferral,
                 std::string *error) {
  const bool deferred = deferral == Deferral::Allowed && DeferredSyncs::takeWritten(path);
  const fs::path temp = temporaryNameBeside(path);
  std::error_code ec;
  auto fail = [&](const std::string &why) {
    fs::remove(temp, ec);
    setError(error, "Cannot write " + path.string() + ": " + why);
    return false;
  };
  // Held shared until the rename is on the disk, so that removeRewriteLeftovers in another
  // copy of the program leaves this temporary file alone. A folder that cannot be locked is
  // still written.
  SyncedFolder folder(path.parent_path());
  folder.lockShared();
  {
    if (faultAt(RewriteStep::CreateTemp))
      return fail("cannot create a temporary file");
    SyncedFile out(temp, SyncedFile::Mode::Replace);
    if (!out.isOpen())
      return fail(out.reason());
    if (faultAt(RewriteStep::Write))
      return fail("write failed");
    if (!out.write(bytes))
      return fail(out.reason());
    // Before the sync, so that the permissions reach the disk with the bytes.
    const auto oldStatus = fs::status(path, ec);
    if (!ec && fs::exists(oldStatus))
      fs::permissions(temp, oldStatus.permissions(), ec);
    if (faultAt(RewriteStep::Sync))
      return fail("cannot write the file out to the disk");
    if ((!deferred && !out.sync()) || !out.close())
      return fail(out.reason());
  }
  if (faultAt(RewriteStep::Rename))
    return fail("cannot replace the file");
  fs::rename(temp, path, ec);
  if (ec)
    return fail(ec.message());
  written(path);
  // The new bytes are in place now; only the rename may still be lost to a power cut.
  if (!deferred && !FolderSyncGroup::takeFolder(path.parent_path()) && !folder.sync()) {
    setError(error, "Cannot write " + path.string() + ": " + folder.reason());
    return false;
  }
  return true;
}
} // namespace

bool rewriteFile(const fs::path &path, std::string_view bytes, std::string *error) {
  return replaceFile(path, bytes, Deferral::Allowed, error);
}

bool rewriteTextLines(const fs::path &path, const std::vector<std::string> &lines,
                      std::string *error) {
  return rewriteFile(path, encodeTextLines(lines), error);
}

bool rewriteFileIfChanged(const fs::path &path, std::string_view bytes, std::string *error) {
  std::error_code ec;
  // Only a file of the same size can hold the same bytes: most changed files are told by
  // their size alone, without reading them.
  if (const auto size = fs::file_size(path, ec); !ec && size == bytes.size())
    if (const auto held = readFileBytes(path); held && *held == bytes)
      return true;
  return rewriteFile(path, bytes, error);
}

namespace {
// Writes and syncs the file; creates it when missing, and then syncs its folder too, unless a
// FolderSyncGroup takes that over.
bool writeSynced(const fs::path &path, std::string_view bytes, SyncedFile::Mode mode,
                 std::string *error) {
  std::error_code ec;
  const bool created = !fs::exists(path, ec);
  const bool deferred = DeferredSyncs::takeWritten(path);
  SyncedFile out(path, mode);
  if (!out.isOpen()) {
    setError(error, "Cannot open " + path.string() + ": " + out.reason());
    return false;
  }
  if (!out.write(bytes) || (!deferred && !out.sync()) || !out.close()) {
    setError(error, "Cannot write " + path.string() + ": " + out.reason());
    return false;
  }
  written(path);
  if (created && !deferred && !FolderSyncGroup::takeFolder(path.parent_path())) {
    SyncedFolder folder(path.parent_path());
    if (!folder.sync()) {
      setError(error, "Cannot write " + path.string() + ": " + folder.reason());
      return false;
    }
  }
  return true;
}
} // namespace

bool overwriteFile(const fs::path &path, std::string_view bytes, std::string *error) {
  return writeSynced(path, bytes, SyncedFile::Mode::Replace, error);
}

bool appendBytes(const fs::path &path, std::string_view bytes, std::string *error) {
  return writeSynced(path, bytes, SyncedFile::Mode::Append, error);
}

namespace {
// A file whose last line has no line end (a copy cut short, a write killed half-way)
// would glue the new line onto it and lose both: such a file gets its line end first. A
// byte-order mark alone starts no line.
bool endsMidLine(const fs::path &path, TextForm form) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const auto size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  if (size <= static_cast<std::streamoff>(markOf(form).size()))
    return false;
  in.seekg(-1, std::ios::end);
  const int last = in.get();
  return last != '\n' && last != '\r';
}
} // namespace

bool appendTextLine(const fs::path &path, std::string_view line, std::string *error) {
  const auto held = textFormOfFile(path);
  if (!held) // a new file, in the form its first line needs
    return appendBytes(path, encodeTextLines({std::string(line)}), error);
  if (*held == TextForm::Cp1252 && !fitsCp1252(line)) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
      setError(error, "Cannot read " + path.string());
      return false;
    }
    std::vector<std::string> lines = decodeTextLines(*bytes);
    lines.emplace_back(line);
    // Synced at once even while its syncs are deferred: a journal can add a line again, but
    // it cannot bring back the lines a lost rewrite took with it.
    return replaceFile(path, encodeTextLines(lines), Deferral::Refused, error);
  }
  const std::string_view lead = endsMidLine(path, *held) ? "\r\n" : "";
  return appendBytes(path, std::string(lead) + encodeLine(line, *held) + "\r\n", error);
}

bool ensureFileExists(const fs::path &path, std::string *error) {
  std::error_code ec;
  if (fs::exists(path, ec))
    return true;
  return appendBytes(path, "", error);
}

} // namespace qm::io
