#pragma once
// Stage two: from the cleaned lines keep, for every cheque, its date line, its payee line
// and its memo, each with its tag; every other line (amount in words, address) is dropped.
#include <string>
#include <vector>

namespace qm::qmp {

std::vector<std::string> tagCheques(const std::vector<std::string> &cleanedLines);

} // namespace qm::qmp
