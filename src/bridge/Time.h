#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The game's clock and chance, tap throttling, and work for later.
namespace glim::QFUtils {

/// Wall time since the Unix epoch.
int64_t millisecond();
/// Local time as 14 digits, and the local date as 8.
std::string getSystemYMDHMS();
std::string getSystemYMD();

/// True for a new key, and when strictly more than `intervalMs` have passed since the key's last accepted tap.
/// Also true when that tap seems to lie in the future: a clock that was set back must not deaden a button.
bool canClick(const std::string& key, int64_t intervalMs);

/// Runs `function` once, on a later frame even for a delay of 0. It outlives scenes, so it must hold nodes weakly.
void delayExecute(float delay, std::function<void(float)> function);

/// 0 to |n| - 1; 0 for 0.
int randomInt(int n);
/// Leaves chance alone: the host has seeded it for the whole run, so that one seed always gives the same game.
inline void randomize() {}

}  // namespace glim::QFUtils
