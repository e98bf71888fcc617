// Both payee files (the editor file and the drop-down file, split at the input's first
// NUL): any pair fills the editor list and the drop-down without a crash, and the files
// the editor saves load back as the same list, also with a payee Windows-1252 lacks added.
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/payees/payee_record.h"
#include "fuzz/fuzz_input.h"

using namespace qm::payees;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto [editorBytes, dropDownBytes] = qm::fuzz::splitAtNul(qm::fuzz::asText(data, size));
  const auto editorFile = qm::fuzz::scratchFile(editorBytes, "FPayee1.dat");
  const auto dropDownFile = qm::fuzz::scratchFile(dropDownBytes, "CPayee1.dat");
  qm::fuzz::DecliningPrompter prompter;

  const auto records = readPayeeFile(editorFile);
  qm::fuzz::require(records.has_value());
  PayeeEditorList list;
  list.RefillList(editorFile, prompter);
  qm::fuzz::require(list.entries.size() == records->size());

  PayeeDropDown dropDown;
  PayeeFields fields;
  dropDown.refillCombo(dropDownFile, fields, {"$", size % 2 == 0});
  // Each lookup reads the whole file again: the first and the last entry are enough to
  // try the search without making a run quadratic in the file's length.
  const auto &entries = dropDown.entries();
  if (!entries.empty())
    for (const auto &payee : {entries.front(), entries.back()}) {
      fields.payTo = payee;
      qm::fuzz::require(lookupPayee(dropDownFile, fields, "$"));
    }

  if (size % 2 == 1)
    list.entries.push_back({"", true, "Łukasz Żółć", "", ""});
  if (!list.saveData(editorFile, dropDownFile, prompter))
    return 0;
  PayeeEditorList again;
  again.RefillList(editorFile, prompter);
  qm::fuzz::require(again.entries == list.entries);
  return 0;
}
