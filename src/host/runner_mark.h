// The mark the runner build writes into ScriptRunner.exe, by which tarn build
// tells a runner of ours from any other Windows program before it appends a
// script to one.
#pragma once

#include <string_view>

#define TARN_RUNNER_MARK_TEXT "\x7FTarn script runner, version 1\x7F"

namespace tarn::host {

inline constexpr std::string_view runner_mark{TARN_RUNNER_MARK_TEXT};

// Whether an image carries the mark.
inline bool has_runner_mark(std::string_view image) { return image.find(runner_mark) != std::string_view::npos; }

}  // namespace tarn::host

// The version the runner was built as, in its image for anyone who looks
// (strings, a file viewer); the same version as tarn --version states.
#define TARN_RUNNER_VERSION_TEXT "Tarn ScriptRunner " TARN_VERSION

// Written once, at namespace scope, in the runner's own sources: the mark and
// the version are kept in the image even though nothing reads them there.
#define TARN_RUNNER_MARK                                                       \
  [[gnu::used]] static const char tarn_runner_mark[] = TARN_RUNNER_MARK_TEXT; \
  [[gnu::used]] static const char tarn_runner_version[] = TARN_RUNNER_VERSION_TEXT
