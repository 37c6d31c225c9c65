// tarn run --timeout: ends a run that has not finished in time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/run_state.h"

namespace tarn::tool {

// Asks the run to stop once the seconds have passed, unless it is destroyed
// first. The run stops before its next line, so a script is never cut
// inside a statement.
class Watchdog {
 public:
  Watchdog(engine::RunState& run, double seconds);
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
