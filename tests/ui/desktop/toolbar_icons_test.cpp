/*
 * Checks where the toolbar, its button menus, the pop-up menu and the window icon get their
 * pictures, with a theme name set before the window is built. The fixture saves QIcon's
 * process-wide theme name and search paths when it is made and restores them in TearDown, so one
 * test's theme does not reach the next. icons() keys each non-separator action's icon by its
 * trimmed caption, and the tests compare what was found, saving screenshots.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QToolBar>

using namespace qm;

namespace {

// The toolbar's pictures: the desktop's icon theme where it has them, else the bundled set.
class ToolbarIcons : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;
  QString themeBefore = QIcon::themeName();
  QStringList searchPathsBefore = QIcon::themeSearchPaths();

  void TearDown() override {
    QIcon::setThemeName(themeBefore);
    QIcon::setThemeSearchPaths(searchPathsBefore);
  }

  QToolBar *openWithTheme(const QString &theme) {
    QIcon::setThemeName(theme);
    addAccount("Household");
    folder.write("askAccount.dat", "");
    main = window();
    // formLoad is checked with EXPECT rather than ASSERT, so the toolbar is still looked up and
    // returned.
    EXPECT_TRUE(main->formLoad());
    QApplication::processEvents();
    return main->findChild<QToolBar *>("Toolbar1");
  }

  std::map<QString, QIcon> icons(QToolBar *toolbar) {
    std::map<QString, QIcon> byCaption;
    for (QAction *action : toolbar->actions())
      if (!action->isSeparator())
        byCaption[action->text().trimmed()] = action->icon();
    return byCaption;
  }
};

TEST_F(ToolbarIcons, WithoutAThemeEveryButtonShowsTheBundledPicture) {
  QToolBar *toolbar = openWithTheme("");
  ASSERT_NE(toolbar, nullptr);
  const auto shown = icons(toolbar);
  // Nine captioned actions remain with separators left out, and each must give a 20-pixel picture.
  EXPECT_EQ(shown.size(), 9u);
  for (const auto &[caption, icon] : shown)
    EXPECT_FALSE(icon.pixmap(20).isNull()) << caption.toStdString();
  for (QAction *item : toolbar->actions()) {
    if (item->menu() == nullptr)
      continue;
    for (QAction *entry : item->menu()->actions())
      EXPECT_FALSE(entry->icon().pixmap(16).isNull()) << entry->text().toStdString();
  }
  // The pop-up menu shows the same pictures; only Cancel, which does nothing, has none.
  for (QAction *entry : main->findChild<QMenu *>("start")->actions())
    if (!entry->isSeparator() && entry->objectName() != "cmclose") {
      EXPECT_FALSE(entry->icon().pixmap(16).isNull()) << entry->objectName().toStdString();
    }
  EXPECT_FALSE(main->windowIcon().pixmap(16).isNull());
  EXPECT_FALSE(main->windowIcon().pixmap(256).isNull());
  test::saveScreenshot(toolbar, "main_window_toolbar");
  test::saveScreenshot(main.get(), "main_window_bundled_icons");
}

TEST_F(ToolbarIcons, TheDesktopsThemeComesFirst) {
  // The offscreen platform looks for themes nowhere; a desktop session looks here.
  QIcon::setThemeSearchPaths(searchPathsBefore + QStringList{"/usr/share/icons"});
  QIcon::setThemeName("Adwaita");
  // hasThemeIcon looks in the Adwaita theme just set; without it the name checks below could not
  // pass.
  if (!QIcon::hasThemeIcon("document-print"))
    GTEST_SKIP() << "the Adwaita icon theme is not installed";
  QToolBar *toolbar = openWithTheme("Adwaita");
  ASSERT_NE(toolbar, nullptr);
  const auto shown = icons(toolbar);
  // at() throws if no button carries the caption.
  EXPECT_EQ(shown.at("Print").name(), "document-print");
  EXPECT_EQ(shown.at("Quit").name(), "application-exit");
  EXPECT_EQ(shown.at("Calculator").name(), "accessories-calculator");
  // The action named cprint uses the same themed icon name.
  EXPECT_EQ(main->findChild<QAction *>("cprint")->icon().name(), "document-print");
  test::saveScreenshot(toolbar, "main_window_toolbar_themed");
}

} // namespace
