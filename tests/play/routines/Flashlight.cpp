/*
 * Plays the search in the dark wood: wait for the light, find an animal, catch it and drag it to
 * its icon, six times over. Progress is read from the scene tree: an animal leaves the wood's
 * layer when it is caught, and becomes a child of its icon when it is home. Each animal therefore
 * has to be brought home before the next is sought.
 */
#include "play/routines/Flashlight.h"

#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"

namespace glim {
namespace {

constexpr int kAnimalsToFind = 6;
// The light lies up and to the left of the finger. To light (400, 300), the finger goes to (450,
// 250).
constexpr Vec2 kFingerFromLight{50, -50};
/// The part of the layout that has no hiding places and, on any screen, no buttons.
constexpr Rect kOpenWood{330, 70, 720, 520};

void awaitLight(Child& child) {
    child.await("the light", [] { return Player::isTouchable(Child::node("touchlayer")); });
}

}  // namespace

void beginFlashlightSearch(Child& child) {
    child.skipTalk();
    awaitLight(child);
}

// The cast to a reference throws if the node is no skeleton.
Vec2 bodyOf(Node& animal) {
    return dynamic_cast<QFSkeletonAnimation&>(animal).getBoneWorldPosition("body");
}

Node& awaitRoamingAnimal(Child& child) {
    const Node& wood = Child::node("anilayer");
    Node* found = nullptr;
    child.await("an animal in the open", [&] {
        for (Node* animal : wood.getChildren()) {
            // Compared in the wood's own space, as the open area is given in it. When several
            // animals are out, the last one is taken.
            if (kOpenWood.contains(wood.convertToNodeSpace(bodyOf(*animal)))) found = animal;
        }
        return found != nullptr;
    });
    return *found;
}

void shineAt(Child& child, Vec2 point) {
    child.tap(point + kFingerFromLight);
}

Node& catchAnimal(Child& child) {
    awaitLight(child);
    Node& animal = awaitRoamingAnimal(child);
    // Kept from before the catch, which shows as a change of parent.
    const Node* wood = animal.getParent();
    child.wait(0.3);
    // The finger lands clear of the animal, and drags the light onto it.
    child.down(visibleSize().center() + Vec2(430, -60));
    child.slide(bodyOf(animal) + Vec2(0, -30) + kFingerFromLight, 0.1);
    child.up();
    child.look("lit-" + animal.getName());
    // The tap is left out if the animal has already been caught by the light.
    if (animal.getParent() == wood) child.tap(bodyOf(animal));
    child.await(
        "the catch", [&] { return animal.getParent() != wood; }, 0.1);
    return animal;
}

void bringHome(Child& child, Node& animal) {
    // The last character of the name picks the icon: a name that ends in 3 belongs to "ui_3".
    Node& icon = Child::node(std::string("ui_") + animal.getName().back());
    child.wait(1.5);
    child.look("caught-" + animal.getName());
    child.drag(bodyOf(animal), icon.getWorldBoundingBox().center());
    child.await(
        "the animal in its icon", [&] { return animal.getParent() == &icon; }, 0.1);
}

void findAnimals(Child& child, int count) {
    for (int found = 0; found < count; ++found) bringHome(child, catchAnimal(child));
}

int playFlashlight(Child& child) {
    beginFlashlightSearch(child);
    child.look("light");
    findAnimals(child, kAnimalsToFind);
    child.wait(1);
    child.look("all-home");
    child.wait(3);
    child.look("daybreak");
    return child.collectStars();
}

}  // namespace glim
