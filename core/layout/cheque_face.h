#pragma once
// The cheque in progress as the renderer reads it: what the main window shows at the
// moment of printing.
#include "core/app/surface.h"

#include <array>
#include <optional>
#include <string>

namespace qm::layout {

inline constexpr const char *kVoidAmount = "**VOID**";

struct ChequeFace {
  std::string payee;                // PayTo
  std::string amountText;           // Amount, as shown, or "**VOID**"
  std::string dateText;             // ChkDate
  std::string partialYear = "00";   // Text4
  std::string memo;                 // forAcc
  std::array<std::string, 3> notes; // Text1 .. Text3
  // Image2: present only while "Use scanned signature" is on and its file was accepted.
  std::optional<app::Picture> signature;
  std::string wordsLine; // the last full text of AmountToWords

  bool isVoid() const { return amountText == kVoidAmount; }
};

} // namespace qm::layout
