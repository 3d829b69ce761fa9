#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Json;

/// A bone's departure from its rest pose.
struct BonePose {
    Quat turn{1, 0, 0, 0};
    Vec3 shift{0};  ///< Metres, in the parent's space.
};

/// Key poses of a jointed figure, smoothed and sampled once at load. A phase is the share of the clip played, 0 to 1.
struct AnimationClip {
    /// A phase found among a track's samples: the sample before it and the share of the way to the next.
    struct Place {
        size_t index = 0;
        float share = 0;  ///< 0 to 1.
    };

    /// The motion of the bone with this name.
    struct Track {
        std::string bone;
        std::vector<BonePose> samples;

        BonePose At(float phase) const { return At(Locate(samples.size(), phase)); }
        /// For a place found in a track of the same number of samples.
        BonePose At(Place place) const;
    };

    /// Values written into an animator's parameter while the clip plays.
    struct ParameterCurve {
        std::string parameter;
        std::vector<float> samples;

        float At(float phase) const;
    };

    /// A named moment, such as a foot touching the ground.
    struct Event {
        float phase = 0;  ///< Share of the clip, 0 to 1.
        std::string name;
        int argument = 0;
    };

    /// Where a phase falls among that many samples, two or more.
    static Place Locate(size_t sampleCount, float phase);

    /// Throws on a malformed clip. Bones and curves that `source` does not name are taken from `base`, if there is one.
    static AnimationClip Parse(const Json& source, const AnimationClip* base);

    float length = 1;  ///< Seconds.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ParameterCurve> curves;
    std::vector<Event> events;
};

}  // namespace Engine
