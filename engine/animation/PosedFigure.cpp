/*
 * Poses a figure's parts once per frame from the states its animator is in. LateUpdate calls Pose,
 * which binds the parts on its first call, samples a target from the layers' clips, blends towards
 * it after a change of base state and hands the result to Apply. Poses stay Euler degrees per
 * joint until Apply turns them into matrices. Placements are computed from the rest placements
 * Bind recorded, not from the last frame's, so nothing drifts; the figure must therefore stand in
 * its rest pose when Bind runs.
 */
#include "engine/animation/PosedFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {

// A key may list fewer turns than the figure has joints; the joints past its end count as
// unturned.
Vector3 TurnOf(const KeyPose& key, size_t joint) { return joint < key.turns.size() ? key.turns[joint] : Vector3(0.0f); }

// Eases in and out, so a limb slows into each key pose instead of bouncing off it.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

// Clamping before easing keeps e in [0, 1]. At t = 0.25, e is 0.0625 * 2.5 = 0.156, so a turn from
// 0 to 80 degrees stands at 12.5. Angles are blended as plain numbers: 350 to 10 goes back through
// 180, not the short way.
FigurePose Between(const KeyPose& a, const KeyPose& b, float t, size_t joints) {
    const float e = Ease(math::Clamp01(t));
    FigurePose pose{math::LerpUnclamped(a.lift, b.lift, e), std::vector<Vector3>(joints)};
    for (size_t j = 0; j < joints; ++j) pose.turns[j] = math::LerpUnclamped(TurnOf(a, j), TurnOf(b, j), e);
    return pose;
}

void Resize(FigurePose& pose, size_t joints) { pose.turns.resize(joints, Vector3(0.0f)); }

// Rotates first, then moves: the part's placement in its parent's space, without scale.
Matrix4 Rigid(const Vector3& position, const Quaternion& rotation) {
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
}

}  // namespace

KeyPose MakeKey(float at, size_t joints, std::initializer_list<std::pair<int, Vector3>> turns, Vector3 lift) {
    KeyPose key{at, lift, std::vector<Vector3>(joints, Vector3(0.0f))};
    // Pairs naming a joint out of range are skipped; if a joint is named twice, the later pair
    // wins.
    for (const auto& [joint, turn] : turns)
        if (joint >= 0 && size_t(joint) < joints) key.turns[size_t(joint)] = turn;
    return key;
}

// The first match wins when clips share a layer and state. The pointer leads into `clips`, so it
// holds only while that vector is unchanged.
const PoseClip* PoseSet::Find(int layer, std::string_view state) const {
    for (const PoseClip& clip : clips)
        if (clip.layer == layer && clip.state == state) return &clip;
    return nullptr;
}

FigurePose SampleClip(const PoseClip& clip, float position, bool loop, size_t joints) {
    const std::vector<KeyPose>& keys = clip.keys;
    if (keys.empty()) return FigurePose::Rest(joints);
    const float at = math::Clamp01(position);
    if (keys.size() == 1) return Between(keys[0], keys[0], 0.0f, joints);
    if (at <= keys.front().at) {
        if (!loop) return Between(keys.front(), keys.front(), 0.0f, joints);
        // Still on the way from the last key of the cycle before.
        const float span = keys.front().at + 1.0f - keys.back().at;
        // With looping keys at 0.2 and 0.8 the wrap spans 0.4: position 0.1 lies (0.1 + 1 - 0.8) /
        // 0.4 = 0.75 of the way to the first key, and position 0.9 lies 0.25 of the way in the
        // branch below. Keys at exactly 0 and 1 leave no span, and the first key is taken.
        return Between(keys.back(), keys.front(), span > 0.0f ? (at + 1.0f - keys.back().at) / span : 1.0f, joints);
    }
    if (at >= keys.back().at) {
        if (!loop) return Between(keys.back(), keys.back(), 0.0f, joints);
        const float span = keys.front().at + 1.0f - keys.back().at;
        return Between(keys.back(), keys.front(), span > 0.0f ? (at - keys.back().at) / span : 1.0f, joints);
    }
    // Here `at` lies strictly between the first and last key, so a later key exists and so does
    // one before it. This relies on the keys being sorted. Two keys at one position make a hard
    // cut, as the search passes both and starts from the second.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), at, [](float value, const KeyPose& key) { return value < key.at; });
    const KeyPose& b = *next;
    const KeyPose& a = *(next - 1);
    return Between(a, b, b.at > a.at ? (at - a.at) / (b.at - a.at) : 1.0f, joints);
}

