#pragma once

#include <string>

/// Where the desktop's conventions put the user's files. Each ends in '/', or is empty when the user has no home.
namespace glim {

std::string userDataFolder();
std::string userPicturesFolder();

}  // namespace glim
