/*
 * Converter dialog with a folder box, personal and business name boxes, and a status list. start
 * shows a notice when not launched from the command line, then either lists the nothing-detected
 * lines or runs DetectOldData. DetectOldData fills the names from converter::detectOldData and
 * enables the business name only when business data exists; Browse runs it again after a folder is
 * chosen. Convert passes the folder and both names to converter::convertOldData, appends its
 * status lines, and after a success leaves only Exit usable.
 */
#include "ui/converter/form1.h"

#include "core/converter/conversion.h"
#include "core/converter/messages.h"
#include "core/converter/old_data.h"
#include "ui/app/qt_text.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = converter::msg;
namespace {

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression.
template <typename W> W *named(W *widget, const char *name) {
  widget->setObjectName(name);
  return widget;
}

} // namespace

Form1::Form1(const std::filesystem::path &folder, bool fromCommandLine, app::Prompter &prompter,
             QWidget *parent)
    : QDialog(parent), fromCommandLine_(fromCommandLine), prompter_(prompter) {
  setObjectName("Form1");
  setWindowTitle(qs(msg::kCaption));
  // The fixed-size hint applies to Windows; elsewhere the minimum size below still holds.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

  auto *heading = new QLabel(qs(msg::kHeading));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto *subheading = new QLabel(qs(msg::kSubheading));
  auto *label4 = named(new QLabel(qs(msg::kBackupFirst)), "Label4");
  label4->setWordWrap(true);

  text1_ = named(new QLineEdit(qs(msg::kDefaultFolder)), "Text1");
  text1_->setText(QString::fromStdString(folder.string()));
  command1_ = named(new QPushButton(qs(msg::kBrowseButton)), "Command1");
  // Browse and Convert do not become default, so Enter keeps going to Exit, which accepts the
  // dialog.
  command1_->setAutoDefault(false);
  auto *folderFrame = new QGroupBox(qs(msg::kFolderFrame));
  auto *folderRow = new QHBoxLayout(folderFrame);
  folderRow->addWidget(text1_, 1);
  folderRow->addWidget(command1_);

  text3_ = named(new QLineEdit(qs(msg::kPersonalDefault)), "Text3");
  text2_ = named(new QLineEdit(qs(msg::kBusinessDefault)), "Text2");
  label3_ = named(new QLabel(qs(msg::kBusinessLabel)), "Label3(0)");
  auto *namesFrame = new QGroupBox(qs(msg::kNamesFrame));
  auto *names = new QGridLayout(namesFrame);
  names->addWidget(new QLabel(qs(msg::kPersonalLabel)), 0, 0);
  names->addWidget(text3_, 0, 1);
  names->addWidget(label3_, 1, 0);
  names->addWidget(text2_, 1, 1);

  list1_ = named(new QListWidget, "List1");
  cmdConv_ = named(new QPushButton(qs(msg::kConvertButton)), "cmdConv");
  cmdConv_->setAutoDefault(false);
  cmdExit_ = named(new QPushButton(qs(msg::kExitButton)), "cmdExit");
  cmdExit_->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdConv_);
  buttons->addWidget(cmdExit_);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(subheading);
  layout->addWidget(label4);
  layout->addWidget(folderFrame);
  layout->addWidget(namesFrame);
  layout->addWidget(new QLabel(qs(msg::kStatusLabel)));
  layout->addWidget(list1_, 1);
  layout->addLayout(buttons);
  setMinimumSize(520, 460);

  connect(command1_, &QPushButton::clicked, this, &Form1::browse);
  connect(cmdConv_, &QPushButton::clicked, this, &Form1::convert);
  connect(cmdExit_, &QPushButton::clicked, this, &QDialog::accept);
}

void Form1::start() {
  if (!fromCommandLine_)
    prompter_.message({std::string(msg::kNoPathInput), "Quillmark", app::MsgIcon::Information,
                       app::MsgButtons::Ok, 0});
  // Non-empty lines mean nothing is detected; with three lines, the third is selected.
  const auto lines = converter::nothingDetectedLines(folder());
  if (lines.empty())
    DetectOldData();
  else
    addStatus(lines, lines.size() - 1);
}

void Form1::DetectOldData() {
  const auto old = converter::detectOldData(folder());
  // With no name found, the box keeps its current text.
  if (old.personalName)
    text3_->setText(QString::fromStdString(*old.personalName));
  text2_->setEnabled(old.hasBusiness);
  label3_->setEnabled(old.hasBusiness);
  // Without business data the box is cleared, so conversion receives an empty business name.
  if (!old.hasBusiness)
    text2_->clear();
  else if (old.businessName)
    text2_->setText(QString::fromStdString(*old.businessName));
  addStatus({old.statusLine}, 0);
}

void Form1::browse() {
  // An empty result keeps the current folder, but detection still runs again and appends another
  // status line.
  const auto chosen = prompter_.browseForFolder(std::string(msg::kBrowseTitle));
  if (!chosen.empty())
    text1_->setText(QString::fromStdString(chosen));
  DetectOldData();
}

void Form1::convert() {
  const auto result = converter::convertOldData(folder(), text3_->text().toStdString(),
                                                text2_->text().toStdString());
  // After a success the folder can no longer be edited.
  if (result.converted)
    text1_->setReadOnly(true);
  addStatus(result.lines, result.selectedLine);
  // After a failure everything stays enabled, so the names or folder can be changed and conversion
  // tried again.
  if (!result.converted)
    return;
  // The window stays open so that the status list can be read; only Exit is left.
  for (QWidget *widget : {static_cast<QWidget *>(command1_), static_cast<QWidget *>(cmdConv_),
                          static_cast<QWidget *>(text2_), static_cast<QWidget *>(text3_)})
    widget->setEnabled(false);
  cmdExit_->setFocus();
}

std::filesystem::path Form1::folder() const {
  // Read from the box at each call, so a folder typed into Text1 takes effect at the next
  // detection or conversion.
  return text1_->text().toStdString();
}

void Form1::addStatus(const std::vector<std::string> &lines, std::size_t selected) {
  // The count before appending lets selected index the new lines only.
  const int first = list1_->count();
  for (const auto &line : lines)
    list1_->addItem(QString::fromStdString(line));
  if (!lines.empty())
    list1_->setCurrentRow(first + int(std::min(selected, lines.size() - 1)));
}

} // namespace qm::ui
