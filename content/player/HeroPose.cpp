#include "content/player/HeroPose.h"

#include "content/player/HeroTemplate.h"
#include "game/flow/Constants.h"
#include "game/lab/ClothData.h"

#include <string>
#include <utility>

// The tables here are laid out by hand, one entry a line, which the formatter would break up.
// clang-format off
namespace content {

namespace {

using engine::KeyPose;
using engine::PoseClip;
using engine::Vector3;

constexpr float kHip = 0.85f;

KeyPose Key(float at, std::initializer_list<std::pair<int, Vector3>> turns, Vector3 lift = Vector3(0.0f)) {
    return engine::MakeKey(at, kHeroLegRight + 1, turns, lift);
}

std::vector<std::string> PiecesOf(Constants::ClothType slot, std::vector<std::string> parts) {
    for (int theme = 1; theme <= 10; ++theme) parts.push_back(ClothData::MakeId(slot, Constants::AnimeType(theme)));
    return parts;
}

// The arms rest a little out from the body, so their silhouette reads apart from the torso.
const Vector3 kArmRestLeft(0, 0, -8), kArmRestRight(0, 0, 8);

PoseClip Idle() {
    // One slow breath: the chest rises and the arms drift out.
    return {"Idle", 0,
            {Key(0.0f, {{kHeroSpine, {0, 0, 0}}, {kHeroArmLeft, kArmRestLeft}, {kHeroArmRight, kArmRestRight}}),
             Key(0.5f, {{kHeroSpine, {-3, 0, 0}},
                        {kHeroHead, {-2, 0, 0}},
                        {kHeroArmLeft, {2, 0, -12}},
                        {kHeroArmRight, {2, 0, 12}}},
                 Vector3(0, 0.015f, 0))}};
}

PoseClip NeutralRun() {
    // Arms swing against the legs; the body bobs up at each passing step.
    const float legs = 38.0f, arms = 34.0f;
    return {Constants::ANIM_NEUTRALRUN, 0,
            {Key(0.0f, {{kHeroFigure, {8, 0, 0}}, {kHeroSpine, {0, 8, 0}}, {kHeroLegLeft, {-legs, 0, 0}},
                        {kHeroLegRight, {legs, 0, 0}}, {kHeroArmLeft, {arms, 0, -8}}, {kHeroArmRight, {-arms, 0, 8}}}),
             Key(0.25f, {{kHeroFigure, {8, 0, 0}}, {kHeroArmLeft, kArmRestLeft}, {kHeroArmRight, kArmRestRight}},
                 Vector3(0, 0.07f, 0)),
             Key(0.5f, {{kHeroFigure, {8, 0, 0}}, {kHeroSpine, {0, -8, 0}}, {kHeroLegLeft, {legs, 0, 0}},
                        {kHeroLegRight, {-legs, 0, 0}}, {kHeroArmLeft, {-arms, 0, -8}}, {kHeroArmRight, {arms, 0, 8}}}),
             Key(0.75f, {{kHeroFigure, {8, 0, 0}}, {kHeroArmLeft, kArmRestLeft}, {kHeroArmRight, kArmRestRight}},
                 Vector3(0, 0.07f, 0))}};
}

PoseClip NarutoRun() {
    // Leaning hard into the run, head up, both arms trailing straight behind.
    const float legs = 48.0f;
    const auto pose = [&](float at, float leg, float lift) {
        return Key(at, {{kHeroFigure, {26, 0, 0}}, {kHeroHead, {-22, 0, 0}}, {kHeroArmLeft, {75, 0, -12}},
                        {kHeroArmRight, {75, 0, 12}}, {kHeroLegLeft, {-leg, 0, 0}}, {kHeroLegRight, {leg, 0, 0}}},
                   Vector3(0, lift, 0));
    };
    return {Constants::ANIM_NARUTORUN, 0, {pose(0.0f, legs, 0.0f), pose(0.25f, 0.0f, 0.09f), pose(0.5f, -legs, 0.0f),
                                           pose(0.75f, 0.0f, 0.09f)}};
}

/// A combat animation: ready at the start, the wind-up just before the blow, the blow on its event, the
/// follow-through after it, and back to ready by the end.
struct Strike {
    const char* name;
    KeyPose windUp;
    KeyPose blow;
    KeyPose follow;
};

PoseClip CombatClipPoses(const CombatClip& clip, Strike strike) {
    const KeyPose ready = Key(0.0f, {{kHeroArmLeft, {-20, 0, -10}}, {kHeroArmRight, {-20, 0, 10}},
                                     {kHeroLegLeft, {-10, 0, 0}}, {kHeroLegRight, {10, 0, 0}}});
    strike.windUp.at = clip.blow * 0.7f;
    strike.blow.at = clip.blow;
    strike.follow.at = std::min(clip.blow + 0.25f, clip.end);
    KeyPose back = ready;
    back.at = 1.0f;
    return {clip.name, 0, {ready, strike.windUp, strike.blow, strike.follow, back}};
}

std::vector<Strike> Strikes() {
    const float out = 90.0f;  // an arm straight out in front
    return {
        // A one-handed spell: the hand draws back beside the head, then casts forward.
        {"1HMagic01", Key(0, {{kHeroSpine, {0, -30, 0}}, {kHeroArmRight, {-150, 0, 30}}}),
         Key(0, {{kHeroSpine, {-5, 20, 0}}, {kHeroArmRight, {-out, 0, 0}}, {kHeroArmLeft, {10, 0, -20}}}),
         Key(0, {{kHeroSpine, {0, 25, 0}}, {kHeroArmRight, {-80, 0, -5}}})},
        // A stretching punch: a deep pull-back, then the arm thrown far.
        {"OnePiece", Key(0, {{kHeroSpine, {0, -40, 0}}, {kHeroArmRight, {55, 0, 20}}, {kHeroArmLeft, {-60, 0, 0}}}),
         Key(0, {{kHeroFigure, {12, 0, 0}}, {kHeroSpine, {0, 35, 0}}, {kHeroArmRight, {-out, 0, 0}},
                 {kHeroArmLeft, {30, 0, -20}}, {kHeroLegLeft, {-30, 0, 0}}, {kHeroLegRight, {25, 0, 0}}}),
         Key(0, {{kHeroFigure, {8, 0, 0}}, {kHeroSpine, {0, 40, 0}}, {kHeroArmRight, {-85, 0, -10}}})},
        // A sword cut from high right to low left.
        {"SwordSlash", Key(0, {{kHeroSpine, {0, -25, 0}}, {kHeroArmRight, {-160, 0, 35}}}),
         Key(0, {{kHeroSpine, {8, 25, 0}}, {kHeroArmRight, {-60, 0, -45}}, {kHeroLegLeft, {-25, 0, 0}}}),
         Key(0, {{kHeroSpine, {10, 40, 0}}, {kHeroArmRight, {-20, 0, -40}}})},
        // Both hands overhead, then the whole body brings the blade down.
        {"SlashBig", Key(0, {{kHeroSpine, {-12, 0, 0}}, {kHeroArmLeft, {-170, 0, 10}}, {kHeroArmRight, {-170, 0, -10}}},
                         Vector3(0, 0.05f, 0)),
         Key(0, {{kHeroFigure, {22, 0, 0}}, {kHeroArmLeft, {-50, 0, 15}}, {kHeroArmRight, {-50, 0, -15}},
                 {kHeroLegLeft, {-35, 0, 0}}, {kHeroLegRight, {30, 0, 0}}}, Vector3(0, -0.08f, 0)),
         Key(0, {{kHeroFigure, {25, 0, 0}}, {kHeroArmLeft, {-20, 0, 15}}, {kHeroArmRight, {-20, 0, -15}},
                 {kHeroLegLeft, {-35, 0, 0}}, {kHeroLegRight, {30, 0, 0}}}, Vector3(0, -0.1f, 0))},
        // One serious punch: a crouch and a long cock of the fist, then straight through.
        {"OnePunch", Key(0, {{kHeroSpine, {5, -45, 0}}, {kHeroArmRight, {60, 0, 25}}, {kHeroArmLeft, {-70, 0, 0}}},
                         Vector3(0, -0.1f, 0)),
         Key(0, {{kHeroFigure, {14, 0, 0}}, {kHeroSpine, {0, 30, 0}}, {kHeroArmRight, {-out, 0, -5}},
                 {kHeroArmLeft, {20, 0, -25}}, {kHeroLegLeft, {-35, 0, 0}}, {kHeroLegRight, {30, 0, 0}}}),
         Key(0, {{kHeroFigure, {10, 0, 0}}, {kHeroSpine, {0, 30, 0}}, {kHeroArmRight, {-out, 0, -5}}})},
        // A claw swipe of both hands, crossing in front.
        {"Firescratch", Key(0, {{kHeroSpine, {-8, -20, 0}}, {kHeroArmLeft, {-120, 0, -50}}, {kHeroArmRight, {-120, 0, 50}}}),
         Key(0, {{kHeroSpine, {10, 20, 0}}, {kHeroArmLeft, {-70, 0, 40}}, {kHeroArmRight, {-70, 0, -40}}}),
         Key(0, {{kHeroSpine, {12, 25, 0}}, {kHeroArmLeft, {-40, 0, 45}}, {kHeroArmRight, {-40, 0, -45}}})},
        // Hands gathered at the hip, then both thrust forward with a wide stance.
        {"Kamehameha", Key(0, {{kHeroSpine, {0, -50, 0}}, {kHeroArmLeft, {40, 0, 20}}, {kHeroArmRight, {40, 0, -10}},
                               {kHeroLegLeft, {-25, 0, -12}}, {kHeroLegRight, {25, 0, 12}}}, Vector3(0, -0.08f, 0)),
         Key(0, {{kHeroSpine, {0, 0, 0}}, {kHeroArmLeft, {-out, 0, 12}}, {kHeroArmRight, {-out, 0, -12}},
                 {kHeroLegLeft, {-30, 0, -15}}, {kHeroLegRight, {30, 0, 15}}}, Vector3(0, -0.1f, 0)),
         Key(0, {{kHeroArmLeft, {-out, 0, 12}}, {kHeroArmRight, {-out, 0, -12}}, {kHeroLegLeft, {-30, 0, -15}},
                 {kHeroLegRight, {30, 0, 15}}}, Vector3(0, -0.1f, 0))},
        // A leap with the fist raised, then down onto the ground.
        {"GroundPunch", Key(0, {{kHeroSpine, {-10, 0, 0}}, {kHeroArmRight, {-175, 0, 0}}, {kHeroArmLeft, {-40, 0, -40}},
                                {kHeroLegLeft, {-50, 0, 0}}, {kHeroLegRight, {20, 0, 0}}}, Vector3(0, 0.45f, 0)),
         Key(0, {{kHeroFigure, {35, 0, 0}}, {kHeroArmRight, {-80, 0, 0}}, {kHeroArmLeft, {20, 0, -40}},
                 {kHeroLegLeft, {-60, 0, 0}}, {kHeroLegRight, {40, 0, 0}}}, Vector3(0, -0.2f, 0)),
         Key(0, {{kHeroFigure, {30, 0, 0}}, {kHeroArmRight, {-70, 0, 0}}, {kHeroArmLeft, {20, 0, -40}},
                 {kHeroLegLeft, {-60, 0, 0}}, {kHeroLegRight, {40, 0, 0}}}, Vector3(0, -0.2f, 0))},
    };
}

PoseClip GetHit() {
    // Knocked back: the chest and head snap back, the arms fly out, then all settles.
    return {Constants::ANIM_GETHIT, 1,
            {Key(0.0f, {}),
             Key(0.15f, {{kHeroSpine, {-20, 0, 0}}, {kHeroHead, {-15, 0, 0}}, {kHeroArmLeft, {25, 0, -30}},
                         {kHeroArmRight, {25, 0, 30}}}, Vector3(0, 0, -0.08f)),
             Key(1.0f, {})}};
}

std::shared_ptr<const engine::PoseSet> BuildHeroPoses() {
    auto poses = std::make_shared<engine::PoseSet>();
    using ClothType = Constants::ClothType;
    poses->joints = {
        {"Figure", -1, {0, 0, 0}, {}},
        {"Spine", kHeroFigure, {0, kHip, 0}, PiecesOf(ClothType::SHIRT, {"Torso"})},
        {"Head", kHeroSpine, {0, 1.48f, 0}, PiecesOf(ClothType::HEAD, {"Head"})},
        {"ArmLeft", kHeroSpine, {-kShoulderX, kShoulderY, 0}, {"ArmLeft", "HandLeft", "SleeveLeft"}},
        {"ArmRight", kHeroSpine, {kShoulderX, kShoulderY, 0}, {"ArmRight", "HandRight", "SleeveRight"}},
        {"LegLeft", kHeroFigure, {-0.12f, kHip, 0}, {"LegLeft"}},
        {"LegRight", kHeroFigure, {0.12f, kHip, 0}, {"LegRight"}},
    };
    poses->clips = {Idle(), NeutralRun(), NarutoRun(), GetHit()};
    const std::vector<Strike> strikes = Strikes();
    for (const CombatClip& clip : HeroCombatClips())
        for (const Strike& strike : strikes)
            if (std::string(strike.name) == clip.name) poses->clips.push_back(CombatClipPoses(clip, strike));
    poses->blendSeconds = 0.12f;
    return poses;
}

}  // namespace

std::shared_ptr<const engine::PoseSet> HeroPoses() {
    static const std::shared_ptr<const engine::PoseSet> poses = BuildHeroPoses();
    return poses;
}

}  // namespace content
// clang-format on
