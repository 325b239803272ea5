#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Choreography.h"
#include "engine/actions/Actions.h"
#include "framework/QFTouchEvent.h"
#include "scenefile/QFLayerJson.h"

/// The small words in which scenes are written, beside `restart` and `soundAction`.
namespace glim {

/// How long a thing takes to come to the finger that has picked it up.
inline constexpr float kGripSeconds = 0.15f;

// Sound. These take ids of the sound table; voices go through `HVUtils::playVoice`.

void playSound(const std::string& id);
void playSoundAfter(float delay, const std::string& id);
void loopSound(const std::string& id, float delay = 0);
void stopSound(const std::string& id);

// Places

float worldDistance(const Node* a, const Node* b);
/// Where `target` stands, as a position for `mover`.
Vec2 positionFor(const Node* mover, const Node* target);
/// Where `node` stands, in the own space of `space`.
Vec2 positionIn(const Node* space, const Node* node);
/// A point of the node, given in fractions of its size, in the world.
Vec2 worldPointOf(const Node* node, Vec2 fraction = kAnchorCenter);
Vec2 fingerIn(const Node* space, const QFTouchEvent* event);
/// Gives `node` a z-order above that of the last child of `among`.
void bringToFront(Node* node, const Node* among);

// Effects and reminders

/// A particle effect on `parent` at a point of the world. It removes itself when it has finished.
ParticleSystem* playEffectAt(const std::string& file, Node* parent, Vec2 worldPoint);
/// The same where `node` stands, on its parent.
ParticleSystem* playEffectBeside(const std::string& file, const Node* node);

/// Calls `reminder` every `interval` seconds, until the tag is stopped or used again.
void remind(Node* node, int tag, float interval, Callback reminder);
void remindByVoice(Node* node, int tag, std::string voice, float interval);

// Pieces of interface

/// Null, and a log line, when the file or one of the `required` nodes is missing.
QFLayerJson* createLayout(std::string_view file, std::initializer_list<std::string_view> required);
/// The same, in the middle of the window.
QFLayerJson* createCenteredLayout(std::string_view file, std::initializer_list<std::string_view> required = {});
/// A button that wobbles while it waits and bounces when it is tapped.
QFButton* createLivelyButton(std::string_view image, TouchCallback onClick);

}  // namespace glim
