// The single-instance socket: private folder, owner-only socket, peer checked.
#include "window/single_instance.h"

#include <QLocalServer>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/instance_message.h"
#include "support/wording.h"

namespace namorex {

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kReplyWaitMs = 500;    // a look at whether the window still lives
constexpr int kBusyAfterMs = 3000;   // then the launch says that it waits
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
  // A window in the middle of something long answers late: it is waited
  // for as long as it lives (its socket stays connected), and said so, for
  // paths handed to nobody would be lost. A window gone without taking
  // them leaves this launch to run them itself.
  QByteArray reply;
  bool said = false;
  QElapsedTimer waited;
  waited.start();
  while (reply.size() < 3) {
    if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(kReplyWaitMs);
    if (socket.waitForReadyRead(kReplyWaitMs)) {
      reply += socket.readAll();
      continue;
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
      reply += socket.readAll();
      break;
    }
    if (!said && waited.elapsed() >= kBusyAfterMs) {
      fprintf(stderr, "%s\n",
              qPrintable(Wording::User().translate(
                  "WindowStart", "namorex: the running window is busy; its paths go to it as soon as it answers")));
      said = true;
    }
  }
  if (reply.startsWith("OK\n")) return ForwardResult::kForwarded;
  if (error) *error = "the running window went away without taking the paths";
  return ForwardResult::kInstanceGone;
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
  // QLocalServer makes the socket under another name and renames it into
  // place, which would take the name from an instance that still listens:
  // the one that listens holds a lock beside it, which the kernel lets go
  // when that process ends, however it ends.
  lock_ = Descriptor(open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!lock_ || flock(lock_.fd(), LOCK_EX | LOCK_NB) != 0) {
    if (error) *error = lock_ && errno == EWOULDBLOCK ? "another instance is listening" : strerror(errno);
    lock_.Reset();
    return false;
  }
  QString name = QString::fromLocal8Bit(path.c_str());
  if (server_->listen(name)) return true;
  // A socket left by an instance that crashed: nobody answers on it.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(kConnectTimeoutMs)) {
    if (error) *error = "another instance is listening";
    lock_.Reset();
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
    // One state per peer, shared by its handlers, ended once: the peer may
    // go at any moment (before its message is read, while the answer is
    // written), and whichever handler sees that first ends it.
    struct Peer {
      QByteArray buffer;
      bool ended = false;
    };
    auto peer = std::make_shared<Peer>();
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    timer->start(kPeerTimeoutMs);  // a peer that sends nothing more is dropped
    auto end = [socket, timer, peer] {
      if (peer->ended) return;
      peer->ended = true;
      timer->stop();
      socket->disconnect();
      socket->deleteLater();
    };
    auto take = [this, socket, peer, end] {
      if (peer->ended) return;
      peer->buffer += socket->read(kMaxInstanceMessageSize + 1 - peer->buffer.size());
      std::vector<std::string> paths;
      DecodeStatus status = DecodeInstanceMessage(peer->buffer, &paths);
      if (status == DecodeStatus::kIncomplete) return;
      if (status != DecodeStatus::kComplete) {
        socket->abort();
        end();
        return;
      }
      // The paths are taken before the answer: a peer told OK never loses them.
      onPaths_(std::move(paths));
      // Never waited for here: the answer goes out from the event loop, and
      // the socket is let go once it has (or once the peer is gone).
      socket->write("OK\n");
      socket->disconnectFromServer();
      if (socket->state() == QLocalSocket::UnconnectedState) end();
    };
    connect(timer, &QTimer::timeout, socket, [socket, take, end] {
      take();  // what came while the window was too busy to look
      socket->abort();
      end();
    });
    connect(socket, &QLocalSocket::readyRead, socket, take);
    // A peer that wrote its message and went at once: what it wrote is
    // still read before the socket goes.
    connect(socket, &QLocalSocket::disconnected, socket, [socket, take, end] {
      if (socket->bytesAvailable() > 0) take();
      end();
    });
    if (socket->bytesAvailable() > 0) take();
  }
}

}  // namespace namorex
