/*
 * Multiplies or divides colours by alpha, reads and writes single pixels, and flood-fills an area
 * row by row. The fill takes a seed from a stack, paints the run around it, and has searchNewSeed
 * push seeds for the rows above and below until none is left.
 */
#include "bridge/QFGraphics.h"

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/Image.h"

namespace glim::QFGraphics {
namespace {

constexpr int kFull = 255;

// Adds the differences of all four channels, so 3, 2, 0 and 1 make 6, which matches at tolerance 6
// but not at 5.
bool isBoundary(Color4 pixel, const std::vector<Color4>& boundaries, int tolerance) {
    return std::ranges::any_of(boundaries, [=](Color4 other) {
        return std::abs(pixel.r - other.r) + std::abs(pixel.g - other.g) + std::abs(pixel.b - other.b) +
                   std::abs(pixel.a - other.a) <=
               tolerance;
    });
}

template <class Function>
void changeChannels(Image& image, Function change) {
    for (Color4& pixel : image.getPixels())
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>(change(*channel, pixel.a));
}

}  // namespace

void blendAlpha(Image* image) {
    // Division rounds down: 200 at alpha 128 becomes 100, and unblendAlpha turns that into 199.
    changeChannels(*image, [](int channel, int alpha) { return channel * alpha / kFull; });
}

void unblendAlpha(Image* image) {
    // Alpha 0 is divided as 1, and the cap keeps the result within a byte.
    changeChannels(*image,
                   [](int channel, int alpha) { return std::min(channel * kFull / std::max(alpha, 1), kFull); });
}

Color4 getImagePointColor(const Image* image, int x, int y) {
    return image->at(x, y);
}

void getImagePointColor(const Image* image, int x, int y, Color4& out) {
    out = image->at(x, y);
}

void setImagePointColor(Image* image, int x, int y, Color4 color) {
    image->at(x, y) = color;
}

void fillColor(Image* image, Vec2 point, Color4 fill, const std::vector<Color4>& boundaries, int tolerance) {
    if (image->isEmpty()) return;
    const int lastColumn = image->getWidth() - 1;
    const auto paint = [&](int x, int y) {
        if (isBoundary(image->at(x, y), boundaries, tolerance)) return false;
        image->at(x, y) = fill;
        return true;
    };

    std::vector<Vec2> seeds{Rect(0, 0, lastColumn, image->getHeight() - 1).clamp(point)};
    while (!seeds.empty()) {
        const int x = static_cast<int>(seeds.back().x);
        const int y = static_cast<int>(seeds.back().y);
        seeds.pop_back();

        // The spread stops one pixel short of the image's edge on both sides.
        int left = x;
        while (left > 1 && paint(left - 1, y)) --left;
        // Starts left of x so that the first step paints the seed itself.
        int right = x - 1;
        while (right + 1 < lastColumn && paint(right + 1, y)) ++right;
        for (const int row : {y - 1, y + 1}) searchNewSeed(image, seeds, left, right, row, fill, boundaries, tolerance);
    }
}

void fillColor(Image* image, Vec2 point, Color4 fill, Color4 boundary, int tolerance) {
    fillColor(image, point, fill, std::vector{boundary}, tolerance);
}

void searchNewSeed(const Image* image, std::vector<Vec2>& seeds, int left, int right, int row, Color4 fill,
                   const std::vector<Color4>& boundaries, int tolerance) {
    if (row <= 0 || row >= image->getHeight() - 1) return;
    const auto isFillable = [&](int x) {
        // The bound is tested first, so x + 1 past right ends the run without being read. Pixels
        // already filled are refused, or neighbouring rows would seed each other forever.
        return x <= right && image->at(x, row) != fill && !isBoundary(image->at(x, row), boundaries, tolerance);
    };
    // Only the last pixel of each run is pushed: from 2 to 8 with a boundary at 5, the seeds are 4
    // and 8.
    for (int x = left; x <= right; ++x)
        if (isFillable(x) && !isFillable(x + 1)) seeds.emplace_back(x, row);
}

}  // namespace glim::QFGraphics
