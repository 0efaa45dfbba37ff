// stb's PNG writer and font rasteriser, compiled once here (without our warnings: the headers are not
// written for them).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
