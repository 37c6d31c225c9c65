/*
 * A thread waits through two deadlines, asking the run to stop at the first and ending the process
 * at the second, unless destruction wakes it.
 */
#include "watchdog.h"

#include <chrono>
#include <cstdlib>

#include "run_command.h"

namespace tarn::tool {

Watchdog::Watchdog(engine::RunState& run, double seconds, std::function<void()> on_hard_stop) {
  thread_ = std::thread([this, &run, seconds, on_hard_stop = std::move(on_hard_stop)] {
    std::unique_lock lock(mutex_);
    const auto done = [this] { return done_; };
    if (done_changed_.wait_for(lock, std::chrono::duration<double>(seconds), done)) return;
    fired_.store(true);
    engine::request_stop(run);
    if (done_changed_.wait_for(lock, std::chrono::duration<double>(hard_stop_grace), done)) return;
    if (on_hard_stop) on_hard_stop();
    // Runs no destructors, since the run's thread may still be using those objects.
    std::_Exit(exit_timeout);
  });
}

Watchdog::~Watchdog() {
  {
    // Without the mutex, the notify could fall between the thread's check of done_ and its wait.
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  done_changed_.notify_one();
  thread_.join();
}

}  // namespace tarn::tool