// The shorter pose is padded with unturned joints. `t` is applied linearly; Pose eases it
// beforehand.
FigurePose Mix(const FigurePose& a, const FigurePose& b, float t) {
    const size_t joints = std::max(a.turns.size(), b.turns.size());
    FigurePose from = a, to = b;
    Resize(from, joints);
    Resize(to, joints);
    FigurePose pose{math::Lerp(from.lift, to.lift, t), std::vector<Vector3>(joints)};
    for (size_t j = 0; j < joints; ++j) pose.turns[j] = math::Lerp(from.turns[j], to.turns[j], t);
    return pose;
}

int PosedFigure::PartsOf(int joint) const {
    return int(std::count_if(m_bound.begin(), m_bound.end(), [joint](const Bound& b) { return b.joint == joint; }));
}

void PosedFigure::Start() { m_animator = gameObject().GetComponent<Animator>(); }

void PosedFigure::LateUpdate() { Pose(Time::deltaTime); }

// Runs once and counts as done even when it returns early, so `figure` and `poses` must be set
// before the first Pose.
void PosedFigure::Bind() {
    m_bBound = true;
    m_bound.clear();
    Transform* root = figure.get();
    if (!root || !poses) return;
    // Joint 0 is the figure itself: its rest placement is where the lift and turn start from.
    Bound self;
    self.part = *root;
    self.restPosition = root->localPosition();
    self.restRotation = root->localRotation();
    m_bound.push_back(self);
    // Taking out the figure's own world placement makes the matrices below independent of where it
    // stands in the scene.
    const Matrix4 worldToFigure = root->worldToLocalMatrix();
    // Every transform under the figure, active or not (a hidden outfit piece is posed all the same). A part under
    // another joint's part already moves with that one: `carriedBy` is the joint carrying it.
    auto visit = [&](auto& self, Transform& parent, int carriedBy) -> void {
        for (Transform* child : parent.children()) {
            int carries = carriedBy;
            for (size_t j = 1; j < poses->joints.size(); ++j) {
                const std::vector<std::string>& names = poses->joints[j].parts;
                // The break below lets a transform belong to one joint only: the lowest-numbered
                // one that lists its name.
                if (std::find(names.begin(), names.end(), child->gameObject().name) == names.end()) continue;
                Bound bound;
                bound.part = *child;
                bound.joint = int(j);
                bound.carriedBy = carriedBy;
                bound.restPosition = child->localPosition();
                bound.restRotation = child->localRotation();
                // Pivots are given in the figure's space but parts are placed in their parent's,
                // so Apply needs the way there and back as it was at rest.
                bound.figureFromParent = worldToFigure * parent.localToWorldMatrix();
                bound.parentFromFigure = glm::inverse(bound.figureFromParent);
                m_bound.push_back(bound);
                carries = int(j);
                break;
            }
            // A child that matched no joint passes on the joint carrying it, so parts deeper down
            // still know what moves them.
            self(self, *child, carries);
        }
    };
    visit(visit, *root, 0);
}

// Layers add up joint by joint: a base turn of 30 degrees and a hit reaction of -10 give 20. A
// layer without a state or clip adds nothing, and without an animator the figure rests.
FigurePose PosedFigure::Target() const {
    const size_t joints = poses->joints.size();
    FigurePose pose = FigurePose::Rest(joints);
    if (!m_animator || !m_animator->controller) return pose;
    for (int layer = 0; layer < m_animator->controller->layerCount(); ++layer) {
        const AnimatorStateInfo info = m_animator->GetCurrentStateInfo(layer);
        const PoseClip* clip = info.state ? poses->Find(layer, info.name()) : nullptr;
        if (!clip) continue;
        const FigurePose sampled = SampleClip(*clip, info.clipPosition, info.state->loop(), joints);
        pose.lift += sampled.lift;
        for (size_t j = 0; j < joints; ++j) pose.turns[j] += sampled.turns[j];
    }
    return pose;
}

