// The single-instance rule reaches only the copies of the same runtime folder.
#include "ui/app/instance_server.h"

#include "tests/support/temp_folder.h"
#include "tests/support/ui/ui_test_support.h"

#include <QDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace qm;

TEST(InstanceServer, ASecondCopyEndsOnlyTheCopyOfItsOwnRuntimeFolder) {
  test::ensureApplication();
  const QString title = "Quillmark -- Household";
  const QByteArray ownRuntime = qgetenv("XDG_RUNTIME_DIR");
  ASSERT_FALSE(ownRuntime.isEmpty()) << "window tests run in a runtime folder of their own";
  EXPECT_TRUE(ui::InstanceServer::serverName(title).startsWith(QString(ownRuntime) + "/"));

  bool firstQuit = false;
  ui::InstanceServer first([&] { firstQuit = true; });
  first.listen(title);

  // A copy started with another runtime folder (a test's, or another session's) does not
  // reach it.
  test::TempFolder otherRuntime;
  std::filesystem::permissions(otherRuntime.path(), std::filesystem::perms::owner_all);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(otherRuntime.path().string()));
  ui::InstanceServer elsewhere(nullptr);
  EXPECT_FALSE(elsewhere.killOtherInstances(title));
  qputenv("XDG_RUNTIME_DIR", ownRuntime);
  EXPECT_FALSE(firstQuit);

  ui::InstanceServer same(nullptr);
  EXPECT_TRUE(same.killOtherInstances(title));
  EXPECT_TRUE(firstQuit);
  // The copy that quit gave its socket up: nobody is asked twice.
  EXPECT_FALSE(same.killOtherInstances(title));
}

TEST(InstanceServer, TakesOverTheSocketACrashedCopyLeftBehind) {
  test::ensureApplication();
  const QString title = "Quillmark -- Łukasz Żak";
  {
    // A copy killed while serving: its socket file stays, nobody listens there.
    bool quit = false;
    ui::InstanceServer crashed([&] { quit = true; });
    crashed.listen(title);
    const std::filesystem::path socket = ui::InstanceServer::serverName(title).toStdString();
    ASSERT_TRUE(std::filesystem::exists(socket));
    const std::filesystem::path kept = socket.string() + ".kept";
    std::filesystem::rename(socket, kept);
    crashed.listen({}); // gives up the (moved) socket
    std::filesystem::rename(kept, socket);
  }
  bool quit = false;
  ui::InstanceServer next([&] { quit = true; });
  next.listen(title);
  ui::InstanceServer asking(nullptr);
  EXPECT_TRUE(asking.killOtherInstances(title));
  EXPECT_TRUE(quit);
}
