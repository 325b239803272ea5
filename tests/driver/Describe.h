/*
 * Declares overloads that each write one object or value into a Reply; any key must be written
 * first.
 */
#pragma once

#include "driver/Reply.h"
#include "engine/io/Value.h"
#include "engine/scene/Node.h"
#include "support/Recorder.h"

namespace glim {

void describe(Reply& reply, Node& node);
void describe(Reply& reply, const Happening& happening);
void describe(Reply& reply, const Value& value);

}  // namespace glim
