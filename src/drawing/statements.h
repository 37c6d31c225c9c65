// The drawing statements: colours, pixels, lines, rectangles, circles, fills,
// printed text, the window font and images.
#pragma once

namespace tarn {
struct Machine;
}

namespace tarn::drawing {

void st_frontcolor(Machine& m);
void st_backcolor(Machine& m);
void st_fillcolor(Machine& m);
void st_pset(Machine& m);
void st_setpos(Machine& m);
void st_lineto(Machine& m);
void st_line(Machine& m);
void st_rect(Machine& m);
void st_circle(Machine& m);
void st_print(Machine& m);
void st_mainfont(Machine& m);
void st_loadimage_startpath(Machine& m);
void st_showimage(Machine& m);

}  // namespace tarn::drawing
