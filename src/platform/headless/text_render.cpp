#include "platform/headless/text_render.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_WINFONTS_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarn::platform::headless {

namespace {

// Where Wine keeps its own faces (Debian's fonts-wine); Wine looks there
// before the system's fonts.
constexpr const char* wine_font_directory = "/usr/share/wine/fonts";

// The names Wine's registry replaces by another face.
struct Substitute {
  const char* name;
  const char* face;
};
constexpr Substitute substitutes[] = {
    {"Helv", "MS Sans Serif"},          {"Helvetica", "Arial"},
    {"MS Shell Dlg", "Tahoma"},         {"MS Shell Dlg 2", "Tahoma"},
    {"Times", "Times New Roman"},       {"Tms Rmn", "Times New Roman"},
};

// A face name holds at most 31 characters, as in a LOGFONT.
constexpr std::size_t face_name_limit = 31;
// No text is drawn larger than the screen is high: a size from a script
// cannot make a glyph bitmap of unbounded size.
constexpr int largest_ppem = 1024;
constexpr int largest_kept_ppem = 128;
constexpr std::size_t largest_font_count = 64;
constexpr int pixels_per_inch = 96;
constexpr double text_gamma = 2.3175;

// The Windows Western code page above 0x7F; 0 where it has no character.
constexpr std::array<std::uint16_t, 32> cp1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::uint32_t unicode_of(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return cp1252_high[c - 0x80];
  return c;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

int round_div(long long a, long long b) { return static_cast<int>((a + b / 2) / b); }
// a / b rounded down, also for a below 0 (b above 0).
int floor_div(long long a, long long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// The height in pixels Windows asks the font for: points at 96 dpi, as MulDiv
// rounds, negative for a character height.
int requested_height(int points) {
  const long long p = points;
  const long long v = p * pixels_per_inch;
  const long long h = v >= 0 ? (v + 36) / 72 : -((-v + 36) / 72);
  return static_cast<int>(-std::clamp<long long>(h, -largest_ppem, largest_ppem));
}

struct Candidate {
  std::string file;
  int index = 0;
  bool bold = false;
  bool italic = false;
  bool scalable = true;
  bool western = true;
  double pixel_size = 0;  // of a bitmap face
  int strike = 0;          // which of the face's sizes
  bool windows_bitmap = false;
};

}  // namespace

enum class CharCodes { unicode, symbol, bytes };

// A face opened at one size, with what text needs of it.
struct LoadedFont {
  FT_Face face = nullptr;
  std::string file;
  int ascent = 0;
  int descent = 0;
  bool embolden = false;
  bool slant = false;
  bool underline = false;
  bool strikeout = false;
  CharCodes codes = CharCodes::unicode;
  int underline_top = 0;  // rows from the top of the text
  int underline_thickness = 1;
  int strike_top = 0;
  int strike_thickness = 1;
  std::array<int, 256> advance{};
  std::array<bool, 256> known{};
  // Each character's picture once drawn: coverage in sixteenths.
  struct Glyph {
    bool ready = false;
    bool drawn = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> levels;
  };
  std::array<Glyph, 256> glyphs{};
  // Large glyphs are drawn afresh each time, into this one, so that no size
  // a script asks for makes the kept glyphs take much memory.
  bool keep_glyphs = true;
  Glyph scratch;
};

struct TextRenderer::Impl {
  FT_Library library = nullptr;
  FcConfig* config = nullptr;
  std::map<std::string, LoadedFont> fonts;
  // The font of the last call, which text mostly repeats.
  FontSpec last_spec;
  LoadedFont* last_font = nullptr;
  std::vector<std::pair<std::string, Candidate>> wine_faces;  // family, face
  bool wine_faces_read = false;

  Impl() {
    FT_Init_FreeType(&library);
    config = FcInitLoadConfigAndFonts();
  }
  ~Impl() {
    for (auto& [key, f] : fonts) {
      if (f.face) FT_Done_Face(f.face);
    }
    if (library) FT_Done_FreeType(library);
    if (config) FcConfigDestroy(config);
  }

  void read_wine_faces();
  std::vector<Candidate> family(const std::string& name);
  Candidate fallback(bool bold, bool italic);
  LoadedFont& load(const FontSpec& spec);
  LoadedFont& open_font(const FontSpec& spec);
  void open(LoadedFont& f, const Candidate& c, int height);
  int advance_of(LoadedFont& f, unsigned char c);
  const LoadedFont::Glyph& glyph_of(LoadedFont& f, unsigned char c);
  bool load_glyph(LoadedFont& f, unsigned char c, FT_Int32 flags);
};

namespace {

Candidate candidate_of(FcPattern* p) {
  Candidate c;
  FcChar8* file = nullptr;
  if (FcPatternGetString(p, FC_FILE, 0, &file) == FcResultMatch) c.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(p, FC_INDEX, 0, &c.index);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
  c.bold = weight >= FC_WEIGHT_DEMIBOLD;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(p, FC_SLANT, 0, &slant);
  c.italic = slant != FC_SLANT_ROMAN;
  FcBool scalable = FcTrue;
  FcPatternGetBool(p, FC_SCALABLE, 0, &scalable);
  c.scalable = scalable == FcTrue;
  FcPatternGetDouble(p, FC_PIXEL_SIZE, 0, &c.pixel_size);
  // A face for Western text has the letters only the Western code page holds.
  FcCharSet* chars = nullptr;
  c.western = FcPatternGetCharSet(p, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0xD0) &&
              FcCharSetHasChar(chars, 0xDE);
  return c;
}

}  // namespace

// Wine's own faces, read once with FreeType: the system's font
// configuration may refuse bitmap faces, which Wine uses all the same.
void TextRenderer::Impl::read_wine_faces() {
  wine_faces_read = true;
  std::error_code error;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(wine_font_directory, error)) {
    files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    FT_Long count = 1;
    for (FT_Long index = 0; index < count; ++index) {
      FT_Face face = nullptr;
      if (FT_New_Face(library, file.c_str(), index, &face) != 0) break;
      count = face->num_faces;
      Candidate c;
      c.file = file;
      c.index = static_cast<int>(index);
      c.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
      c.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
      c.scalable = FT_IS_SCALABLE(face);
      FT_WinFNT_HeaderRec header;
      if (FT_Get_WinFNT_Header(face, &header) == 0) {
        c.windows_bitmap = true;
        c.western = header.charset == FT_WinFNT_ID_CP1252;
      } else {
        c.western = FT_Get_Char_Index(face, 0xD0) != 0 && FT_Get_Char_Index(face, 0xDE) != 0;
      }
      const std::string family_name = face->family_name ? face->family_name : "";
      if (c.scalable || face->num_fixed_sizes == 0) wine_faces.emplace_back(family_name, c);
      for (int n = 0; !c.scalable && n < face->num_fixed_sizes; ++n) {
        Candidate strike = c;
        strike.pixel_size = static_cast<double>((face->available_sizes[n].y_ppem + 32) / 64);
        strike.strike = n;
        wine_faces.emplace_back(family_name, strike);
      }
      FT_Done_Face(face);
    }
  }
}

std::vector<Candidate> TextRenderer::Impl::family(const std::string& name) {
  std::vector<Candidate> out;
  if (name.empty()) return out;
  if (!wine_faces_read) read_wine_faces();
  for (const auto& [family_name, c] : wine_faces) {
    if (same_name(family_name, name)) out.push_back(c);
  }
  if (!out.empty() || !config) return out;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_SCALABLE, FC_PIXEL_SIZE,
                                          FC_CHARSET, FC_FAMILY, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      // A bitmap face is one candidate for each of its sizes.
      const Candidate c = candidate_of(set->fonts[i]);
      double size = 0;
      int n = 0;
      for (; FcPatternGetDouble(set->fonts[i], FC_PIXEL_SIZE, n, &size) == FcResultMatch; ++n) {
        out.push_back(c);
        out.back().pixel_size = size;
        out.back().strike = n;
      }
      if (n == 0) out.push_back(c);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  // The same order on every machine: by file, then face.
  std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
    if (a.file != b.file) return a.file < b.file;
    return a.index != b.index ? a.index < b.index : a.strike < b.strike;
  });
  return out;
}

