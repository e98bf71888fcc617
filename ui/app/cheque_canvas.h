#pragma once
// The face of the main window: a cheque drawn in the account's main-window colour, with
// its border, the lines the fields stand on, a background picture when one is chosen and
// the signature picture over the signature line.
#include <QPixmap>
#include <QWidget>

namespace qm::ui {

// Where things stand on the cheque, in pixels of the face.
namespace face {
inline constexpr int kWidth = 660;
inline constexpr int kHeight = 342;
inline constexpr int kMargin = 18;
inline constexpr int kPayLineY = 130;
inline constexpr int kWordsLineY = 166;
// The three notes lines stand between the second words line and the memo.
inline constexpr int kNotesTop = 192;
inline constexpr int kNotesStep = 24;
inline constexpr int kMemoLineY = 292;
inline constexpr int kSignatureLeft = 400;
inline constexpr int kSignatureLineY = 292;
inline constexpr int kCodedLineY = 308;
} // namespace face

class ChequeCanvas : public QWidget {
  Q_OBJECT
public:
  explicit ChequeCanvas(QWidget *parent);

  void setFaceColor(const QColor &color);
  QColor faceColor() const { return color_; }
  void setBackgroundPicture(const QPixmap &picture);
  // Image1 as shown on the window; an empty picture hides it.
  void setSignature(const QPixmap &picture);
  const QPixmap &signature() const { return signature_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor color_;
  QPixmap background_;
  QPixmap signature_;
};

} // namespace qm::ui
