// One instance per user: a second launch hands its paths to the running one
// over a local socket in the user's runtime folder.
#pragma once

#include <QObject>

#include "platform/descriptor.h"
#include <functional>
#include <string>
#include <vector>

class QLocalServer;

namespace namorex {

enum class ForwardResult { kNoInstance, kForwarded, kInstanceGone };

// ${XDG_RUNTIME_DIR}/namorex/instance, or /tmp/namorex-UID/instance when
// there is no runtime folder; the folder is made private to the user.
std::string InstanceSocketPath();

// Hands `paths` (absolute) to a running instance of this user, waiting for
// its answer as long as it lives, however busy it is. kNoInstance when none
// answers (a stale socket is left for the listener to clean up), when the
// folder or the socket is refused as not safely this user's (`error` then
// says why); kInstanceGone when the instance went away without taking the
// paths. In both the launch runs a window of its own: no path is lost.
ForwardResult ForwardToRunningInstance(const std::vector<std::string>& paths,
                                       std::string* error = nullptr);

// Listens for later launches. Each well-formed message from a peer of the
// same user is handed to `onPaths`; anything else is dropped.
class InstanceListener : public QObject {
 public:
  explicit InstanceListener(std::function<void(std::vector<std::string>)> onPaths,
                            QObject* parent = nullptr);
  // False when the socket cannot be had: another instance listens (it
  // holds the lock beside the socket for as long as it lives), or the
  // socket cannot be made.
  bool Listen(std::string* error = nullptr);

 private:
  void Accept();
  std::function<void(std::vector<std::string>)> onPaths_;
  QLocalServer* server_;
  Descriptor lock_;  // held while listening
};

}  // namespace namorex
