// tarn run --timeout: ends a run that has not finished in time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/run_state.h"

namespace tarn::tool {

// Asks the run to stop once the seconds have passed, unless it is destroyed
// first. The run stops before its next line, so a script is not cut inside
// a statement; a statement that does not end (a wait the window system
// never answers) cannot hold the run, though: when the stop has not taken
// effect hard_stop_grace later, on_hard_stop is called on the watchdog's
// thread and the process ends at once with exit_timeout.
class Watchdog {
 public:
  static constexpr double hard_stop_grace = 2.0;
  Watchdog(engine::RunState& run, double seconds, std::function<void()> on_hard_stop = {});
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Whether the time ran out and the stop was asked for.
  bool fired() const { return fired_.load(); }

 private:
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::atomic<bool> fired_{false};
  std::thread thread_;
};

}  // namespace tarn::tool
