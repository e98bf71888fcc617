#pragma once
// The layout editor's cheque picture and its rulers. The picture shows the renderer's
// drawing of the cheque with the reference markers of the cell being edited, the crosshair
// through the mouse and the mouse position as a tip; the rulers measure it in inches or
// centimetres.
#include "core/layout/layout_editing.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;

namespace qm::ui {

class ChequePicture : public QWidget {
public:
  explicit ChequePicture(char decimalSeparator, QWidget *parent);

  void setPicture(const QImage &picture);
  void setMarkers(std::vector<layout::MarkerLine> markers);
  void setReferenceLines(bool on);
  void setThickLines(bool on);
  void hideCrosshair();

  // What the mouse does over the picture.
  std::function<void(const layout::MouseTexts &)> mouseMoved;
  std::function<void()> mouseLeft;
  std::function<void()> leftClicked;
  std::function<void(QPoint global)> rightClicked;
  std::function<void()> doubleClicked;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  char sep_;
  QImage picture_;
  std::vector<layout::MarkerLine> markers_;
  bool referenceLines_ = true;
  bool thick_ = false;
  QPoint mouse_{-1, -1};
  QLabel *tip_; // lblToolTip
};

class Ruler : public QWidget {
public:
  Ruler(Qt::Orientation orientation, QColor background, QWidget *parent);
  void setCentimetres(bool on);
  // The picture scrolled by `pixels`: the scale moves with it.
  void setScroll(int pixels);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Qt::Orientation orientation_;
  bool centimetres_ = false;
  int scroll_ = 0;
};

} // namespace qm::ui
