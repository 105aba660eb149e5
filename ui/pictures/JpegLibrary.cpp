#include "JpegLibrary.h"

#include <dlfcn.h>

#include <string>

namespace {

// The library whose header the program is compiled against: libjpeg-turbo's
// version 6b interface, Debian's libjpeg62-turbo.
static_assert(JPEG_LIB_VERSION == 62, "the program loads libjpeg.so.62");
constexpr const char* Library = "libjpeg.so.62";

[[noreturn]] void Fail(const char* reason)
{
    throw LibjpegLoadError(reason ? reason : Library);
}

template <typename Function>
Function Symbol(void* library, const char* name)
{
    dlerror();
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        const char* why = dlerror();
        // Copied first: unloading may free the loader's message.
        const std::string reason = why ? why : name;
        dlclose(library);
        Fail(reason.c_str());
    }
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

JpegLibrary::JpegLibrary() : library_(dlopen(Library, RTLD_NOW | RTLD_LOCAL))
{
    if (library_ == nullptr) Fail(dlerror());
    std_error = Symbol<decltype(std_error)>(library_, "jpeg_std_error");
    create_decompress = Symbol<decltype(create_decompress)>(library_, "jpeg_CreateDecompress");
    destroy_decompress = Symbol<decltype(destroy_decompress)>(library_, "jpeg_destroy_decompress");
    mem_src = Symbol<decltype(mem_src)>(library_, "jpeg_mem_src");
    read_header = Symbol<decltype(read_header)>(library_, "jpeg_read_header");
    calc_output_dimensions = Symbol<decltype(calc_output_dimensions)>(library_, "jpeg_calc_output_dimensions");
    start_decompress = Symbol<decltype(start_decompress)>(library_, "jpeg_start_decompress");
    read_scanlines = Symbol<decltype(read_scanlines)>(library_, "jpeg_read_scanlines");
    finish_decompress = Symbol<decltype(finish_decompress)>(library_, "jpeg_finish_decompress");
}

JpegLibrary::~JpegLibrary() { dlclose(library_); }
