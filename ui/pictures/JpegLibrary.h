#pragma once

#include "BandwellError.h"
#include "LoadedLibrary.h"

#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <string>

#include <jpeglib.h>

// libjpeg could not be loaded; the quoted text is the loader's reason.
class LibjpegLoadError : public BandwellError {
public:
    explicit LibjpegLoadError(const std::string& reason)
        : BandwellError(BANDWELL_TRANSLATABLE("Messages", "libjpeg を読み込めません: %1"), reason)
    {
    }
};

// libjpeg, loaded for as long as this object lives. The program decodes its
// one JPEG picture while it builds the main window (and again when the
// window is shown at another scale), so the library is not linked: it would
// stay mapped for the whole run, half a megabyte of the window's resident
// memory for a picture decoded once. Throws LibjpegLoadError when the
// library or one of its functions is missing.
class JpegLibrary {
private:
    // First: loaded before the functions are looked up, unloaded after.
    LoadedLibrary library_;

public:
    JpegLibrary();

    // The functions of libjpeg's decompression, under their own names and
    // types; create_decompress is what the macro jpeg_create_decompress calls.
    decltype(&jpeg_std_error) std_error;
    decltype(&jpeg_CreateDecompress) create_decompress;
    decltype(&jpeg_destroy_decompress) destroy_decompress;
    decltype(&jpeg_mem_src) mem_src;
    decltype(&jpeg_read_header) read_header;
    decltype(&jpeg_calc_output_dimensions) calc_output_dimensions;
    decltype(&jpeg_start_decompress) start_decompress;
    decltype(&jpeg_read_scanlines) read_scanlines;
    decltype(&jpeg_finish_decompress) finish_decompress;
};
