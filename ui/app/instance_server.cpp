#include "ui/app/instance_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qm::ui {
namespace {
constexpr int kQuitWaitMs = 3000;
constexpr std::string_view kQuitRequest = "quit\n";

std::optional<sockaddr_un> addressOf(const QString &path) {
  const QByteArray bytes = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path))
    return std::nullopt;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return address;
}

int streamSocket() {
  return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool bindTo(int socket, const sockaddr_un &address) {
  return ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}

} // namespace

InstanceServer::InstanceServer(std::function<void()> quit, QObject *parent)
    : QObject(parent), quit_(std::move(quit)) {}

InstanceServer::~InstanceServer() {
  close();
}

// The title in lower case, as the window titles were compared; hashed so that any title
// makes a valid socket name. The socket lives in the session's runtime folder, which is the
// user's own: copies of other users, and copies started with a runtime folder of their own
// (as tests start them), never reach it. Without one it is the user's socket in the
// temporary folder.
QString InstanceServer::serverName(const QString &title) {
  const QByteArray hash =
      QCryptographicHash::hash(title.trimmed().toLower().toUtf8(), QCryptographicHash::Sha1);
  const QString socket = QString::fromLatin1(hash.toHex().left(16));
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
    return QDir(runtime).filePath("quillmark-" + socket);
  return QDir(QDir::tempPath()).filePath(QString("quillmark-%1-%2").arg(::getuid()).arg(socket));
}

bool InstanceServer::killOtherInstances(const QString &title) {
  if (title.trimmed().isEmpty())
    return false;
  const auto address = addressOf(serverName(title));
  if (!address)
    return false;
  const int socket = streamSocket();
  if (socket < 0)
    return false;
  // A local connect succeeds at once or not at all: nobody listening means no other copy.
  bool ended = false;
  if (::connect(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0 &&
      ::send(socket, kQuitRequest.data(), kQuitRequest.size(), MSG_NOSIGNAL) ==
          static_cast<ssize_t>(kQuitRequest.size())) {
    // The other copy closes the connection as it quits. It may live in this very process
    // (tests): keep serving events while waiting.
    QEventLoop wait;
    QSocketNotifier closed(socket, QSocketNotifier::Read);
    connect(&closed, &QSocketNotifier::activated, &wait, [&] {
      char byte = 0;
      const ssize_t got = ::recv(socket, &byte, 1, 0);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
        ended = true;
        wait.quit();
      }
    });
    QTimer::singleShot(kQuitWaitMs, &wait, &QEventLoop::quit);
    wait.exec();
  }
  ::close(socket);
  return ended;
}

void InstanceServer::listen(const QString &title) {
  close();
  if (title.trimmed().isEmpty())
    return;
  const QString path = serverName(title);
  const auto address = addressOf(path);
  const int socket = address ? streamSocket() : -1;
  if (socket < 0)
    return;
  // A copy that crashed leaves its socket file behind; nobody answers there any more.
  if (!bindTo(socket, *address) &&
      !(errno == EADDRINUSE && ::unlink(address->sun_path) == 0 && bindTo(socket, *address))) {
    ::close(socket);
    return;
  }
  ::chmod(address->sun_path, S_IRUSR | S_IWUSR);
  if (::listen(socket, 4) != 0) {
    ::close(socket);
    ::unlink(address->sun_path);
    return;
  }
  listening_ = socket;
  path_ = path;
  notifier_ = new QSocketNotifier(socket, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { acceptCallers(); });
}

void InstanceServer::close() {
  if (listening_ < 0)
    return;
  delete notifier_;
  notifier_ = nullptr;
  ::close(listening_);
  listening_ = -1;
  ::unlink(QFile::encodeName(path_).constData());
  path_.clear();
}

void InstanceServer::acceptCallers() {
  int caller = -1;
  while (listening_ >= 0 &&
         (caller = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
    auto *notifier = new QSocketNotifier(caller, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, caller, notifier] { readCaller(caller, notifier); });
  }
}

void InstanceServer::readCaller(int caller, QSocketNotifier *notifier) {
  char bytes[64];
  const ssize_t got = ::recv(caller, bytes, sizeof bytes, 0);
  if (got < 0 && (errno == EAGAIN || errno == EINTR))
    return;
  const bool quitAsked =
      got > 0 && std::string_view(bytes, static_cast<std::size_t>(got)).starts_with("quit");
  notifier->setEnabled(false);
  notifier->deleteLater();
  if (quitAsked)
    close();
  // Closing the connection tells the caller that this copy is going.
  ::close(caller);
  if (quitAsked && quit_)
    quit_();
}

} // namespace qm::ui
