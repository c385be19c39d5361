/*
 * Turns the bytes of a GIF into whole pictures, one for each image in the file, with the time each
 * is shown. giflib first reads everything through a callback that consumes a view of the bytes.
 * The images are then laid in turn over a running canvas, and the disposal mode of each settles
 * what the next one is drawn on.
 */
#include "engine/platform/GifDecoder.h"

#include <algorithm>
#include <gif_lib.h>

namespace Torv {
namespace {

// Counts the pixels of all frames together: a canvas of 1024 by 1024 may have 64 images, and 65
// are refused.
constexpr std::int64_t k_maxPixels = 64 * 1024 * 1024;

int Read(GifFileType* gif, GifByteType* buffer, int size) {
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    // Near the end this copies fewer bytes than asked for, and then none, which giflib takes as a
    // failed read.
    const std::size_t count = rest.copy(reinterpret_cast<char*>(buffer), size);
    rest.remove_prefix(count);
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

/// Calls `visit` with each canvas pixel that the image covers, and the image's colour index there.
template <class Visit>
void ForEachPixel(Bitmap& canvas, const SavedImage& image, Visit visit) {
    const GifImageDesc& area = image.ImageDesc;
    // Clips an image that reaches past the canvas, but still steps through its raster by its full
    // width. At left 90 on a canvas 100 wide, an image 20 wide gives x from 0 to 9, and its next
    // row starts at index 20.
    for (int y = 0; y < std::min(area.Height, canvas.height - area.Top); ++y)
        for (int x = 0; x < std::min(area.Width, canvas.width - area.Left); ++x)
            visit(canvas.At(area.Left + x, area.Top + y), image.RasterBits[std::int64_t{y} * area.Width + x]);
}

} // namespace

std::vector<GifFrame> DecodeGif(std::string_view bytes) {
    int error = 0;
    const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&bytes, Read, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return {};
    const std::int64_t area = std::int64_t{gif->SWidth} * gif->SHeight;
    if (area <= 0 || area * std::max(gif->ImageCount, 1) > k_maxPixels)
        return {};

    std::vector<GifFrame> frames;
    Bitmap canvas(gif->SWidth, gif->SHeight);
    for (int index = 0; index < gif->ImageCount; ++index) {
        const SavedImage& image = gif->SavedImages[index];
        const ColorMapObject* colors = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!colors || !image.RasterBits)
            return {};
        // Stands for an image without a control extension; no colour index equals
        // `NO_TRANSPARENT_COLOR`, which is negative.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), index, &control);

        Bitmap picture = canvas;
        ForEachPixel(picture, image, [&](Pixel& pixel, int color) {
            // A transparent index, or one beyond the palette, leaves what the canvas showed there.
            if (color != control.TransparentColor && color < colors->ColorCount)
                pixel = {colors->Colors[color].Red, colors->Colors[color].Green, colors->Colors[color].Blue, 255};
        });
        // With `DISPOSE_PREVIOUS` the canvas stays as it was before this image.
        if (control.DisposalMode != DISPOSE_PREVIOUS)
            canvas = picture;
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            ForEachPixel(canvas, image, [](Pixel& pixel, int) { pixel = {}; });
        // GIF delays are in hundredths of a second: 5 becomes 50 ms.
        frames.push_back({std::move(picture), control.DelayTime * 10});
    }
    return frames;
}

} // namespace Torv
