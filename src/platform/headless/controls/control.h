// A child control of a headless window: one class per Win32 class on this
// base. Each answers its class operations (through the interface object of
// its class), the user's input with the notifications Windows sends for it,
// and paints itself into the window's picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_registry.h"
#include "platform/controls.h"
#include "platform/headless/bitmap.h"
#include "platform/window_state.h"

namespace tarn::platform::headless {

class Control;

// What a control reaches of its window while it answers the user.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // A control notification (WM_COMMAND) from the control to its window.
  // The window's handler may close the window, and the control with it:
  // false then, and the control must not touch itself any more.
  virtual bool notify(int control_id, int code) = 0;
  virtual void focus(int control_id) = 0;
  // The window's controls in creation order, for groups of radio buttons.
  virtual std::vector<Control*> siblings() = 0;
};

class Control {
 public:
  explicit Control(const ControlSpec& spec) : spec_(spec) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlClass kind() const { return spec_.kind; }
  int id() const { return spec_.id; }
  std::uint32_t style() const { return spec_.style; }
  std::uint32_t ex_style() const { return spec_.ex_style; }
  const Rect& rect() const { return spec_.rect; }
  void set_rect(const Rect& r) { spec_.rect = r; }

  virtual const std::string& text() const { return spec_.text; }
  virtual void set_text(const std::string& text) { spec_.text = text; }
  const std::optional<FontSpec>& font() const { return font_; }
  void set_font(const FontSpec& font) { font_ = font; }

  // The colours the layer keeps with the control and answers its colour
  // requests with; set at creation to the class's system colours.
  const ControlColours& colours() const { return colours_; }
  void set_colours(const ControlColours& colours) { colours_ = colours; }
  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  NotifyFlags notify_flags() const { return notify_; }
  void set_notify_flags(NotifyFlags flags) { notify_ = flags; }

  // The background a new control of the class is given.
  virtual std::uint32_t class_background() const;
  // The styles the window has now: some classes take bits off at creation,
  // or show their scroll bars only while their content overflows.
  virtual std::uint32_t shown_style() const;
  virtual std::uint32_t shown_ex_style() const { return ex_style(); }
  // The control's part of the window's state: every control's fields, and
  // those its class adds.
  virtual void describe(ControlState& state) const;

  // The interface objects of the control's class; null for other classes.
  const ClassObjects& class_objects() const { return objects_; }
  template <class Interface>
  Interface* as() const {
    return objects_.get<Interface>();
  }

  // The user clicks the control: it takes the focus; classes that answer a
  // click with a notification send it.
  virtual void click(ControlHost& host) { host.focus(id()); }
  // The left button goes down on it: the focus, where the class takes it.
  virtual void press(ControlHost& host) { host.focus(id()); }
  // The user double-clicks it (on a row of a list, when given): as Win32
  // sends it, a click and then the double click, which most classes do not
  // report.
  virtual void double_click(ControlHost& host, std::optional<int> row) {
    (void)row;
    click(host);
  }
  // A key pressed while the control has the focus; the window never sees it.
  virtual void key_down(ControlHost&, int virtual_key) { (void)virtual_key; }
  // A static box without SS_NOTIFY is transparent to the mouse.
  virtual bool lets_mouse_through() const { return false; }
  // A scroll bar's thumb dragged to a position (its track position).
  virtual void track_to(int position) { (void)position; }
  // The drag is over: the thumb's track position is its position again.
  virtual void end_track() {}
  // The user types text into it (after a click); false when the class takes
  // no typing.
  virtual bool type_text(ControlHost&, std::string_view) { return false; }
  // The user chooses these rows; false when the class has no rows.
  virtual bool select(ControlHost&, const std::vector<int>&) { return false; }

  // The colour the control's face is painted in.
  virtual std::uint32_t face_colour() const;
  // Paints the control into its window's picture (client coordinates).
  virtual void paint(Bitmap& picture) const { picture.fill(rect(), face_colour()); }
  // The same, knowing whether the control has the keyboard focus; most
  // classes look alike either way.
  virtual void paint_focused(Bitmap& picture, bool focused) const {
    (void)focused;
    paint(picture);
  }

 protected:
  // Paints the non-client parts the control's styles give it (a border, a
  // client edge, the scroll bars it shows) and gives the client rectangle
  // inside them.
  Rect paint_frame(Bitmap& picture) const;
  // Whether the control's own bar can scroll its content of the room given
  // (the client rectangle): a bar that cannot is shown disabled.
  virtual bool own_bar_scrolls(bool vertical, const Rect& room) const;
  // A class names the interface objects it is, once, as it is made.
  template <class Interface>
  void offer(Interface* object) {
    objects_.set(object);
  }

 private:
  ClassObjects objects_;
  ControlSpec spec_;
  std::optional<FontSpec> font_;
  ControlColours colours_;
  bool visible_ = true;
  NotifyFlags notify_;
};

std::unique_ptr<Control> make_control(const ControlSpec& spec);

}  // namespace tarn::platform::headless
