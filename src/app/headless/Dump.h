#pragma once
// The dump: one JSON line of what a player could know about the running game. Fields, in
// this order:
//   "scene"    the active scene's name
//   "time"     seconds of game clock since the scene started
//   "texts"    every active, enabled text label's text, by its object's name, in build order
//              (a second label with the same name is keyed "name#2", and so on)
//   "settings" every stored key with its value: ints as integers, floats with a decimal point
//              or an exponent, strings as strings; sorted by key
//   "tags"     the number of active objects per tag, "Untagged" left out; sorted by tag
//   "objects"  each watched name, in watch order: null when no object has that name, else
//              {"active", "pos", "euler", "activeChildren"} plus "fill" and "enabled" for an
//              object with an image and "text" for one with a text label

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace torreta {

std::string dumpState(engine::Engine& engine, const std::vector<std::string>& watched);

}  // namespace torreta
