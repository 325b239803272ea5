/*
 * Drives the game's file loaders with arbitrary bytes and then runs and draws what they produce,
 * so that faults in later use show up too. `feed` picks a reader by name; the readers write the
 * bytes to a folder under a fixed file name and let the loader open that. A node that comes out
 * goes through `watch` into the running scene, and `feed` clears the scene again before the next
 * input. The constructor has to supply the search path, the scene and the intact skeleton and
 * atlas first.
 */
#include "fuzz/Readers.h"

#include "bridge/Bezier.h"
#include "engine/actions/Action.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TileMap.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite3D.h"
#include "scenefile/QFLayerJson.h"

namespace glim {
namespace {

/// A skeleton and an atlas only make sense together, so each is tried with this one's other half.
constexpr const char* kSoundSkeleton = "game/skeleton/air/air";

}  // namespace

Readers::Readers() : m_harness({.size = {32, 18}}) {
    auto& files = service<FileSystem>();
    const std::string base = kSoundSkeleton;
    m_soundSkeleton = files.read(base + ".json").value_or("");
    m_soundAtlas = files.read(base + ".atlas").value_or("");
    m_files.write("air.png", files.read(base + ".png").value_or(""));
    // The readers pass bare names such as "input.json", which are found only once this folder is
    // on the search path.
    files.addSearchPath(m_files.path(), true);
    director().setDesignResolution({1363, 768});
    // `watch` and `feed` use the running scene without checking for null, so one must exist before
    // the first input.
    director().runScene(Scene::create());
}

bool Readers::feed(std::string_view reader, std::string_view bytes) {
    if (reader == "layout") {
        readLayout(bytes);
    } else if (reader == "skeleton") {
        readSkeleton(bytes, m_soundAtlas);
    } else if (reader == "atlas") {
        readSkeleton(m_soundSkeleton, bytes);
    } else if (reader == "model") {
        readModel(bytes);
    } else if (reader == "map") {
        readMap(bytes);
    } else if (reader == "plist") {
        readPlist(bytes);
    } else if (reader == "settings") {
        readSettings(bytes);
    } else {
        return false;
    }
    // The nodes go first, then one step runs without them, and last the recorded events are taken
    // so that they don't pile up over many inputs.
    director().getRunningScene()->removeAllChildren();
    m_harness.step();
    m_harness.recorder().take();
    return true;
}

void Readers::readLayout(std::string_view bytes) {
    m_files.write("input.json", bytes);
    QFLayerJson* layout = QFLayerJson::create("input.json");
    if (layout) layout->playAllAnimation(true, true);
    watch(layout);
}

// Both files are rewritten each time, so neither half can be left over from an earlier input.
void Readers::readSkeleton(std::string_view skeleton, std::string_view atlas) {
    m_files.write("input.json", skeleton);
    m_files.write("input.atlas", atlas);
    QFSkeletonAnimation* node = QFSkeletonAnimation::createWithOwnData("input.json", "input.atlas", 1);
    if (!node) return;
    int track = 0;
    // The last argument runs 1, 2, 0, 1 and so on, so three animations are enough to use all three
    // values.
    for (const auto& animation : node->getSkeletonData().animations)
        node->addAnimation(animation.name, true, ++track % 3);
    for (const auto& skin : node->getSkeletonData().skins) node->setSkin(skin.name);
    watch(node);
}

void Readers::readModel(std::string_view bytes) {
    m_files.write("input.gltf", bytes);
    QFSprite3D* model = QFSprite3D::create("input.gltf");
    if (!model) return;
    model->playAnimation(0, 1, 0, false);
    model->setDebugDrawEnabled(true);
    watch(model);
}

void Readers::readMap(std::string_view bytes) {
    m_files.write("input.tmx", bytes);
    watch(TileMap::create("input.tmx"));
}

void Readers::readPlist(std::string_view bytes) {
    const auto root = parsePlist(bytes);
    if (!root) return;
    // What was parsed must still parse after being formatted. Only success is compared, not
    // content, and the abort makes a failure count as a crash.
    if (!parsePlist(formatPlist(*root))) std::abort();
    m_files.write("input.plist", bytes);
    QFUtils::readBezierPonitsFromPlist("input.plist", 10, 8);
    QFUtils::readBezierActionPlist("input.plist", 0.1f, true);
    watch(ParticleSystem::create("input.plist"));
}

void Readers::readSettings(std::string_view bytes) {
    service<FileSystem>().write(m_harness.dataFolder() + "settings.plist", bytes);
    const Settings settings;
    // Each key is read as all four types, whatever it holds, so that the conversions meet
    // unsuitable values as well.
    for (const auto& [key, value] : settings.getAll()) {
        settings.getInt(key);
        settings.getBool(key);
        settings.getFloat(key);
        settings.getString(key);
    }
}

void Readers::watch(Node* node) {
    if (!node) return;
    director().getRunningScene()->addChild(node);
    m_harness.step(8);
    m_harness.engine().draw();
}

}  // namespace glim
