#include "ui/register/query_window.h"

#include "tests/support/home_session.h"
#include "tests/support/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

using namespace qm;

// The column widths were drawn for a small font; a desktop's larger one must not cut a
// caption ("Transact").
class QueryWindow : public test::HomeSessionTest {};

TEST_F(QueryWindow, ColumnsFitTheirCaptionsInALargerFont) {
  test::ensureApplication();
  addHome();
  startHome();
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  const QFont before = QApplication::font();
  QFont large = before;
  large.setPointSize(14);
  QApplication::setFont(large);
  ui::QueryWindow window(*session, nullptr);
  QApplication::setFont(before);
  const auto *header = window.findChild<QTreeWidget *>("ListView1")->header();
  for (int column = 0; column < header->count(); ++column)
    EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
}