// Wine's last resort for a name it does not know: the system's sans-serif.
Candidate TextRenderer::Impl::fallback(bool bold, bool italic) {
  Candidate c;
  if (!config) return c;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    c = candidate_of(match);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return c;
}

namespace {

// The face of a family for the size and style: Western faces first; a
// scalable face, or else the bitmap face nearest in size not above the
// height asked for (the smallest when all are larger); bold and italic as
// asked where the family has them.
const Candidate* choose(const std::vector<Candidate>& all, int ppem, bool bold, bool italic) {
  // A family without Western faces (a symbol font) is not taken for text.
  const Candidate* best = nullptr;
  long best_score = 0;
  for (const Candidate& c : all) {
    if (!c.western) continue;
    long score = c.windows_bitmap ? 0 : 1;
    if (c.bold != bold) score += 1000000;
    if (c.italic != italic) score += 100000;
    if (!c.scalable) {
      const long size = std::lround(c.pixel_size);
      score += 10 * (size <= ppem ? (ppem - size) : 10000 + (size - ppem));
    }
    if (!best || score < best_score) {
      best = &c;
      best_score = score;
    }
  }
  return best;
}

}  // namespace

void TextRenderer::Impl::open(LoadedFont& f, const Candidate& c, int height) {
  f.file = c.file + "#" + std::to_string(c.index);
  if (c.file.empty() || FT_New_Face(library, c.file.c_str(), c.index, &f.face) != 0) {
    f.face = nullptr;
    return;
  }
  FT_Face face = f.face;
  // Bitmap faces of Windows map the code page's bytes themselves.
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
    f.codes = CharCodes::unicode;
  } else if (FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0) {
    f.codes = CharCodes::symbol;
  } else if (face->num_charmaps > 0 && FT_Set_Charmap(face, face->charmaps[0]) == 0) {
    f.codes = CharCodes::bytes;
  }
  if (FT_IS_SCALABLE(face)) {
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const long up = face->units_per_EM ? face->units_per_EM : 2048;
    const long win_ascent = os2 ? os2->usWinAscent : face->ascender;
    const long win_descent = os2 ? os2->usWinDescent : -face->descender;
    // A negative height is the size of the em; a positive one, of the cell.
    int ppem = height < 0 ? -height : static_cast<int>((static_cast<long long>(height) * up + (win_ascent + win_descent) / 2) / std::max(1L, win_ascent + win_descent));
    ppem = std::clamp(ppem, 1, largest_ppem);
    f.keep_glyphs = ppem <= largest_kept_ppem;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
    f.ascent = round_div(win_ascent * ppem, up);
    f.descent = round_div(win_descent * ppem, up);
    // As GDI under Wine draws the lines: from the face's own positions
    // above the baseline (the underline's from the post table, not
    // FreeType's centre of the stem), each rounded to a pixel and the line
    // centred on it.
    const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
    const long under = post ? post->underlinePosition : face->underline_position;
    const long under_size = post ? post->underlineThickness : face->underline_thickness;
    const auto scaled = [&](long v) { return floor_div(2LL * v * ppem + up, 2LL * up); };
    f.underline_thickness = std::max(1, scaled(under_size));
    f.underline_top = f.ascent - (scaled(under) + f.underline_thickness / 2);
    f.strike_thickness = std::max(1, os2 ? scaled(os2->yStrikeoutSize) : f.underline_thickness);
    f.strike_top = f.ascent - ((os2 ? scaled(os2->yStrikeoutPosition) : f.ascent / 2) + f.strike_thickness / 2);
  } else {
    const int strike = c.strike < face->num_fixed_sizes ? c.strike : 0;
    if (face->num_fixed_sizes > 0) FT_Select_Size(face, strike);
    f.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    f.descent = static_cast<int>(face->size->metrics.height >> 6) - f.ascent;
    if (face->num_fixed_sizes > 0) f.descent = face->available_sizes[strike].height - f.ascent;
    // A face without outline metrics: the underline just below the
    // baseline and the line through at half the ascent, as thick as a
    // twentieth of the ascent and one.
    f.underline_thickness = f.ascent / 20 + 1;
    f.underline_top = f.ascent;
    f.strike_thickness = f.underline_thickness;
    f.strike_top = f.ascent - f.ascent / 2;
  }
}

