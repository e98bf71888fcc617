#pragma once
// The two drawn pieces of the settings window: the banner over the pages and the sample of
// the register lists on the Lists page.
#include "core/settings/settings_store.h"
#include "ui/app/stored_colour.h"

#include <QColor>
#include <QWidget>

namespace qm::ui {

// Picture1: a gradient from the active title colour to its lighter end, with the page's
// text in bold.
class SettingsBanner : public QWidget {
public:
  explicit SettingsBanner(QWidget *parent);
  void setText(const QString &text);
  QString text() const { return text_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QString text_;
};

// Picture2: three rows as the register and payee lists draw them (2325 x 1425 twips).
class RegisterSample : public QWidget {
public:
  RegisterSample(const settings::SettingsStore &store, QWidget *parent);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  const settings::SettingsStore &store_;
};

} // namespace qm::ui
