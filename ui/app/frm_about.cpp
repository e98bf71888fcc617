/*
 * Builds the About dialog. It shows the application title enlarged and bold, the version as
 * major.minor (revision), a short description and the licence line, with an OK button that
 * accepts. The fixed size of 380 by 160 pixels stops the window from growing with its text.
 */
#include "ui/app/frm_about.h"

#include "core/app/messages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qm::ui {

// A hidden or missing parent is replaced by none, so the dialog never takes its place from a
// window the user cannot see.
FrmAbout::FrmAbout(QWidget *parent)
    : QDialog(parent && parent->isVisible() ? parent : nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmAbout");
  const QString title = QString::fromUtf8(app::msg::kAppTitle.data());
  setWindowTitle("About " + title);
  auto *label1 = new QLabel(title);
  label1->setObjectName("Label1");
  QFont big = label1->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  label1->setFont(big);
  auto *label3 = new QLabel(QString("Version %1.%2 (%3)")
                                .arg(app::msg::kVersionMajor)
                                .arg(app::msg::kVersionMinor)
                                .arg(app::msg::kVersionRevision));
  label3->setObjectName("Label3");
  auto *note = new QLabel("Prints cheques on pre-printed stock and keeps their register.");
  note->setWordWrap(true);
  auto *licence = new QLabel(QString::fromUtf8(app::msg::kLicenceLine.data(),
                                               qsizetype(app::msg::kLicenceLine.size())));
  licence->setObjectName("lblLicence");
  licence->setWordWrap(true);
  auto *ok = new QPushButton("O&K");
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto *text = new QVBoxLayout;
  text->addWidget(label1);
  text->addWidget(label3);
  text->addWidget(note);
  text->addWidget(licence);
  text->addStretch();
  auto *buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addStretch();
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(text, 1);
  layout->addLayout(buttons);
  setFixedSize(380, 160);
  // Without a parent the dialog is centred on the primary screen's available area, which leaves
  // out the desktop's panels. With a parent, QDialog's own placement over it applies.
  if (parentWidget() == nullptr) {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  }
}

} // namespace qm::ui
