// SysListView32 in report view: columns, rows of cells, selected rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/controls/control.h"

namespace tarn::platform::win32 {

// Rows and cells written one after another repaint the list once
// (held_redraw.h); every other operation lets it redraw first.
class Win32ListView final : public Win32Control, public platform::ListView {
 public:
  Win32ListView(HWND hwnd, ControlClass kind) : Win32Control(hwnd, kind) { offer<platform::ListView>(this); }
  void set_extended_style(std::uint32_t style) override;
  int string_width(std::string_view text) override;
  void insert_column(int index, std::string_view title) override;
  int column_count() override;
  Column column(int index) override;
  void set_column_width(int index, int width) override;
  int insert_row(int index, std::string_view text) override;
  int row_count() override;
  bool set_cell(int row, int column, std::string_view text) override;
  std::string cell(int row, int column) override;
  bool row_selected(int row) override;
  void select_rows(const std::vector<int>& rows) override;
};

}  // namespace tarn::platform::win32
