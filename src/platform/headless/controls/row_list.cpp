/*
 * Keeps a sequence of strings as a vector of blocks beside a table of the index at which each
 * block starts. A read finds its block by binary search in that table, while an insertion changes
 * one block, splits it if it grew too long, and renumbers from there on. The sorted search is
 * right only while the rows stand in compare_rows order.
 */
#include "platform/headless/controls/row_list.h"

#include <algorithm>
#include <iterator>

#include "platform/headless/controls/row_order.h"

namespace tarn::platform::headless {

// The index must be below size(). With starts 0, 256 and 513, index 300 stops at 513, so the block
// before it, 1, holds the row at 300 - 256 = 44.
std::pair<std::size_t, std::size_t> RowList::locate(std::size_t index) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
  const auto block = static_cast<std::size_t>(after - starts_.begin()) - 1;
  return {block, index - starts_[block]};
}

const std::string& RowList::operator[](std::size_t index) const {
  const auto [block, at] = locate(index);
  return blocks_[block][at];
}

void RowList::renumber(std::size_t from_block) {
  starts_.resize(blocks_.size());
  for (std::size_t b = from_block; b < blocks_.size(); ++b) {
    starts_[b] = b == 0 ? 0 : starts_[b - 1] + blocks_[b - 1].size();
  }
}

// A full block splits in two halves before the row goes in.
void RowList::insert(std::size_t index, std::string text) {
  if (blocks_.empty()) blocks_.emplace_back();
  // Appending goes round locate, which for the very first row would find starts_ still empty.
  auto [block, at] = index == size_ ? std::pair{blocks_.size() - 1, blocks_.back().size()} : locate(index);
  std::vector<std::string>& rows = blocks_[block];
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
  ++size_;
  // A block reaching 513 rows splits into 256 and 257.
  if (rows.size() > block_rows) {
    const auto half = static_cast<std::ptrdiff_t>(rows.size() / 2);
    std::vector<std::string> upper(std::make_move_iterator(rows.begin() + half), std::make_move_iterator(rows.end()));
    rows.erase(rows.begin() + half, rows.end());
    // This can move the blocks in memory, so rows must not be used after it.
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
  }
  renumber(block);
}

// Reading b.back() needs each block to hold a row, which insert ensures before it returns.
std::size_t RowList::sorted_position(std::string_view text) const {
  const auto before = [text](const std::string& row) { return compare_rows(row, text) < 0; };
  // The first block whose last row does not sort before the text holds the place.
  const auto block = std::partition_point(blocks_.begin(), blocks_.end(),
                                          [&](const std::vector<std::string>& b) { return before(b.back()); });
  if (block == blocks_.end()) return size_;
  const auto b = static_cast<std::size_t>(block - blocks_.begin());
  return starts_[b] + static_cast<std::size_t>(std::partition_point(block->begin(), block->end(), before) - block->begin());
}

std::vector<std::string> RowList::all() const {
  std::vector<std::string> rows;
  rows.reserve(size_);
  for (const auto& b : blocks_) rows.insert(rows.end(), b.begin(), b.end());
  return rows;
}

}  // namespace tarn::platform::headless
