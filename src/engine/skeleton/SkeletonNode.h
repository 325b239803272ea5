#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Visual.h"
#include "engine/skeleton/AnimationTracks.h"
#include "engine/skeleton/Skeleton.h"

namespace glim {

/// Shows and animates a skeleton, whose origin is the node's. It steps while it is on the stage, drawn or not.
class SkeletonNode : public Visual, protected AnimationTracks::Observer {
public:
    using TrackListener = std::function<void(int track)>;
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EventListener = std::function<void(int track, const SkeletonEvent& event)>;

    /// Starts in the setup pose.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return m_skeleton; }
    const Skeleton& getSkeleton() const { return m_skeleton; }
    const SkeletonData& getSkeletonData() const { return *m_skeleton.getData(); }
    Bone* findBone(std::string_view name) { return m_skeleton.findBone(name); }
    Slot* findSlot(std::string_view name) { return m_skeleton.findSlot(name); }

    /// The empty name leaves only the default skin. An unknown one changes nothing, and gives false.
    bool setSkin(std::string_view name);
    std::string getSkinName() const;

    void setToSetupPose();
    void setBonesToSetupPose() { m_skeleton.setBonesToSetupPose(); }
    /// Also takes away the pictures and colours that code gave the slots.
    void setSlotsToSetupPose() { m_skeleton.setSlotsToSetupPose(); }

    AnimationTracks& getTracks() { return m_tracks; }
    const AnimationTracks& getTracks() const { return m_tracks; }
    float getTimeScale() const { return m_timeScale; }
    /// A factor on the speed of every track: 0 pauses, and a negative one plays backwards.
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }

    // One listener of each kind; see `AnimationTracks::Observer`. It may replace itself, play something else, or
    // remove the node.
    void setStartListener(TrackListener listener) { m_onStart = share(std::move(listener)); }
    void setEndListener(TrackListener listener) { m_onEnd = share(std::move(listener)); }
    void setCompleteListener(CompleteListener listener) { m_onComplete = share(std::move(listener)); }
    void setEventListener(EventListener listener) { m_onEvent = share(std::move(listener)); }

    Rect getLocalBounds() const override { return m_skeleton.getBounds(); }
    void onEnter() override;
    /// A step of 0 seconds brings the pose up to date at once.
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    void onAnimationStart(int track) override;
    void onAnimationEnd(int track) override;
    void onAnimationComplete(int track, int loopCount) override;
    void onAnimationEvent(int track, const SkeletonEvent& event) override;

private:
    /// Listeners are shared, so that an idle loop can keep one alive through its call without allocating a copy.
    template <class Listener>
    static std::shared_ptr<Listener> share(Listener listener) {
        return listener ? std::make_shared<Listener>(std::move(listener)) : nullptr;
    }

    void pose();

    Skeleton m_skeleton;
    AnimationTracks m_tracks{*this};
    float m_timeScale = 1;

    std::shared_ptr<TrackListener> m_onStart;
    std::shared_ptr<TrackListener> m_onEnd;
    std::shared_ptr<CompleteListener> m_onComplete;
    std::shared_ptr<EventListener> m_onEvent;
};

}  // namespace glim
