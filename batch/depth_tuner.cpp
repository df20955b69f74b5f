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
// A shallower try is kept unless it takes files this much slower or more.
constexpr double kKeepShallower = 0.95;
// A try that did not pay makes the next one wait twice as many stretches,
// at most this many; a stretch in which the run waited for its looks
// counts as this many.
constexpr int kLongestHoldOff = 256;
constexpr int kStarvedStep = 4;
// A try lasts this many stretches.
constexpr int kTryStretches = 4;
constexpr int kLargestStep = 16;

// How many times deeper the next try goes: twice; or, while the run waits
// for its looks most of the time, about as many times as its time per file
// is longer than its own work would take (1 / (1 - the share waited)), in
// powers of two from 4 up to `largest`. A share of round trips that keeps
// the run waiting 96% of its time is 25 times too shallow.
int StepFor(double waitedShare, int largest) {
  if (waitedShare <= kMostlyWaiting) return 2;
  const double wanted = 1.0 / std::max(1.0 - waitedShare, 1.0 / kLargestStep);
  int step = 4;
  while (step * 2 <= std::min<double>(wanted, largest)) step *= 2;
  return std::min(step, std::max(2, largest));
}
}  // namespace

DepthTuner::DepthTuner(int start, int most, int least)
    : depth_(std::max(1, std::min(start, most))), most_(std::max(1, most)), settled_(depth_),
      largestStep_(kLargestStep), slower_(std::clamp(least > 0 ? least : settled_, 1, settled_) / 2) {}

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
  // needs: the next try goes several times as deep.
  const bool mostlyWaiting = stretchWaited_ > kMostlyWaiting * elapsed;
  const int step = StepFor(stretchWaited_ / elapsed, largestStep_);
  BeginStretch(now);
  if (trying_) {
    trying_ = false;
    const bool down = depth_ < settled_;
    // A shallower depth is kept unless it is clearly slower: fewer reads at
    // once cost the medium less.
    if (down ? rate >= SettledRate() * kKeepShallower : rate > SettledRate() * kGain) {
      if (!down) slower_ = settled_;
      settled_ = depth_;
      recent_[0] = rate;
      rates_ = 1;
      if (down) {
        // On down while there are depths between it and the one known
        // slower; the next deeper try waits as the failed one set.
        probeDown_ = settled_ / 2 > slower_;
        holdOff_ = probeDown_ ? 0 : holdOffLength_;
        if (probeDown_) {
          trying_ = true;
          Change(settled_ / 2);
        }
        return depth_;
      }
      holdOffLength_ = 1;
      holdOff_ = 0;
      if (depth_ < most_) {
        // It paid: the next try at once, from the rate just measured.
        trying_ = true;
        Change(std::min(most_, depth_ * step));
      }
    } else if (down) {
      // The shallower depth was slower: back to the one that paid.
      slower_ = depth_;
      probeDown_ = false;
      holdOff_ = holdOffLength_;
      Change(settled_);
    } else {
      holdOffLength_ = std::min(holdOffLength_ * 2, kLongestHoldOff);
      holdOff_ = holdOffLength_;
      // A depth many times the last that did not pay may have passed over
      // one between them that would: the next try goes less far.
      largestStep_ = std::max(2, depth_ / settled_ / 2);
      Change(settled_);
      // A climb that went up several times at once may have passed over a
      // shallower depth as fast as the one it settled on: half of it is
      // tried next, as soon as the deeper try's files are by.
      probeDown_ = settled_ / 2 > slower_;
      if (probeDown_) holdOff_ = 0;
    }
    return depth_;
  }
  if (rates_ == kRates) std::copy(recent_ + 1, recent_ + kRates, recent_);
  recent_[std::min(rates_, kRates - 1)] = rate;
  rates_ = std::min(rates_ + 1, kRates);
  if (probeDown_) {
    if (--holdOff_ > 0) return depth_;
    holdOff_ = 0;
    trying_ = true;
    Change(settled_ / 2);
    return depth_;
  }
  if (depth_ >= most_) return depth_;
  // A run that waits for its looks tries sooner; one that does not may
  // still wait on reads inside its own calls (a rename waits for the
  // folder that reads of other files hold on a cold disk), so it tries too,
  // less often.
  holdOff_ -= mostlyWaiting ? 2 * kStarvedStep : starved ? kStarvedStep : 1;
  if (holdOff_ <= 0) {
    holdOff_ = 0;
    trying_ = true;
    Change(std::min(most_, depth_ * step));
  }
  return depth_;
}

}  // namespace namorex