LoadedFont& TextRenderer::Impl::load(const FontSpec& spec) {
  if (last_font && spec == last_spec) return *last_font;
  last_spec = spec;
  last_font = &open_font(spec);
  return *last_font;
}

LoadedFont& TextRenderer::Impl::open_font(const FontSpec& spec) {
  std::string name = spec.face.substr(0, std::min(spec.face.size(), face_name_limit));
  const std::string key = name + "\n" + std::to_string(spec.points) + "\n" + std::to_string(spec.weight) + "\n" +
                          std::to_string(spec.style);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  // A script that keeps changing its font does not keep every face open.
  if (fonts.size() >= largest_font_count) {
    for (auto& [k, old] : fonts) {
      if (old.face) FT_Done_Face(old.face);
    }
    fonts.clear();
  }
  LoadedFont& f = fonts[key];
  for (const Substitute& s : substitutes) {
    if (same_name(name, s.name)) {
      name = s.face;
      break;
    }
  }
  const bool bold = spec.weight > 550;
  const bool italic = (spec.style & font_style::italic) != 0;
  const int height = spec.points == 0 ? -12 : requested_height(spec.points);
  const int ppem = height < 0 ? -height : height;
  const std::vector<Candidate> all = family(name);
  const Candidate* chosen = choose(all, ppem, bold, italic);
  const Candidate c = chosen ? *chosen : fallback(bold, italic);
  open(f, c, height);
  f.embolden = bold && !c.bold;
  f.slant = italic && !c.italic;
  f.underline = (spec.style & font_style::underline) != 0;
  f.strikeout = (spec.style & font_style::strikeout) != 0;
  return f;
}

