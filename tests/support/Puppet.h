/*
 * Gives each test a small skeleton made of three files that are tied together by name. The
 * skeleton's attachments name regions, the atlas places those regions on a picture, and the
 * picture is painted in flat colours so that a single pixel tells which attachment was drawn. The
 * constructor adds all three, so they are there before a test body runs. Renaming a region or a
 * file in one place breaks the link to the others.
 */
#pragma once

#include <string_view>

#include "support/EngineTest.h"

namespace glim {

/// Writes the skeleton "puppet": an arm 100 points to the right of the root, and a hand 50 further along it.
///
/// The slot "body" shows a red square of 40 on the root, blue in the skin "cold". The slot "glove" shows a green square
/// of 20 in front of it, centred 10 points along the hand.
class PuppetTest : public EngineTest {
protected:
    static constexpr Color4 kRed{255, 0, 0, 255};
    static constexpr Color4 kGreen{0, 255, 0, 255};
    static constexpr Color4 kBlue{0, 0, 255, 255};
    static constexpr Color4 kBackground{0, 0, 0, 255};

    // Each region line is x, y, width, height and then the name, which may hold a space: "deep
    // blue" starts at x 0, y 8.
    static constexpr std::string_view kAtlas = "\npuppet.png\n0 0 8 8 red\n8 0 8 8 green\n0 8 8 8 deep blue\n";

    // At rest the glove's centre is 100 + 50 + 10 = 160 from the root. Taken as an offset from
    // rest, the -160 in "hide" brings it to 0, right over the body, so the new order at 0.5
    // decides which square is seen there. "sink" has its only key at 0 and gets its length from
    // "duration". The slot "halo" starts without an attachment, and "glow" gives it one.
    static constexpr std::string_view kSkeleton = R"({
        "bones": [
            {"name": "root"},
            {"name": "arm", "parent": "root", "position": [100, 0]},
            {"name": "hand", "parent": "arm", "position": [50, 0]}],
        "slots": [
            {"name": "body", "bone": "root", "attachment": "body"},
            {"name": "glove", "bone": "hand", "attachment": "green"},
            {"name": "halo", "bone": "root", "additive": true}],
        "skins": {
            "default": [
                {"slot": "body", "name": "body", "region": "red", "size": [40, 40]},
                {"slot": "glove", "name": "green", "position": [10, 0], "size": [20, 20]},
                {"slot": "halo", "name": "green", "size": [40, 40]}],
            "cold": [{"slot": "body", "name": "body", "region": "deep blue", "size": [40, 40]}]},
        "animations": {
            "wave": {"timelines": [
                {"property": "rotation", "bone": "arm", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
                {"property": "event", "keys": [{"time": 0, "value": "begin"}, {"time": 0.5, "value": "hello", "text": "loud"}]}]},
            "rise": {"timelines": [
                {"property": "position", "bone": "arm", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 60]}]}]},
            "sink": {"duration": 2, "timelines": [{"property": "position", "bone": "arm", "keys": [{"time": 0, "value": [0, -40]}]}]},
            "swell": {"timelines": [{"property": "scale", "bone": "arm", "keys": [
                {"time": 0, "value": [1, 1], "ease": "hold"},
                {"time": 1, "value": [2, 2], "ease": [0.42, 0, 1, 1]},
                {"time": 2, "value": [3, 3]}]}]},
            "hide": {"timelines": [
                {"property": "position", "bone": "hand", "keys": [{"time": 0, "value": [-160, 0]}]},
                {"property": "order", "keys": [{"time": 0.5, "value": ["glove", "body", "halo"]}]},
                {"property": "color", "slot": "body", "keys": [{"time": 1, "value": [1, 1, 1, 1]}, {"time": 2, "value": [1, 1, 1, 0]}]},
                {"property": "attachment", "slot": "glove", "keys": [{"time": 2, "value": null}]}]},
            "glow": {"timelines": [{"property": "attachment", "slot": "halo", "keys": [{"time": 0, "value": "green"}]}]}}})";

    PuppetTest() {
        Image page(16, 16);
        for (int y = 0; y < 16; ++y) {
            // The colours must cover the atlas regions: red at the top left, green at the top
            // right, blue across the whole lower half.
            for (int x = 0; x < 16; ++x) page.at(x, y) = y >= 8 ? kBlue : x >= 8 ? kGreen : kRed;
        }
        addPicture("puppet.png", page);
        addFile("puppet.atlas", kAtlas);
        addFile("puppet.json", kSkeleton);
    }
};

}  // namespace glim
