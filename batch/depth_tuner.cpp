// The read-ahead's depth, tried on the medium.
#include "batch/depth_tuner.h"

#include <algorithm>

namespace namorex {

namespace {
// The run waited for looks at least this share of a stretch: more looks in
// flight are likely to help.
constexpr double kStarved = 0.2;
constexpr double kMostlyWaiting = 0.5;
// A deeper try is kept when it takes files at least this much faster; less
// is within the noise of a disk's stretches.
constexpr double kGain = 1.15;
// A try that did not pay makes the next one wait twice as many stretches,
// at most this many; a stretch in which the run waited for its looks
// counts as this many.
constexpr int kLongestHoldOff = 256;
constexpr int kStarvedStep = 4;
// A try lasts this many stretches.
constexpr int kTryStretches = 4;
}  // namespace

DepthTuner::DepthTuner(int start, int most)
    : depth_(std::max(1, std::min(start, most))), most_(std::max(1, most)), settled_(depth_) {}

void DepthTuner::BeginStretch(double now) {
  open_ = true;
  stretchStart_ = now;
  stretchFiles_ = 0;
  stretchWaited_ = 0;
}

void DepthTuner::Change(int depth) {
  // The new workers start before a deeper depth is measured; after a
  // shallower one, the files the deeper one read ahead are let by too, so
  // that they do not pass for the shallower depth's pace.
  skip_ = depth > depth_ ? std::max(16, depth) : std::max(16, 16 * depth_);
  depth_ = depth;
  open_ = false;
}

double DepthTuner::SettledRate() const {
  // The middle of the last three, so that one stretch out of the way
  // (a new folder, a busy moment of the medium) does not set the bar.
  static_assert(kRates == 3);
  const double a = recent_[0], b = recent_[1], c = recent_[2];
  switch (rates_) {
    case 0: return 0;
    case 1: return a;
    case 2: return std::max(a, b);  // the upper of two, as the middle of them sorted
    default: return std::max(std::min(a, b), std::min(std::max(a, b), c));
  }
}

int DepthTuner::Took(double now, double waited) {
  if (most_ <= 1) return depth_;
  if (skip_ > 0) {
    --skip_;
    return depth_;
  }
  if (!open_) {
    BeginStretch(now);
    return depth_;
  }
  ++stretchFiles_;
  stretchWaited_ += waited;
  const double elapsed = now - stretchStart_;
  // A try is judged over several stretches' files: the deeper queue fills
  // meanwhile, and one slow stretch should not undo a depth that pays. Where
  // files come slowly, a stretch ends by its time: a medium whose reads are
  // round trips of many milliseconds shows what a depth is worth in a few
  // dozen files, and the run should not crawl through hundreds first.
  const int files = trying_ ? kTryStretches * kStretchFiles : kStretchFiles;
  const double longest = trying_ ? kTryStretches * kLongestStretchSeconds : kLongestStretchSeconds;
  const bool full = stretchFiles_ >= files && elapsed >= kStretchSeconds;
  if (!full && !(stretchFiles_ >= kLeastStretchFiles && elapsed >= longest)) return depth_;
  const double rate = stretchFiles_ / elapsed;
  const bool starved = stretchWaited_ > kStarved * elapsed;
  // A run that waited for looks most of the time is far from the depth it
  // needs: the next try goes four times as deep.
  const int step = stretchWaited_ > kMostlyWaiting * elapsed ? 4 : 2;
  BeginStretch(now);
  if (trying_) {
    trying_ = false;
    if (rate > SettledRate() * kGain) {
      settled_ = depth_;
      recent_[0] = rate;
      rates_ = 1;
      holdOffLength_ = 1;
      holdOff_ = 0;
      // It paid: the next try at once, from the rate just measured.
      if (depth_ < most_) {
        trying_ = true;
        Change(std::min(most_, depth_ * step));
      }
    } else {
      holdOffLength_ = std::min(holdOffLength_ * 2, kLongestHoldOff);
      holdOff_ = holdOffLength_;
      Change(settled_);
    }
    return depth_;
  }
  if (rates_ == kRates) std::copy(recent_ + 1, recent_ + kRates, recent_);
  recent_[std::min(rates_, kRates - 1)] = rate;
  rates_ = std::min(rates_ + 1, kRates);
  if (depth_ >= most_) return depth_;
  // A run that waits for its looks tries sooner; one that does not may
  // still wait on reads inside its own calls (a rename waits for the
  // folder that reads of other files hold on a cold disk), so it tries too,
  // less often.
  holdOff_ -= starved ? kStarvedStep : 1;
  if (holdOff_ <= 0) {
    holdOff_ = 0;
    trying_ = true;
    Change(std::min(most_, depth_ * step));
  }
  return depth_;
}

}  // namespace namorex
