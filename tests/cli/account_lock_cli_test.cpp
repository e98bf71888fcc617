// One program at a time writes to an account. Cheques printed at the same moment by several
// commands each get a number of their own and each come off the balance once; while another
// program keeps the account, a command that only reads goes on, and one that writes says so.
#include "tests/cli/cli_test_support.h"

#include "core/app/account_lock.h"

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
  ASSERT_EQ(quillmark(data, {"accounts", "add", "Shop"}).status, 0);
  const auto kept = qm::app::lockAccount(data / "Register1.dat", qm::app::kNoWait);
  const auto keptShop = qm::app::lockAccount(data / "Register2.dat", qm::app::kNoWait);
  ASSERT_TRUE(kept && keptShop);
  for (const std::vector<std::string> &reads :
       {std::vector<std::string>{"register"}, {"balance"}, {"settings"}, {"payees"}}) {
    const auto run = quillmark(data, reads);
    EXPECT_EQ(run.status, 0) << reads.front() << ": " << run.err;
  }
  // Both wait for the account before giving up: side by side.
  auto print = std::async(std::launch::async, [&data] {
    return quillmark(
        data, {"print", "--payee", "Acme", "--amount", "5.00", "--pdf", (data / "a.pdf").string()});
  });
  auto deletion = std::async(std::launch::async, [&data] {
    return quillmark(data, {"accounts", "delete", "Shop", "--yes"});
  });
  const auto inUse = [](const std::string &name) {
    return "The account \"" + name +
           "\" is in use by another Quillmark: a window that has it open, or a command still "
           "running. Close it there, or let the command finish, and try again.\n";
  };
  const auto printed = print.get();
  EXPECT_EQ(printed.status, 1);
  EXPECT_EQ(printed.err, inUse("Home"));
  EXPECT_EQ(quillmark(data, {"balance"}).out, "1,000.00\n");
  const auto deleted = deletion.get();
  EXPECT_EQ(deleted.status, 1);
  EXPECT_EQ(deleted.err, inUse("Shop"));
  EXPECT_NE(quillmark(data, {"accounts"}).out.find("Shop"), std::string::npos);
}
