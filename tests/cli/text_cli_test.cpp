/*
 * Checks the `words` command, which spells an amount in words, and the `date` command, which
 * prints the fields derived from a date. All runs go through a helper that pins the locale to
 * en_US and today to 2026-03-04. Words accept settings overrides and can read amounts one per line
 * from standard input with `-`. Date refuses text that is not a date with a one-line plain
 * message.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// `input` is passed through as the program's standard input for the `words -` runs.
ProgramResult run(const TempFolder &data, std::vector<std::string> args,
                  const std::string &input = {}) {
  args.insert(args.begin(), {"--locale", "en_US", "--today", "2026-03-04"});
  return quillmark(data, args, input);
}

} // namespace

TEST(TextCli, WordsPrintTheWholeLineWithTheSettingsAndOverrides) {
  TempFolder data;
  // The overrides switch to a custom currency with its own names and connector and turn fillers
  // on, so the line ends in 100 asterisks.
  const auto r = run(data, {"words", "1521.30", "--set", "CustomCurrency=1", "--set", "Language=1",
                            "--set", "CurrName=dolar", "--set", "CurrFractions=centavo", "--set",
                            "Ands=con", "--set", "EnableFillers=1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            " Mil quinientos veinte y uno dolares con 30 centavos " + std::string(100, '*') + "\n");

  // The template's own settings: dollar, no fillers, no separator.
  const auto plain = run(data, {"words", "21.05"});
  // With no overrides the template applies: the fraction is written as 05/100, and the padding is
  // 100 spaces.
  EXPECT_EQ(plain.out, " Twenty one  05/100 " + std::string(100, ' ') + "\n");
}

// A list spelled by one run reads exactly as the amounts spelled one by one, bad ones too
// (they read by their leading number, as the amount box reads them).
TEST(TextCli, WordsFromStandardInputMatchOneAmountARun) {
  TempFolder data;
  auto words = [&](const std::string &amount, const std::string &input = {}) {
    return run(data,
               {"words", amount, "--set", "CustomCurrency=1", "--set", "Language=1", "--set",
                "CurrName=dolar", "--set", "Ands=con", "--set", "EnableFillers=1"},
               input);
  };
  std::string input, expected;
  // The list holds valid, zero, bad, partly numeric, negative, grouped and empty amounts. Each is
  // first spelled by its own run to build the expected output.
  for (const std::string amount : {"1521.30", "0", "abc", "12abc", "-0.50", "1,234.5", ""}) {
    const auto one = words(amount);
    ASSERT_EQ(one.status, 0) << amount << one.err;
    expected += one.out;
    input += amount + (amount == "abc" ? "\r\n" : "\n"); // a CR LF line reads the same
  }
  // Reading the same amounts from stdin must produce exactly the concatenated single-run lines,
  // including the CR LF line for "abc".
  const auto list = words("-", input);
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, expected);
  // Empty standard input produces no output at all, not even an empty line.
  EXPECT_EQ(words("-").out, "") << "no input, no line";
}

TEST(TextCli, WordsRefuseBadArguments) {
  TempFolder data;
  // A missing amount, an extra amount and an unknown setting are each usage errors.
  EXPECT_EQ(run(data, {"words"}).status, 2);
  EXPECT_EQ(run(data, {"words", "1", "2"}).status, 2);
  EXPECT_EQ(run(data, {"words", "1", "--set", "NoSuchKey=1"}).status, 2);
}

TEST(TextCli, DatePrintsTheFieldsOfThePartialDate) {
  TempFolder data;
  // For the partial date "1/5/" the year comes from today, 2026. The output splits it into "20"
  // and "26" fields, while the full CheckDate carries the whole year.
  const auto r = run(data, {"date", "1/5/", "--set", "Partial=1", "--set", "PrintPartialYear=1",
                            "--set", "LeadingZero=1", "--set", "DateFormat=3"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "ChkDate=01/05/\nLabel4=20\nText4=26\nCheckDate=01/05/2026\nRecord=1/5/\n");

  // DateFormat=14 prints the date with spaces and the record without separators, leaving the
  // partial-year fields empty.
  const auto block = run(data, {"date", "January 5, 2006", "--set", "DateFormat=14"});
  EXPECT_EQ(block.out,
            "ChkDate=01 05 2006\nLabel4=\nText4=\nCheckDate=01 05 2006\nRecord=01052006\n");
}

// The window's error-trap text is no message for a terminal: the error alone is said.
TEST(TextCli, DateSaysPlainlyWhenTheTextIsNoDate) {
  TempFolder data;
  const auto r = run(data, {"date", "soon"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("quillmark: \"soon\" is not a date: a date is a day, a month "
                                "and a year"))
      << r.err;
  // A well-formed date that names no real day gets its own message, and stderr holds that message
  // and nothing else.
  const auto impossible = run(data, {"date", "31/02/2026"});
  EXPECT_EQ(impossible.status, 1);
  EXPECT_EQ(impossible.err,
            "quillmark: \"31/02/2026\" is not a date: its numbers make no day of the calendar.\n");
}
