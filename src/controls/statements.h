// The control statements: WCONTROL and the controls' places, colours, texts,
// fonts and notifications; lists, combo boxes, scroll bars, states, edit
// lines and list views.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::controls {

void st_wcontrol(Machine& m);
void st_setcontrolsize(Machine& m);
void st_controlcolor(Machine& m);
void st_clearcontrol(Machine& m);
void st_settext(Machine& m);
void st_settext_startpath(Machine& m);
void st_getlongtext(Machine& m);
void st_controlfont(Machine& m);
void st_controlnotify(Machine& m);
void st_addstring(Machine& m);
void st_getstring(Machine& m);
void st_getselected(Machine& m);
void st_getscrollposition(Machine& m);
void st_getthumbposition(Machine& m);
void st_setscrollrange(Machine& m);
void st_getstate(Machine& m);
void st_getlinecount(Machine& m);
void st_getline(Machine& m);
void st_addlvcolumn(Machine& m);
void st_addlvitem(Machine& m);
void st_addlvtext(Machine& m);
void st_getlvtext(Machine& m);
void st_getlvselected(Machine& m);
void st_lvcolumnhsize(Machine& m);

// LET t$ = GETTEXT id: the control's whole text into the string variable of
// word 1. False once it reported a failure.
bool assign_control_text(Machine& m);

}  // namespace tarn::controls
