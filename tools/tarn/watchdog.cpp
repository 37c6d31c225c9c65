#include "watchdog.h"

#include <chrono>

namespace tarn::tool {

Watchdog::Watchdog(engine::RunState& run, double seconds) {
  thread_ = std::thread([this, &run, seconds] {
    std::unique_lock lock(mutex_);
    const auto limit = std::chrono::duration<double>(seconds);
    if (!done_changed_.wait_for(lock, limit, [this] { return done_; })) {
      fired_.store(true);
      engine::request_stop(run);
    }
  });
}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  done_changed_.notify_one();
  thread_.join();
}

}  // namespace tarn::tool
