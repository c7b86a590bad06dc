#pragma once
// PosedFigure: poses a jointed figure built of rigid parts from what its animator plays. A PoseSet names the
// joints (a pivot in the figure's space, the parts it turns and the joint it hangs from) and, for each animator
// state, key poses at points of the clip. Every frame the figure samples the key poses of the base layer's state
// at its clip position, blends from the pose it showed when the state changed, adds the poses of the other layers'
// states (a hit reaction over a run) and turns the parts about their joints.
//
//   auto poses = std::make_shared<PoseSet>();
//   poses->joints = {{"Figure", -1, {}, {}}, {"ArmRight", 0, {0.3f, 1.4f, 0}, {"HandRight", "SleeveRight"}}};
//   poses->clips.push_back({"Attack", 0, {{0.0f, {}, {{0, 0, 0}, {-120, 0, 0}}}, {0.4f, {}, {{}, {60, 0, 0}}}}});
//   auto& figure = root.AddComponent<PosedFigure>();
//   figure.figure = model;  // the transform the parts sit under; joint 0 turns and lifts it as a whole
//   figure.poses = poses;
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PoseJoint {
    std::string name;
    /// The joint this one hangs from (an earlier one), or -1. Joint 0 is the figure itself and hangs from none.
    int parent = -1;
    /// Where the joint turns, in the figure's space (its rest pose).
    Vector3 pivot{0.0f};
    /// Names of the transforms under the figure this joint turns; each name matches every such transform.
    std::vector<std::string> parts;
};

/// One pose of the whole figure at a point of a clip.
struct KeyPose {
    /// Where in the clip, in [0, 1].
    float at = 0.0f;
    /// The figure's lift (joint 0's offset), figure units.
    Vector3 lift{0.0f};
    /// Euler degrees per joint, in joint order; missing ones are at rest.
    std::vector<Vector3> turns;
};

/// A key pose at `at` of a figure of `joints` joints, written as (joint, Euler degrees) pairs; the joints left out
/// are at rest. For a figure facing +z with +x on its right: a turn about x swings a hanging limb backwards
/// (negative: forwards) and leans an upright part forwards, about z swings a hanging limb to the right, about y
/// twists to the right.
KeyPose MakeKey(float at, size_t joints, std::initializer_list<std::pair<int, Vector3>> turns,
                Vector3 lift = Vector3(0.0f));

/// The key poses of one animator state, in increasing `at`.
struct PoseClip {
    std::string state;
    /// The animator layer whose state this is; poses of layers above 0 are added to the base layer's.
    int layer = 0;
    std::vector<KeyPose> keys;
};

struct PoseSet {
    std::vector<PoseJoint> joints;
    std::vector<PoseClip> clips;
    /// Seconds over which the base layer's pose blends into the next state's.
    float blendSeconds = 0.15f;

    /// The clip of `state` on `layer`, or nullptr (the figure is at rest there).
    const PoseClip* Find(int layer, std::string_view state) const;
};

/// A whole figure's pose: lift plus one Euler turn per joint.
struct FigurePose {
    Vector3 lift{0.0f};
    std::vector<Vector3> turns;

    static FigurePose Rest(size_t joints) { return {Vector3(0.0f), std::vector<Vector3>(joints, Vector3(0.0f))}; }
};

/// The pose of `clip` at `position` in [0, 1] for a figure of `joints` joints. Between two keys the pose eases in
/// and out; a looping clip runs on from its last key into its first, a one-shot holds its first and last keys.
FigurePose SampleClip(const PoseClip& clip, float position, bool loop, size_t joints);
/// `a` to `b` by `t` in [0, 1], joint by joint.
FigurePose Mix(const FigurePose& a, const FigurePose& b, float t);

class PosedFigure : public Component {
public:
    /// The transform the figure's parts sit under (a scene setting): joint 0 turns and lifts it.
    Ref<Transform> figure;
    /// The joints and key poses (a scene setting, shared between figures of one kind).
    std::shared_ptr<const PoseSet> poses;

    /// The pose shown last, after blending and layering.
    const FigurePose& pose() const { return m_pose; }
    /// How many parts `joint` turns (joint 0: the figure itself), once the figure has been posed.
    int PartsOf(int joint) const;

    void Start() override;
    /// After the animator has advanced this frame.
    void LateUpdate() override;
    /// Poses the figure for the animator's state now, `deltaTime` seconds after the last pose. LateUpdate's work;
    /// tests may call it.
    void Pose(float deltaTime);

private:
    struct Bound {
        Ref<Transform> part;
        int joint = 0;
        int carriedBy = 0;  // the joint whose part this one sits under, or 0
        Vector3 restPosition{0.0f};
        Quaternion restRotation = math::Identity();
        Matrix4 figureFromParent{1.0f};  // constant while only the parts themselves move
        Matrix4 parentFromFigure{1.0f};
    };

    void Bind();
    FigurePose Target() const;
    void Apply();

    Ref<Animator> m_animator;
    std::vector<Bound> m_bound;
    std::vector<Matrix4> m_jointMatrices;
    FigurePose m_pose;
    FigurePose m_blendFrom;
    const AnimatorState* m_baseState = nullptr;
    float m_baseTime = 0.0f;
    float m_blendTime = 0.0f;
    bool m_bBound = false;
};

}  // namespace engine
