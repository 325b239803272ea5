/*
 * Holds the optional program state that a painting node passes on in its material; the program
 * itself is reached through that state.
 */
#include "engine/scene/Visual.h"

#include "engine/graphics/Program.h"

namespace glim {

Visual::Visual() = default;

Visual::~Visual() = default;

Program* Visual::getProgram() const {
    return m_programState ? m_programState->getProgram() : nullptr;
}

void Visual::setProgram(Program* program) {
    // Setting the same program again keeps its state, and with it the uniform values.
    if (program == getProgram()) return;
    m_programState = program ? std::make_unique<ProgramState>(program) : nullptr;
}

void Visual::setUniform(const char* name, std::initializer_list<float> values) {
    if (m_programState) m_programState->setUniform(name, values);
}

}  // namespace glim
