// The rows of a list box: in blocks of at most a few hundred, so that a row
// put in the middle of a long sorted list moves only its block's rows, and a
// row is found by its index through the blocks' starts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::platform::headless {

class RowList {
 public:
  std::size_t size() const { return size_; }
  const std::string& operator[](std::size_t index) const;
  // index at most size(); at size() it appends.
  void insert(std::size_t index, std::string text);
  // Where a new row goes in rows kept in order: before the first that does
  // not sort before it (row_order.h), found by binary searches.
  std::size_t sorted_position(std::string_view text) const;
  std::vector<std::string> all() const;

 private:
  static constexpr std::size_t block_rows = 512;
  // The block holding index, and the index within it.
  std::pair<std::size_t, std::size_t> locate(std::size_t index) const;
  void renumber(std::size_t from_block);

  std::vector<std::vector<std::string>> blocks_;
  std::vector<std::size_t> starts_;  // the index of each block's first row
  std::size_t size_ = 0;
};

}  // namespace tarn::platform::headless
