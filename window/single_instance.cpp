// The single-instance socket: private folder, owner-only socket, peer checked.
#include "window/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/instance_message.h"

namespace namorex {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReplyTimeoutMs = 5000;
constexpr int kPeerTimeoutMs = 5000;

// The folder must be ours and private: someone else's folder, or one that
// others may write to, would let another user pose as the instance.
bool PrivateFolder(const std::string& folder, std::string* error) {
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = folder + ": " + strerror(errno);
    return false;
  }
  struct stat st;
  if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
      (st.st_mode & 077) != 0) {
    if (error) *error = folder + " is not a private folder of this user";
    return false;
  }
  return true;
}

bool PeerIsThisUser(QLocalSocket* socket) {
  struct ucred cred;
  socklen_t length = sizeof cred;
  if (getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred,
                 &length) != 0)
    return false;
  return cred.uid == getuid();
}

}  // namespace

std::string InstanceSocketPath() {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  std::string folder = runtime && runtime[0] == '/'
                           ? std::string(runtime) + "/namorex"
                           : "/tmp/namorex-" + std::to_string(getuid());
  return folder + "/instance";
}

ForwardResult ForwardToRunningInstance(const std::vector<std::string>& paths, std::string* error) {
  std::string path = InstanceSocketPath();
  std::string folder = path.substr(0, path.rfind('/'));
  // A folder or socket that is not safely ours is refused, and with it any
  // instance behind it: this launch runs on its own.
  if (!PrivateFolder(folder, error)) return ForwardResult::kNoInstance;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return ForwardResult::kNoInstance;
  if (!S_ISSOCK(st.st_mode) || st.st_uid != getuid()) {
    if (error) *error = path + " is not this user's socket";
    return ForwardResult::kNoInstance;
  }
  QLocalSocket socket;
  socket.connectToServer(QString::fromLocal8Bit(path.c_str()));
  if (!socket.waitForConnected(kConnectTimeoutMs)) return ForwardResult::kNoInstance;
  socket.write(EncodeInstanceMessage(paths));
  if (!socket.waitForBytesWritten(kReplyTimeoutMs)) {
    if (error) *error = "the running instance did not take the paths";
    return ForwardResult::kFailed;
  }
  QByteArray reply;
  while (reply.size() < 3 && socket.waitForReadyRead(kReplyTimeoutMs)) reply += socket.readAll();
  if (!reply.startsWith("OK\n")) {
    if (error) *error = "the running instance did not answer";
    return ForwardResult::kFailed;
  }
  return ForwardResult::kForwarded;
}

InstanceListener::InstanceListener(std::function<void(std::vector<std::string>)> onPaths,
                                   QObject* parent)
    : QObject(parent), onPaths_(std::move(onPaths)), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceListener::Accept);
}

bool InstanceListener::Listen(std::string* error) {
  std::string path = InstanceSocketPath();
  if (!PrivateFolder(path.substr(0, path.rfind('/')), error)) return false;
  QString name = QString::fromLocal8Bit(path.c_str());
  if (server_->listen(name)) return true;
  // A socket left by an instance that crashed: nobody answers on it.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kConnectTimeoutMs)) {
    if (error) *error = "another instance is listening";
    return false;
  }
  QLocalServer::removeServer(name);
  if (server_->listen(name)) return true;
  if (error) *error = server_->errorString().toStdString();
  return false;
}

void InstanceListener::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    if (!PeerIsThisUser(socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto* buffer = new QByteArray;
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    timer->start(kPeerTimeoutMs);  // a peer that sends nothing more is dropped
    auto finish = [socket, buffer, timer] {
      timer->stop();
      socket->disconnect();
      socket->abort();
      socket->deleteLater();
      delete buffer;
    };
    connect(timer, &QTimer::timeout, socket, finish);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer, finish] {
      *buffer += socket->read(kMaxInstanceMessageSize + 1 - buffer->size());
      std::vector<std::string> paths;
      DecodeStatus status = DecodeInstanceMessage(*buffer, &paths);
      if (status == DecodeStatus::kIncomplete) return;
      if (status == DecodeStatus::kComplete) {
        socket->write("OK\n");
        socket->flush();
        socket->waitForBytesWritten(1000);
        onPaths_(std::move(paths));
      }
      finish();
    });
    connect(socket, &QLocalSocket::disconnected, socket, finish);
  }
}

}  // namespace namorex