bool TextRenderer::Impl::load_glyph(LoadedFont& f, unsigned char c, FT_Int32 flags) {
  if (!f.face) return false;
  // Windows measures a scalable face by its outlines, also at the sizes for
  // which the face carries bitmaps, which it draws with.
  if (FT_IS_SCALABLE(f.face) && !(flags & FT_LOAD_RENDER)) flags |= FT_LOAD_NO_BITMAP;
  const std::uint32_t code = f.codes == CharCodes::symbol ? 0xF000u + c
                             : f.codes == CharCodes::bytes ? c
                                                           : unicode_of(c);
  FT_UInt index = FT_Get_Char_Index(f.face, code);
  if (f.codes == CharCodes::symbol && index == 0) index = FT_Get_Char_Index(f.face, c);
  if (FT_Load_Glyph(f.face, index, flags) != 0) return false;
  if (f.slant) FT_GlyphSlot_Oblique(f.face->glyph);
  if (f.embolden) FT_GlyphSlot_Embolden(f.face->glyph);
  return true;
}

int TextRenderer::Impl::advance_of(LoadedFont& f, unsigned char c) {
  if (!f.known[c]) {
    f.known[c] = true;
    f.advance[c] = load_glyph(f, c, FT_LOAD_DEFAULT) ? static_cast<int>((f.face->glyph->advance.x + 32) >> 6) : 0;
  }
  return f.advance[c];
}

const LoadedFont::Glyph& TextRenderer::Impl::glyph_of(LoadedFont& f, unsigned char c) {
  LoadedFont::Glyph& g = f.keep_glyphs ? f.glyphs[c] : f.scratch;
  if (g.ready && f.keep_glyphs) return g;
  g = LoadedFont::Glyph{};
  g.ready = true;
  if (!load_glyph(f, c, FT_LOAD_DEFAULT | FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) return g;
  const FT_GlyphSlot slot = f.face->glyph;
  const FT_Bitmap& b = slot->bitmap;
  g.drawn = true;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(b.width);
  g.rows = static_cast<int>(b.rows);
  g.levels.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows), 0);
  for (unsigned row = 0; row < b.rows; ++row) {
    const unsigned char* line = b.buffer + static_cast<long>(row) * b.pitch;
    for (unsigned col = 0; col < b.width; ++col) {
      int level = 0;
      if (b.pixel_mode == FT_PIXEL_MODE_MONO) {
        level = (line[col / 8] & (0x80 >> (col % 8))) ? 16 : 0;
      } else if (b.pixel_mode == FT_PIXEL_MODE_GRAY) {
        level = (line[col] * 17) >> 8;
      }
      g.levels[row * b.width + col] = static_cast<unsigned char>(level);
    }
  }
  return g;
}

TextRenderer& TextRenderer::shared() {
  static TextRenderer renderer;
  return renderer;
}

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
TextRenderer::~TextRenderer() = default;

std::string TextRenderer::resolved_file(const FontSpec& font) { return impl_->load(font).file; }

TextExtent TextRenderer::measure(const FontSpec& font, std::string_view text) {
  LoadedFont& f = impl_->load(font);
  TextExtent e{0, f.ascent + f.descent};
  for (const char c : text) e.width += impl_->advance_of(f, static_cast<unsigned char>(c));
  return e;
}

