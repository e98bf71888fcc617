/*
 * Holds the command line's fixed texts as string_view constants. They cover the program prefix,
 * the pieces placed around an answer given without a terminal or at end of input, and the name for
 * a proposed text. They also cover the refusals for a missing account, a text-only printer queue,
 * and a sheet place asked for on one-a-page stock.
 */
#pragma once
// The command line's own texts: how it asks on a terminal and says what it answered.
#include <string_view>

namespace qm::cli::msg {

inline constexpr std::string_view kProgramPrefix = "quillmark: ";
inline constexpr std::string_view kNoTerminalAnswered = "(No terminal to ask on: answered ";
inline constexpr std::string_view kNoTerminalTail = "; --answer yes|no|cancel chooses.)";
inline constexpr std::string_view kEndOfInputAnswered = "(End of input: answered ";
inline constexpr std::string_view kAnsweredTail = ".)";
inline constexpr std::string_view kProposedText = "the proposed text";
inline constexpr std::string_view kAnswerWith = "Answer with ";
inline constexpr std::string_view kNoAccountForCheques =
    "No account to book the cheques in: add one with 'quillmark accounts add NAME'.";
inline constexpr std::string_view kTextOnlyNamed =
    "The text-only queue takes the captures: a cheque sent there is not printed. Name the "
    "printer for the cheques.";
inline constexpr std::string_view kOneChequeAPage =
    "The account prints one cheque a page: a place on the sheet needs three a sheet "
    "('quillmark align --sheet 3').";

} // namespace qm::cli::msg
