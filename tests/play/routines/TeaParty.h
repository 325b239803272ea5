#pragma once

#include <vector>

#include "support/Child.h"

namespace glim {

class Model;

/// The characters on the stage, from the back to the front.
std::vector<Model*> charactersOnStage();
/// Null when nobody of that name is on the stage.
Model* findCharacter(std::string_view name);

/// At the tea party: skips the talk, drags a princess to the left seat, and taps the cat into the right one.
void seatTwoGuests(Child& child);
/// Waits for the desserts, and gives the name of a plate whose dessert has a picture from `first` to `last`.
std::string awaitDessert(Child& child, int first = 1, int last = 9);
/// Takes the dessert on that plate to the character's mouth, and waits until it has had its effect.
void feed(Child& child, std::string_view plate, std::string_view eater);
/// From the seated guests on: makes the cat big and the princess small, and goes on to the group photo.
void holdTeaParty(Child& child);
/// In the group photo: adds a prince, and earns both stars.
void arrangeGroupPhoto(Child& child);

/// From the start of the tea party to the map; gives the stars.
int playTeaParty(Child& child);

}  // namespace glim
