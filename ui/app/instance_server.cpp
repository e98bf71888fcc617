#include "ui/app/instance_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <unistd.h>

namespace qm::ui {
namespace {
constexpr int kQuitWaitMs = 3000;
const QByteArray kQuitRequest = "quit\n";
} // namespace

InstanceServer::InstanceServer(std::function<void()> quit, QObject *parent)
    : QObject(parent), quit_(std::move(quit)), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->readAll().startsWith(kQuitRequest.trimmed()))
          return;
        server_->close();
        socket->disconnectFromServer();
        if (quit_)
          quit_();
      });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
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
  return QString("quillmark-%1-%2").arg(::getuid()).arg(socket);
}

bool InstanceServer::killOtherInstances(const QString &title) {
  if (title.trimmed().isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(serverName(title));
  if (!socket.waitForConnected(500))
    return false;
  socket.write(kQuitRequest);
  socket.flush();
  // The other copy may live in this very process (tests): keep serving events while waiting.
  QEventLoop wait;
  QTimer::singleShot(kQuitWaitMs, &wait, &QEventLoop::quit);
  connect(&socket, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
  if (socket.state() != QLocalSocket::UnconnectedState)
    wait.exec();
  return socket.state() == QLocalSocket::UnconnectedState;
}

void InstanceServer::listen(const QString &title) {
  server_->close();
  if (title.trimmed().isEmpty())
    return;
  const QString name = serverName(title);
  if (!server_->listen(name)) {
    // A copy that crashed leaves its socket file behind; nobody answers there any more.
    QLocalServer::removeServer(name);
    server_->listen(name);
  }
}

} // namespace qm::ui
