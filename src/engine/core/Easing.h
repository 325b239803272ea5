#pragma once

namespace glim {

/// The easing curves. Layout timelines store these numbers, so they never change.
enum class Ease {
    Linear = 0,
    SineIn = 1,
    SineOut,
    SineInOut,
    QuadIn = 4,
    QuadOut,
    QuadInOut,
    CubicIn = 7,
    CubicOut,
    CubicInOut,
    QuartIn = 10,
    QuartOut,
    QuartInOut,
    QuintIn = 13,
    QuintOut,
    QuintInOut,
    ExpoIn = 16,
    ExpoOut,
    ExpoInOut,
    CircIn = 19,
    CircOut,
    CircInOut,
    ElasticIn = 22,
    ElasticOut,
    ElasticInOut,
    BackIn = 25,
    BackOut,
    BackInOut,
    BounceIn = 28,
    BounceOut,
    BounceInOut,
    /// Powers of the time: t to the rate, t to one over the rate, and the first of these mirrored at the middle.
    In = 31,
    Out,
    InOut,
};

/// Maps a time from 0 to 1 onto a progress, which back and elastic curves take beyond that range.
/// `parameter` is the rate of the power curves (2 by default) or the period of the elastic ones (0.3); 0 asks for the
/// default. A number that names no curve is linear.
float applyEase(Ease curve, float time, float parameter = 0);

}  // namespace glim
