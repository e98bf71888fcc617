// One program at a time writes to an account. Cheques printed at the same moment by several
// commands each get a number of their own and each come off the balance once; while another
// program keeps the account, a command that only reads goes on, and one that writes says so.
#include "tests/cli/cli_test_support.h"

#include "core/cheque/account_lock.h"

#include <gtest/gtest.h>

#include <future>
#include <set>

using namespace qm::test;

TEST(AccountLock, ChequesPrintedAtOnceAreEachBookedOnce) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "1,000.00"));
  constexpr int kPrints = 6;
  std::vector<std::future<ProgramResult>> prints;
  for (int i = 0; i < kPrints; ++i)
    prints.push_back(std::async(std::launch::async, [&data, i] {
      const std::string name = "P" + std::to_string(i);
      return quillmark(data, {"print", "--payee", name, "--amount", "1.00", "--pdf",
                              (data / (name + ".pdf")).string()});
    }));
  std::set<std::string> numbers;
  for (auto &print : prints) {
    const auto run = print.get();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto at = run.out.find("number=");
    ASSERT_NE(at, std::string::npos) << run.out;
    numbers.insert(run.out.substr(at, run.out.find('\n', at) - at));
  }
  EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kPrints)) << "a number printed twice";
  EXPECT_EQ(quillmark(data, {"balance"}).out, "994.00\n");
  const auto listed = quillmark(data, {"register"}).out;
  EXPECT_NE(listed.find("total=6.00"), std::string::npos) << listed;
}

TEST(AccountLock, WhileAnotherKeepsTheAccountReadersGoOnAndWritersAreRefused) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "1,000.00"));
  const auto kept = qm::cheque::lockAccount(data / "Register1.dat", qm::cheque::kNoWait);
  ASSERT_TRUE(kept);
  for (const std::vector<std::string> &reads :
       {std::vector<std::string>{"register"}, {"balance"}, {"settings"}, {"payees"}}) {
    const auto run = quillmark(data, reads);
    EXPECT_EQ(run.status, 0) << reads.front() << ": " << run.err;
  }
  const auto print = quillmark(
      data, {"print", "--payee", "Acme", "--amount", "5.00", "--pdf", (data / "a.pdf").string()});
  EXPECT_EQ(print.status, 1);
  EXPECT_EQ(print.err, "The account \"Home\" is in use by another Quillmark: a window that has it "
                       "open, or a command still running. Close it there, or let the command "
                       "finish, and try again.\n");
  EXPECT_EQ(quillmark(data, {"balance"}).out, "1,000.00\n");
}
