// The fuzz target of the window statements and the events file together,
// with the events fed back: the input's statements run in the main part
// and again in a subroutine that every size change, menu pick, timer tick,
// scroll, mouse press and click runs, so a statement that causes an event
// (SETWINSIZE, SETMENU, TIMERON...) meets its own events as a user's.
//
// An input is the main part's lines, a zero byte, the subroutine's lines,
// a zero byte, then the events file. Each input may execute a bounded
// number of lines; scripts/fuzz.sh bounds its memory and time as well.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "events_file.h"
#include "run_command.h"
#include "script_file.h"

namespace {

constexpr std::uint64_t lines_per_input = 20000;

// The window, its controls and menu, so that most events reach something.
constexpr std::string_view prologue =
    "DEFNUM n p x y w h\r\nDEFINT bar file\r\nDEFSTR s$\r\n"
    "WIN 0 0 300 200 WS_CAPTION|WS_SIZEBOX \"fuzz\"\r\n"
    "WCONTROL WBUTTON 10 10 50 20 XP_TYPE 100\r\n"
    "WCONTROL WLISTBOX 10 40 100 60 LSORT 101\r\n"
    "WCONTROL WSCROLLBAR 10 110 200 17 HSCROLL 102\r\n"
    "CREATEMENU bar\r\nCREATEPOPUPMENU file\r\nADDMENUITEM file 5 Open\r\nADDMENU bar 0 file &File\r\n";

constexpr std::string_view bindings[] = {"SUBONSIZE", "SUBTIMER", "SUBVSCROLL", "SUBHSCROLL", "SUBMOUSEMOVE",
                                         "SUBMBLEFTDOWN", "SUBMBRIGHTUP", "SUBMENUID 5", "SUBID 100",
                                         "SUBKEYDOWN <F5>"};

std::string script_of(std::string_view main_part, std::string_view reaction) {
  std::string s(prologue);
  s.append(main_part).append("\r\nWAIT\r\n");
  for (std::string_view b : bindings) s.append(b).append("\r\nGOSUB react\r\nENDSUB\r\n");
  s.append("SUB react\r\n").append(reaction).append("\r\nRETURN\r\n");
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::tool;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t first = input.find('\0');
  if (first == std::string_view::npos) return 0;
  const std::size_t second = input.find('\0', first + 1);
  const std::string_view reaction =
      input.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
  LoadedRun run;
  std::string why;
  if (!check_script(script_of(input.substr(0, first), reaction), run.script, why)) return 0;
  if (second != std::string_view::npos) run.events = std::string(input.substr(second + 1));
  EventsFileError bad;
  if (!check_events(run.events, bad)) return 0;
  run.script_name = "window.rvo";
  run.line_budget = lines_per_input;
  std::ostringstream out;
  std::ostringstream err;
  run_loaded(std::move(run), RunOptions{}, out, err);
  return 0;
}
