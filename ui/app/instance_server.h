#pragma once
// One copy of the program per account: each copy serves a local socket named after its
// window title ("Quillmark -- Primary Checking"), in the session's runtime folder. A copy
// that opens the same account asks the one serving that title to quit; copies on other
// accounts, or with another runtime folder, never meet.
//
// The socket is a plain Unix stream socket watched by the event loop, so that the desktop
// does not load a network library at its start for one line of text.
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace qm::ui {

class InstanceServer : public QObject {
  Q_OBJECT
public:
  // `quit` ends this copy when another one asks it to.
  explicit InstanceServer(std::function<void()> quit, QObject *parent = nullptr);
  ~InstanceServer() override;
  // Asks the copy that serves `title` to quit and waits (a few seconds at most) until it
  // has; true when one did. A blank title asks nobody.
  bool killOtherInstances(const QString &title);
  // Serves `title` from now on (the previous title is given up).
  void listen(const QString &title);
  // The socket's path.
  static QString serverName(const QString &title);

private:
  void close();
  void acceptCallers();
  void readCaller(int caller, QSocketNotifier *notifier);

  std::function<void()> quit_;
  int listening_ = -1;
  QString path_;
  QSocketNotifier *notifier_ = nullptr;
};

} // namespace qm::ui