void PosedFigure::Pose(float deltaTime) {
    if (!m_bBound) Bind();
    if (m_bound.empty()) return;
    const FigurePose target = Target();
    // A new base state (or the same one entered again) blends from whatever was shown.
    const AnimatorStateInfo base =
        m_animator && m_animator->controller ? m_animator->GetCurrentStateInfo(0) : AnimatorStateInfo{};
    // Nothing has been shown yet, so the blend starts out finished and the first pose appears at
    // once.
    if (m_pose.turns.empty()) {
        m_blendTime = poses->blendSeconds;
    } else if (base.state != m_baseState || base.time < m_baseTime) {
        // Starting from the pose shown, even one halfway through an earlier blend, keeps an
        // interrupted transition from jumping.
        m_blendFrom = m_pose;
        m_blendTime = 0.0f;
    }
    m_baseState = base.state;
    m_baseTime = base.time;
    // Time is added before the weight is taken: 0.03 s into a 0.15 s blend gives 0.2, eased to
    // 0.104. A negative step counts as none, and a blend length of zero switches at once.
    m_blendTime += std::max(deltaTime, 0.0f);
    const float blend = poses->blendSeconds > 0.0f ? math::Clamp01(m_blendTime / poses->blendSeconds) : 1.0f;
    m_pose = blend >= 1.0f ? target : Mix(m_blendFrom, target, Ease(blend));
    Apply();
}

void PosedFigure::Apply() {
    const std::vector<PoseJoint>& joints = poses->joints;
    m_jointMatrices.assign(joints.size(), Matrix4(1.0f));
    // Joint 0 moves the figure as a whole, so in the figure's own space it is where everything starts.
    for (size_t j = 1; j < joints.size(); ++j) {
        const PoseJoint& joint = joints[j];
        // Matrices are built in joint order, so a parent must come earlier in the list; any other
        // index counts as hanging from the figure itself.
        const Matrix4 parent =
            joint.parent > 0 && size_t(joint.parent) < j ? m_jointMatrices[size_t(joint.parent)] : Matrix4(1.0f);
        // Read from the right: bring the pivot to the origin, turn, put it back, then follow the
        // parent. With the pivot at height 1.4, a hand hanging at 0.9 and turned 90 degrees about
        // z ends 0.5 to the side at height 1.4.
        m_jointMatrices[j] = parent * glm::translate(Matrix4(1.0f), joint.pivot) *
                             glm::mat4_cast(math::Euler(m_pose.turns[j])) * glm::translate(Matrix4(1.0f), -joint.pivot);
    }
    for (Bound& bound : m_bound) {
        Transform* part = bound.part.get();
        if (!part) continue;
        if (bound.joint == 0) {
            part->SetLocalPosition(bound.restPosition + m_pose.lift);
            part->SetLocalRotation(bound.restRotation * math::Euler(m_pose.turns[0]));
            continue;
        }
        // The parent has moved with the joint carrying it; the part turns by what its own joint adds to that.
        const Matrix4 turn = bound.carriedBy > 0 ? glm::inverse(m_jointMatrices[size_t(bound.carriedBy)]) *
                                                       m_jointMatrices[size_t(bound.joint)]
                                                 : m_jointMatrices[size_t(bound.joint)];
        // From the right: rest placement, into the figure's space, the joint's turn, back into the
        // parent's space.
        const Matrix4 posed =
            bound.parentFromFigure * turn * bound.figureFromParent * Rigid(bound.restPosition, bound.restRotation);
        part->SetLocalPosition(Vector3(posed[3]));
        // A scaled parent can leave scale in the axes, and quat_cast needs unit ones. The part's
        // own scale is never written.
        const glm::mat3 axes(glm::normalize(Vector3(posed[0])), glm::normalize(Vector3(posed[1])),
                             glm::normalize(Vector3(posed[2])));
        part->SetLocalRotation(glm::normalize(glm::quat_cast(axes)));
    }
}

}  // namespace engine
