// SPDX-License-Identifier: GPL-3.0-or-later
// The HEIF module: libheif, loaded by the program on its first HEIF photo (heif_module.h), so
// that neither libheif nor its codecs load at start. The file is read through the device it is
// given, which stops giving bytes once the decode is called off.
#include "heif_module.h"

#include "photo_formats.h"

#include <QIODevice>
#include <QImage>

#include <libheif/heif.h>

#include <memory>

using tintavel::Survey;

namespace {

int64_t positionOf(void* device)
{
    return static_cast<QIODevice*>(device)->pos();
}

int readFrom(void* data, size_t size, void* device)
{
    const qint64 wanted = qint64(size);
    return static_cast<QIODevice*>(device)->read(static_cast<char*>(data), wanted) == wanted ? 0
                                                                                             : 1;
}

int seekTo(int64_t position, void* device)
{
    return static_cast<QIODevice*>(device)->seek(position) ? 0 : 1;
}

heif_reader_grow_status sizeUpTo(int64_t size, void* device)
{
    return size <= static_cast<QIODevice*>(device)->size()
               ? heif_reader_grow_status_size_reached
               : heif_reader_grow_status_size_beyond_eof;
}

const heif_reader Reader{1, positionOf, readFrom, seekTo, sizeUpTo};

Survey::Verdict verdictOf(const heif_error& error)
{
    if (error.code == heif_error_Ok)
        return Survey::Verdict::Sound;
    if (error.subcode == heif_suberror_End_of_data)
        return Survey::Verdict::Truncated;
    switch (error.code) {
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature: return Survey::Verdict::Unsupported;
    case heif_error_Memory_allocation_error: return Survey::Verdict::TooLarge;
    default: return Survey::Verdict::Corrupt;
    }
}

struct Release {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};

} // namespace

extern "C" Q_DECL_EXPORT int tintavel_heif_decodes(int coding)
{
    return heif_have_decoder_for_format(coding == 1 ? heif_compression_AV1 : heif_compression_HEVC);
}

extern "C" Q_DECL_EXPORT int tintavel_heif_decode(QIODevice* device, QImage* image)
{
    const std::unique_ptr<heif_context, Release> context(heif_context_alloc());
    if (!context)
        return int(Survey::Verdict::TooLarge);
    // The tiles of a grid one after the other, as the survey counted what they hold.
    heif_context_set_max_decoding_threads(context.get(), 0);
    heif_error error = heif_context_read_from_reader(context.get(), &Reader, device, nullptr);
    if (error.code != heif_error_Ok)
        return int(verdictOf(error));
    heif_image_handle* primary = nullptr;
    error = heif_context_get_primary_image_handle(context.get(), &primary);
    if (error.code != heif_error_Ok)
        return int(verdictOf(error));
    const std::unique_ptr<const heif_image_handle, Release> handle(primary);
    const std::unique_ptr<heif_decoding_options, Release> options(heif_decoding_options_alloc());
    // Damage is an error, not a warning; more than 8 bits a sample come down to 8.
    options->strict_decoding = 1;
    options->convert_hdr_to_8bit = 1;
    heif_image* decoded = nullptr;
    error = heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB,
                              heif_chroma_interleaved_RGB, options.get());
    if (error.code != heif_error_Ok)
        return int(verdictOf(error));
    int stride = 0;
    const uint8_t* pixels =
        heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(decoded, heif_channel_interleaved);
    const int height = heif_image_get_height(decoded, heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0) {
        heif_image_release(decoded);
        return int(Survey::Verdict::Corrupt);
    }
    // The pixels stay libheif's until the last copy of the image goes.
    *image = QImage(
        pixels, width, height, stride, QImage::Format_RGB888,
        [](void* held) { heif_image_release(static_cast<heif_image*>(held)); }, decoded);
    return int(Survey::Verdict::Sound);
}
