// The raster decoders of Debian's stb_image, built here with only the formats
// the picture loader reads and without its file functions: the loaders see
// bytes already in memory.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
// Far beyond any screen; the loaders check a tighter budget before decoding.
#define STBI_MAX_DIMENSIONS (1 << 15)
// A JPEG that lacks a table reads what the allocator left in the decoder's
// state: zeroed memory makes every decode depend on the file alone.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(p, size) std::realloc(p, size)
#define STBI_FREE(p) std::free(p)
#include <cstdlib>

#include <stb_image.h>