namespace {

// Colour values to linear light and back, computed once.
struct GammaTables {
  static constexpr int steps = 8192;
  std::array<double, 256> linear{};
  std::vector<unsigned char> back = std::vector<unsigned char>(steps + 1);
  GammaTables() {
    for (int v = 0; v < 256; ++v) linear[static_cast<std::size_t>(v)] = std::pow(v / 255.0, text_gamma);
    for (int i = 0; i <= steps; ++i) {
      back[static_cast<std::size_t>(i)] =
          static_cast<unsigned char>(std::clamp(std::lround(std::pow(i / double{steps}, 1.0 / text_gamma) * 255.0), 0L, 255L));
    }
  }
  int encoded(double x) const {
    return back[static_cast<std::size_t>(std::clamp(std::lround(x * steps), 0L, static_cast<long>(steps)))];
  }
};

const GammaTables& gamma_tables() {
  static const GammaTables tables;
  return tables;
}

struct Painter {
  Surface s;
  Touched clip;
  Touched* touched;

  bool visible(long long x, long long y) const {
    return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom && x >= 0 && y >= 0 &&
           x < s.width && y < s.height;
  }
  std::uint32_t& at(long long x, long long y) const {
    return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) + static_cast<std::size_t>(x)];
  }
  // Coverage in sixteenths, as the gray levels Windows draws smoothed text
  // with; the colours are mixed in linear light, as its gamma does.
  void blend(long long x, long long y, std::uint32_t colour, int sixteenths) const {
    if (sixteenths <= 0 || !visible(x, y)) return;
    std::uint32_t& p = at(x, y);
    if (sixteenths >= 16) {
      p = colour;
    } else {
      const double a = sixteenths / 16.0;
      const GammaTables& t = gamma_tables();
      std::uint32_t out = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const double fg = t.linear[(colour >> shift) & 0xFF];
        const double bg = t.linear[(p >> shift) & 0xFF];
        out |= static_cast<std::uint32_t>(t.encoded(bg + (fg - bg) * a)) << shift;
      }
      p = out;
    }
    if (touched) touched->add(static_cast<int>(x), static_cast<int>(y));
  }
  void fill(long long left, long long top, long long right, long long bottom, std::uint32_t colour) const {
    left = std::max<long long>({left, clip.left, 0});
    top = std::max<long long>({top, clip.top, 0});
    right = std::min<long long>({right, clip.right, s.width});
    bottom = std::min<long long>({bottom, clip.bottom, s.height});
    if (left >= right || top >= bottom) return;
    for (long long y = top; y < bottom; ++y) {
      for (long long x = left; x < right; ++x) at(x, y) = colour;
    }
    if (touched) {
      touched->add({static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)});
    }
  }
  void glyph(const LoadedFont::Glyph& g, long long left, long long top, std::uint32_t colour) const {
    for (int row = 0; row < g.rows; ++row) {
      for (int col = 0; col < g.width; ++col) {
        blend(left + col, top + row, colour,
              g.levels[static_cast<std::size_t>(row) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(col)]);
      }
    }
  }
};

}  // namespace

TextExtent TextRenderer::draw(Surface s, int x, int y, const FontSpec& font, std::string_view text,
                              const TextPaint& paint, Touched* touched) {
  const TextExtent e = measure(font, text);
  LoadedFont& f = impl_->load(font);
  const Painter painter{s, paint.clip, touched};
  const long long left = x;
  const long long top = y;
  // Nothing of a text beyond the bitmap is drawn, however long it is.
  if (left >= s.width || top >= s.height || left + e.width <= 0 || top + e.height <= 0) return e;
  if (paint.opaque) painter.fill(left, top, left + e.width, top + e.height, paint.background);
  long long pen = left;
  const long long baseline = top + f.ascent;
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    const int advance = impl_->advance_of(f, c);
    if (pen < s.width && pen + advance + f.ascent > 0) {
      const LoadedFont::Glyph& g = impl_->glyph_of(f, c);
      if (g.drawn) painter.glyph(g, pen + g.left, baseline - g.top, paint.colour);
    }
    pen += advance;
  }
  if (f.underline) {
    painter.fill(left, top + f.underline_top, left + e.width, top + f.underline_top + f.underline_thickness,
                 paint.colour);
  }
  if (f.strikeout) {
    painter.fill(left, top + f.strike_top, left + e.width, top + f.strike_top + f.strike_thickness, paint.colour);
  }
  return e;
}

}  // namespace tarn::platform::headless
