// The layout editor's cheque picture and the alignment window's page, offscreen, on an
// account whose layout places every field: notes, partial year, the words on two lines, the
// amount, payee, memo, date, a scanned signature and the cross-check lines. The editor's
// picture area (rulers, units switch and the scrolled cheque picture) is laid out at
// 1,400 x 1,000 pixels. Each benchmark times its floor in the same iteration, what Qt itself
// takes for a drawing of that size, and gives it (`floor_ms`) and the ratio of the two.
#include "bench/support/desktop_services.h"
#include "core/layout/layout_editing.h"
#include "ui/layout/align_window.h"
#include "ui/layout/cheque_picture.h"
#include "ui/layout/layout_window.h"
#include "ui/main/quillmark_window.h"

#include "tests/support/home_account.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

constexpr QSize kPictureArea{1400, 1000};
// What one drawing of the whole picture writes as text: the ten texts of the fields, each
// on the page preview and on the cheque picture, and the rulers' thirteen numbers, the
// coordinate tip and the units switch.
constexpr int kFieldTexts = 2 * 10;
constexpr int kShortTexts = 13 + 1 + 1;

QApplication &application() {
  static int argc = 1;
  static char name[] = "layout_editor_bench";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto *app = new QApplication(argc, argv);
  return *app;
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor of a whole drawing: an image of the picture area's size filled and the same
// number of text runs drawn on it, the fields' as long as the renderer pads them.
double textRunsFloor(QImage &image) {
  const auto start = Clock::now();
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(QFont("Arial", 10));
  const QString field(60, QChar('z'));
  for (int i = 0; i < kFieldTexts; ++i)
    painter.drawText(30, 20 + i * 40, field);
  for (int i = 0; i < kShortTexts; ++i)
    painter.drawText(30 + i * 60, 980, QString::number(i % 10));
  painter.end();
  return millisecondsSince(start);
}

// Account "Home" as a new account sets it up, with every field of the layout printed, open in
// the main window, and its layout editor shown.
struct Editor {
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  std::unique_ptr<ui::Quillmark> main;
  ui::LayoutWindow *window = nullptr;
  ui::ChequePicture *picture = nullptr;
  QWidget *area = nullptr; // the frame round the rulers and the picture

  Editor() {
    application();
    QImage signature(240, 60, QImage::Format_RGB32); // as large as the settings allow
    signature.fill(Qt::white);
    QPainter(&signature).drawLine(10, 50, 230, 10);
    if (!signature.save(QString::fromStdString((folder / "sig.bmp").string()), "BMP"))
      throw std::runtime_error("the signature picture was not written");
    test::addHomeAccount(folder, prompter,
                         {{"ExtraText", "1"},
                          {"Partial", "1"},
                          {"PrintPartialYear", "1"},
                          {"Addition", "1"},
                          {"CrossCheck", "1"},
                          {"UseScannedSignature", "1"},
                          {"PrintSignatureSource", "sig.bmp"}});
    folder.write("askAccount.dat", "");
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    main = std::make_unique<ui::Quillmark>(services());
    if (!main->formLoad())
      throw std::runtime_error("the main window did not open");
    if (!main->session().entry().face.signature)
      throw std::runtime_error("the scanned signature was not loaded");
    window = new ui::LayoutWindow(main->session(), main.get());
    window->openModeless();
    picture = window->chequePicture();
    enlargePictureArea();
    QApplication::processEvents();
  }
  ~Editor() { main->killMe(); }

  ui::DesktopServices services() { return bench::benchDesktopServices(folder.path(), prompter); }

  // The rulers and the scrolled picture take the whole of kPictureArea, the units switch in
  // their corner as in the editor.
  void enlargePictureArea() {
    auto *units = window->findChild<QPushButton *>("Check1");
    auto *scroll = window->findChild<QScrollArea *>("PictureArea");
    auto *top = window->findChild<QWidget *>("picRuler");
    auto *left = window->findChild<QWidget *>("picRulerV");
    if (!units || !scroll || !top || !left)
      throw std::runtime_error("the editor's picture area was not found");
    const QSize inner = kPictureArea - units->size();
    scroll->setFixedSize(inner);
    top->setFixedWidth(inner.width());
    left->setFixedHeight(inner.height());
    window->adjustSize();
    area = scroll->parentWidget();
  }

  QRect pictureAreaRect() const {
    return QRect(window->findChild<QPushButton *>("Check1")->geometry().topLeft(), kPictureArea);
  }

  // The mouse moved over the cheque picture, as the window system tells it.
  void mouseTo(QPoint where) {
    QMouseEvent move(QEvent::MouseMove, where, picture->mapToGlobal(where), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
  }
};

// Runs `work` once an iteration, with `floor` (which gives its own milliseconds) run just
// before it, untimed; the counters give the floor and the ratio of the two.
template <typename Floor, typename Work>
void besideFloor(benchmark::State &state, Floor floor, Work work) {
  double floorMs = 0, workMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    floorMs += floor();
    state.ResumeTiming();
    const auto start = Clock::now();
    work();
    workMs += millisecondsSince(start);
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorMs / runs;
  state.counters["ratio"] = floorMs > 0 ? workMs / floorMs : 0;
}

// "Refresh": the renderer draws every field on the page preview and the cheque picture; then
// the marker of a cell being edited and the crosshair are put on, and the picture area is
// drawn whole into an image.
void chequePictureWhole(benchmark::State &state) {
  Editor editor;
  QImage image(kPictureArea, QImage::Format_RGB32);
  QImage floorImage(kPictureArea, QImage::Format_RGB32);
  const QRect area = editor.pictureAreaRect();
  const auto &record = editor.main->session().layout();
  const layout::PositionCell amountStart{layout::Field::Amount, layout::PositionColumn::XStart};
  const char sep = editor.window->editor().decimalSeparator();
  besideFloor(
      state, [&] { return textRunsFloor(floorImage); },
      [&] {
        editor.window->refresh();
        editor.picture->setMarkers(layout::referenceMarker(record, amountStart, sep));
        editor.mouseTo({300, 150});
        editor.area->render(&image, {}, QRegion(area));
      });
}
BENCHMARK(chequePictureWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

// A field moved by a pixel, the way this editor moves one: its X Start typed a hundredth of
// an inch (a pixel, near enough) to the right or back and committed. The record takes it, the
// renderer draws the cheque again, the grids and the picture are told, and the window paints
// what that marked, as the event loop does next.
void fieldMovedByAPixel(benchmark::State &state) {
  Editor editor;
  QImage floorImage(kPictureArea, QImage::Format_RGB32);
  auto *grid = editor.window->positionGrid()->model();
  const auto field = layout::Field::Amount;
  const QModelIndex cell = grid->index(int(field), int(layout::PositionColumn::XStart));
  const auto &record = editor.main->session().layout();
  const double start = std::stod(record.at(field).xStart);
  char places[2][16];
  std::snprintf(places[0], sizeof places[0], "%.3f", start + 0.01);
  std::snprintf(places[1], sizeof places[1], "%.3f", start);
  int moves = 0;
  besideFloor(
      state, [&] { return textRunsFloor(floorImage); },
      [&] {
        grid->setData(cell, QString(places[moves++ % 2]), Qt::EditRole);
        QApplication::processEvents();
      });
  if (record.at(field).xStart != places[(moves + 1) % 2])
    state.SkipWithError("the field was not moved");
}
BENCHMARK(fieldMovedByAPixel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The mouse moved by a pixel over the cheque picture: the crosshair, the coordinate tip and
// the status bar follow it, and the window paints what that marked. Its floor is a window of
// the picture's size that paints nothing of its own, marked and painted the same way.
void mouseMovedByAPixel(benchmark::State &state) {
  Editor editor;
  QWidget empty;
  empty.setAutoFillBackground(true);
  empty.resize(editor.picture->size());
  empty.show();
  QApplication::processEvents();
  int moves = 0;
  besideFloor(
      state,
      [&] {
        const auto start = Clock::now();
        empty.update();
        QApplication::processEvents();
        return millisecondsSince(start);
      },
      [&] {
        editor.mouseTo({300 + moves++ % 2, 150});
        QApplication::processEvents();
      });
}
BENCHMARK(mouseMovedByAPixel)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The alignment window's page: the page preview turned the way the sheet enters the printer
// and shown, as its Refresh does. Its floor is Qt scaling the same page to the same box and
// turning it by QImage::transformed, made a pixmap.
void turnedPageWhole(benchmark::State &state) {
  Editor editor;
  ui::AlignWindow align(
      editor.main->session(), editor.window->editor(),
      [&editor] { return editor.window->pagePicture(); }, editor.window);
  align.show();
  QApplication::processEvents();
  const QSize box = align.findChild<QLabel *>("Picture3")->contentsRect().size();
  const bool landscape = editor.main->session().layout().landscape;
  const QImage page = editor.window->pagePicture();
  besideFloor(
      state,
      [&] {
        const auto start = Clock::now();
        const QImage scaled = page.scaled(landscape ? box.transposed() : box, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
        const QPixmap turned =
            QPixmap::fromImage(scaled.transformed(QTransform().rotate(landscape ? 90 : 180)));
        benchmark::DoNotOptimize(turned.cacheKey());
        return millisecondsSince(start);
      },
      [&] {
        align.refresh();
        QApplication::processEvents();
      });
}
BENCHMARK(turnedPageWhole)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
