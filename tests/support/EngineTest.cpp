/*
 * Puts an empty stage on the harness, and gives tests files of their own and comparisons that
 * explain themselves. The Harness base has started the engine by the time setStage runs, and
 * restart repeats both in that order. The written files live in m_files, outside the engine, so
 * they outlast a restart. Google Test finds the PrintTo overloads by argument type when it reports
 * a value.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/io/FileSystem.h"

namespace glim {

EngineTest::EngineTest(HarnessOptions options) : Harness(std::move(options)) {
    setStage();
}

void EngineTest::restart(double secondsLater) {
    restartEngine(secondsLater);
    setStage();
}

// Needed after every start, because all three settings are made on objects of the running engine.
void EngineTest::setStage() {
    service<FileSystem>().addSearchPath(m_files.path(), true);
    director().setDesignResolution({1363, 768});
    director().runScene(Scene::create());
}

std::string EngineTest::addFile(std::string_view name, std::string_view bytes) {
    std::string path = m_files.write(name, "");
    service<FileSystem>().write(path, bytes);
    return path;
}

// The empty write makes the folders on the way, so that the image has somewhere to be saved.
std::string EngineTest::addPicture(std::string_view name, const Image& image) {
    std::string path = m_files.write(name, "");
    image.save(path);
    return path;
}

std::string EngineTest::addPicture(std::string_view name, int width, int height, Color4 color) {
    Image image(width, height);
    std::ranges::fill(image.getPixels(), color);
    return addPicture(name, image);
}

testing::AssertionResult looksLike(Color4 actual, Color4 expected, int tolerance) {
    // The channel that is furthest off decides, alpha included. Against a red of 255, 252 passes
    // with a tolerance of 3 and 251 fails.
    const int difference = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                     std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    return testing::AssertionResult(difference <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    return testing::AssertionResult(actual.distance(expected) <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

void PrintTo(Color4 color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace glim
