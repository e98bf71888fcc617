/*
 * Loads and saves the cheque's remembered notes in a small text file whose first line tells
 * whether they are enciphered with the account's ID key. Both directions do nothing unless the
 * account both remembers and prints notes.
 */
#include "core/cheque/notes_file.h"

#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/security/cipher.h"

namespace qm::cheque {
namespace {

bool notesRemembered(const settings::AccountSettings &values) {
  return values.remembersNotes() && values.printsNotes();
}

} // namespace

void loadAddInfo(ChequeEntry &entry, const settings::AccountSettings &values,
                 const std::filesystem::path &notesFile) {
  if (!notesRemembered(values))
    return;
  const auto lines = io::readTextLines(notesFile);
  if (!lines)
    return;
  // Any first line that reads as the number 1 marks the notes as enciphered. The notes themselves
  // start on the second line.
  const bool enciphered =
      !lines->empty() && app::readsAsNumber((*lines)[0]) == app::Decimal::fromInteger(1);
  const std::string key = values.idKey();
  for (std::size_t i = 0; i < entry.face.notes.size(); ++i) {
    std::string note = i + 1 < lines->size() ? (*lines)[i + 1] : std::string();
    // Without a known key, enciphered notes are kept as they read, only trimmed.
    if (enciphered && values.idKeyKnown)
      note = security::decodeText(note, key);
    entry.face.notes[i] = app::trimBlanks(note);
  }
}

bool saveNotes(const ChequeEntry &entry, const settings::AccountSettings &values,
               const std::filesystem::path &notesFile, std::string *error) {
  // With nothing to keep, the save counts as a success.
  if (!notesRemembered(values))
    return true;
  const bool encipher = values.encodesFiles();
  const std::string key = values.idKey();
  std::vector<std::string> lines = {encipher ? "1" : "0"};
  for (const auto &note : entry.face.notes)
    lines.push_back(encipher ? security::encodeText(note, key) : note);
  // The same notes, cheque after cheque, are on the disk already.
  return io::rewriteFileIfChanged(notesFile, io::encodeTextLines(lines), error);
}

} // namespace qm::cheque
