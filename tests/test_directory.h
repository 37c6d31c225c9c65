// A fixture whose tests write their files into a directory of their own,
// made fresh for each test and removed after it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "shared/shared_harness.h"
#include "tarn_process.h"

namespace tarn::test {

class TestDirectory : public ::testing::Test {
 protected:
  explicit TestDirectory(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    dir = test_directory(prefix_);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string p = path(name);
    write_bytes(p, bytes);
    return p;
  }
  std::filesystem::path dir;

 private:
  std::string prefix_;
};

}  // namespace tarn::test
