#include "ui/app/theme_icons.h"

#include "platform/shared_files.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>

#include <optional>

namespace qm::ui {
namespace {

// A bundled picture read at its first drawing, not when the icon is made: the main window
// makes some thirty icons at its start (toolbar and menus) and shows only the toolbar's, and
// reading a picture costs more than the rest of its button.
class DeferredIcon : public QIconEngine {
public:
  explicit DeferredIcon(QString file) : file_(std::move(file)) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QIconEngine *clone() const override { return new DeferredIcon(file_); }
  QString key() const override { return QStringLiteral("quillmark-deferred"); }

private:
  QIcon &icon() {
    if (!icon_)
      icon_ = QIcon(file_);
    return *icon_;
  }

  QString file_;
  std::optional<QIcon> icon_;
};

QString bundledFile(const QString &name) {
  const QString file = platform::iconFolder() + "/" + name + ".svg";
  return QFile::exists(file) ? file : QString();
}

// An empty icon when the program has no picture of that name, so callers can fall back.
QIcon bundled(const QString &name) {
  const QString file = bundledFile(name);
  return file.isEmpty() ? QIcon() : QIcon(new DeferredIcon(file));
}

} // namespace

QIcon themeIcon(std::initializer_list<const char *> names) {
  for (const char *name : names)
    if (QIcon::hasThemeIcon(name))
      return QIcon::fromTheme(name);
  return bundled(*names.begin());
}

QIcon applicationIcon() {
  // Set once for the whole program at its start; every window takes that one.
  if (const QIcon set = QGuiApplication::windowIcon(); !set.isNull())
    return set;
  if (QIcon::hasThemeIcon("quillmark"))
    return QIcon::fromTheme("quillmark");
  // The full picture is drawn for 32 px and up; the small sizes have a simpler one.
  const QString file = bundledFile("quillmark");
  QIcon icon = file.isEmpty() ? QIcon() : QIcon(file);
  const QIcon small = bundled("quillmark-16");
  for (int size : {16, 24})
    icon.addPixmap(small.pixmap(size));
  return icon;
}

} // namespace qm::ui
