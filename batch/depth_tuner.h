// How many looks the read-ahead keeps in flight: found by trying, on the
// medium at hand.
#pragma once

namespace namorex {

// The run's thread tells the tuner of every file it takes: when, and how
// long it waited for the file's look. Now and then the tuner tries twice
// the depth for a stretch of files and keeps it only if the run then goes
// through files clearly faster; a try that does not pay goes back, and the
// next try waits twice as long. Tries come sooner, and go deeper, while
// the run waits for looks: the more of its time it waits, the deeper. A
// climb that went up several times at once then tries half its depth, and
// keeps it unless it is clearly slower. A disk whose reads take turns keeps
// the depth it had; a share whose every read is a round trip grows as deep
// as the round trips reward.
// Nothing here reads a clock: times are given, in seconds, from any origin.
class DepthTuner {
 public:
  // From `start`, never deeper than `most`, and never shallower than
  // `least` (by default the start).
  DepthTuner(int start, int most, int least = 0);

  int depth() const { return depth_; }
  // The run took a file at `now`, having waited `waited` for its look.
  // Gives the depth to go on with.
  int Took(double now, double waited);

  // A stretch is at least this many files and this long, or at least
  // kLeastStretchFiles and kLongestStretchSeconds long.
  static constexpr int kStretchFiles = 128;
  static constexpr double kStretchSeconds = 0.02;
  static constexpr int kLeastStretchFiles = 16;
  static constexpr double kLongestStretchSeconds = 0.1;

 private:
  void BeginStretch(double now);
  void Change(int depth);
  double SettledRate() const;

  int depth_;
  const int most_;
  int settled_;              // the depth that last paid, or the start
  int largestStep_;          // how many times deeper a try may go
  int slower_;               // found slower than the settled depth (at first half the least)
  bool probeDown_ = false;   // half the settled depth is to be tried next
  static constexpr int kRates = 3;
  double recent_[kRates] = {};  // files a second at it, in its last stretches
  int rates_ = 0;
  bool trying_ = false;      // this stretch runs at another depth than the settled one
  int skip_ = 0;             // files let by before a stretch is measured
  int holdOff_ = 8;          // stretches to let by before the next try
  int holdOffLength_ = 1;
  bool open_ = false;        // a stretch is being measured
  double stretchStart_ = 0;
  int stretchFiles_ = 0;
  double stretchWaited_ = 0;
};

}  // namespace namorex
