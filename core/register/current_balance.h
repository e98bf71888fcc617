#pragma once
// The account's current balance: one text in memory, saved to the balance file after
// every change ("Balance=1,234.56", or the balance alone, encoded, when an ID key is known).
#include "core/app/locale.h"
#include "core/app/prompter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qm::reg {

using Cipher = std::function<std::string(std::string_view)>;

struct BalanceOptions {
  app::Locale locale = app::Locale::enUS();
  std::string currencyMark = "$";
  std::string documentWord = "Check";
  std::string accountName;
  bool askAtStart = false; // Check3 "Ask for current balance"
  // Set only while an ID key is known: the cipher with the key of txtIDKey.
  Cipher encode;
  Cipher decode;
};

// A balance as saving it writes it: the text made plain ("1,234.56") and the file's bytes.
struct SavedBalance {
  std::string text;
  std::string fileBytes;
};
SavedBalance savedBalance(std::string_view current, const BalanceOptions &options);

class CurrentBalance {
public:
  explicit CurrentBalance(std::filesystem::path balanceFile);

  // The balance as text, normally in the "Standard" format ("1,234.56").
  std::string current;

  // " Balance: $ 1,234.56", the register window's status-bar text.
  std::string balanceText(std::string_view currencyMark) const;
  // The current balance rounded to cents (its leading number when it is not a number).
  std::int64_t cents(const app::Locale &locale) const;

  // Reads the file, or asks for a beginning balance when it is missing and Check3 is clear.
  // False when that first balance could not be written (`error` says why).
  bool loadBalance(const BalanceOptions &options, app::Prompter &prompter,
                   std::string *error = nullptr);
  // Normalises the current balance and writes the file whole, unless it holds that already.
  bool saveBalance(const BalanceOptions &options, std::string *error = nullptr);
  // The balance dialog: shows the balance, takes a new one, saves.
  bool showBalance(const BalanceOptions &options, app::Prompter &prompter,
                   std::string *error = nullptr);
  // Adds (or with a negative value subtracts) an amount and saves.
  bool change(std::int64_t cents, const BalanceOptions &options, std::string *error = nullptr);

private:
  std::filesystem::path file_;
};

} // namespace qm::reg
