#include "app/PLoader.h"

#include <map>

namespace glim {
namespace {

/// Made by the first registration, whichever source file is initialised first. It belongs to the program, not to a run.
std::map<GameNumber, const PLoader*>& loaderMap() {
    static std::map<GameNumber, const PLoader*> s_loaderMap;
    return s_loaderMap;
}

}  // namespace

PLoader::PLoader(GameNumber number, CreateScene create, AsyncLoadScene asyncLoad)
    : m_number(number), m_create(create), m_asyncLoad(asyncLoad) {
    loaderMap().try_emplace(number, this);
}

PLoader::~PLoader() {
    if (getLoader(m_number) == this) loaderMap().erase(m_number);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = loaderMap().find(number);
    return found == loaderMap().end() ? nullptr : found->second;
}

}  // namespace glim
