#pragma once

#include <memory>

namespace glim {

class Application;

/// The game, for a host to hand to its `Engine`.
std::unique_ptr<Application> createApplication();

}  // namespace glim
