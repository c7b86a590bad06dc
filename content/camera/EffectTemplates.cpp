/*
 * Turns the looks of ten themes and a set of fixed numbers into particle templates, and stores
 * them in a VFXManager. One table ties each theme to its name prefix and to two VFXManager
 * members, so naming, the theme check and the filling loop read the same rows. Attack effects and
 * strike auras loop under a VFXController, while the flashes burst once on creation. Every
 * template's lambda captures its values by copy, so it does not depend on the call that made it.
 */
#include "content/camera/EffectTemplates.h"

#include "content/lab/ThemeLooks.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/VFXController.h"

#include <array>

namespace content {

namespace {

using AnimeType = Constants::AnimeType;
using engine::Color;
using engine::ParticleShape;
using engine::ParticleSystem;

// One row per theme. The last two fields are pointers to members, not templates: they say which
// field of a VFXManager to set and need a manager to be applied to.
struct ThemeEffects {
    AnimeType theme;
    const char* prefix;  // the theme's word in the VFXManager field names
    engine::Template VFXManager::*normal;
    engine::Template VFXManager::*special;
};

// The prefix must spell the start of the two member names beside it, "OnPunchMan" included,
// because AttackEffectName builds the field's name from it and the compiler cannot compare the
// two. The array size is written out, so a new theme needs it raised too.
constexpr std::array<ThemeEffects, 10> kThemeEffects = {{
    {AnimeType::DRAGONBALL, "DragonBall", &VFXManager::DragonBall_NormalAttack, &VFXManager::DragonBall_SpecialAttack},
    {AnimeType::NARUTO, "Naruto", &VFXManager::Naruto_NormalAttack, &VFXManager::Naruto_SpecialAttack},
    {AnimeType::ONE_PIECE, "OnePiece", &VFXManager::OnePiece_NormalAttack, &VFXManager::OnePiece_SpecialAttack},
    {AnimeType::BLEACH, "Bleach", &VFXManager::Bleach_NormalAttack, &VFXManager::Bleach_SpecialAttack},
    {AnimeType::ATTACK_ON_THE_TITAN, "AttackTitan", &VFXManager::AttackTitan_NormalAttack,
     &VFXManager::AttackTitan_SpecialAttack},
    {AnimeType::DEMON_SLAYER, "DemonSlayer", &VFXManager::DemonSlayer_NormalAttack,
     &VFXManager::DemonSlayer_SpecialAttack},
    {AnimeType::ONE_PUNCH_MAN, "OnPunchMan", &VFXManager::OnPunchMan_NormalAttack,
     &VFXManager::OnPunchMan_SpecialAttack},
    {AnimeType::FAIRY_TAIL, "FairyTail", &VFXManager::FairyTail_NormalAttack, &VFXManager::FairyTail_SpecialAttack},
    {AnimeType::KAKASHI, "Kakashi", &VFXManager::Kakashi_NormalAttack, &VFXManager::Kakashi_SpecialAttack},
    {AnimeType::MY_HERO_ACADEMIA, "MyHeroAcademia", &VFXManager::MyHeroAcademia_NormalAttack,
     &VFXManager::MyHeroAcademia_SpecialAttack},
}};

// A linear search, fine for ten rows. EMPTY has no row and gives null, so callers test the result
// before using it.
const ThemeEffects* EffectsOf(AnimeType theme) {
    for (const ThemeEffects& e : kThemeEffects)
        if (e.theme == theme) return &e;
    return nullptr;
}

// Keeps the hue and drops only alpha, whereas kFadeOut is white at alpha zero whatever the start
// colour.
constexpr Color Faded(Color c) { return {c.r, c.g, c.b, 0.0f}; }
constexpr Color kFadeOut{1.0f, 1.0f, 1.0f, 0.0f};

/// A one-shot flash: `count` particles at once, playing as soon as it is created.
engine::Template Flash(std::string name, Color color, int count, float size, float speed, float lifetime,
                       float gravity = 0.0f) {
    return engine::Template(std::move(name), [=](engine::GameObject& root) {
        ParticleSystem& p = root.AddComponent<ParticleSystem>();
        p.duration = 0.3f;
        p.loop = false;
        p.playOnAwake = true;
        // Each range runs from a fraction of the argument up to the argument itself, so callers
        // pass maxima. Pow, with lifetime 0.3, speed 4 and size 0.6, gets 0.18 to 0.3, 2 to 4 and
        // 0.42 to 0.6.
        p.startLifetime = {lifetime * 0.6f, lifetime};
        p.startSpeed = {speed * 0.5f, speed};
        p.startSize = {size * 0.7f, size};
        p.startColor = color;
        p.endColor = kFadeOut;
        p.endSize = 1.6f;
        p.gravityModifier = gravity;
        // With no steady emission, the burst at time zero is the whole effect. The particle cap
        // equals the burst count, so raising one without the other would cut particles off.
        p.rateOverTime = 0.0f;
        p.bursts = {{0.0f, count}};
        p.maxParticles = count;
        p.shape = ParticleShape::Sphere;
        p.shapeRadius = size * 0.5f;
        p.simulationSpace = engine::ParticleSpace::World;
    });
}

}  // namespace

std::string AttackEffectName(AnimeType theme, bool special) {
    const ThemeEffects* effects = EffectsOf(theme);
    // The null test has to come before the prefix is read. DEMON_SLAYER with special set gives
    // "DemonSlayer_SpecialAttack".
    if (!effects) return "";
    return std::string(effects->prefix) + (special ? "_SpecialAttack" : "_NormalAttack");
}

engine::Template AttackEffect(AnimeType theme, bool special) {
    HERO_ASSERT(EffectsOf(theme), "AttackEffect: pass one of the ten themes, not EMPTY");
    const ThemeLook look = LookOf(theme);
    // A special strike is bigger, denser and lasts longer than a normal one, in the same colours.
    const float grow = special ? 1.7f : 1.0f;
    return engine::Template(AttackEffectName(theme, special), [look, grow, special](engine::GameObject& root) {
        root.AddComponent<VFXController>();
        ParticleSystem& core = root.AddComponent<ParticleSystem>();
        core.duration = special ? 2.0f : 1.0f;
        core.loop = true;
        // Only the upper lifetime grows for a special strike: 0.45 * 1.7 = 0.765, against 0.45 for
        // a normal one. The lower end stays at 0.25, so the spread widens as well.
        core.startLifetime = {0.25f, 0.45f * grow};
        core.startSpeed = {look.particleSpeed * 0.25f, look.particleSpeed * grow * 0.4f};
        core.startSize = {look.particleSize * grow * 0.5f, look.particleSize * grow * 0.8f};
        core.startColor = look.primary;
        core.endColor = kFadeOut;
        core.endSize = 0.4f;
        core.gravityModifier = look.gravity;
        core.rateOverTime = special ? 70.0f : 35.0f;
        core.bursts = {{0.0f, special ? 30 : 12}};
        // The cap leaves ample room: a special strike emits 70 a second living at most 0.765,
        // about 54 alive, plus a burst of 30.
        core.maxParticles = special ? 300 : 120;
        core.shape = look.effectShape;
        core.shapeRadius = 0.25f * grow;
        core.coneAngle = look.coneAngle;

        engine::GameObject& trail = engine::GameObject::Create("Sparks", &root.transform());
        ParticleSystem& sparks = trail.AddComponent<ParticleSystem>();
        sparks.duration = core.duration;
        sparks.loop = true;
        sparks.startLifetime = {0.2f, 0.6f};
        sparks.startSpeed = {look.particleSpeed * 0.2f, look.particleSpeed * 0.5f};
        sparks.startSize = {look.particleSize * 0.25f, look.particleSize * 0.5f};
        sparks.startColor = look.secondary;
        sparks.endColor = Faded(look.secondary);
        sparks.gravityModifier = look.gravity * 0.5f;
        // The sparks are derived from the core, so they must be set after it. A special strike
        // gives 70 * 0.6 = 42 sparks a second, a cap of 150 and a radius of 0.425 * 1.5, about
        // 0.64.
        sparks.rateOverTime = core.rateOverTime * 0.6f;
        sparks.maxParticles = core.maxParticles / 2;
        sparks.shape = ParticleShape::Sphere;
        sparks.shapeRadius = core.shapeRadius * 1.5f;
        sparks.simulationSpace = engine::ParticleSpace::World;  // a trail behind a flying projectile
    });
}

engine::Template StrikeAuraEffect(bool special) {
    return engine::Template(special ? "SpecialStrikeAura" : "NormalStrikeAura", [special](engine::GameObject& root) {
        root.AddComponent<VFXController>();
        ParticleSystem& p = root.AddComponent<ParticleSystem>();
        p.duration = 1.0f;
        p.loop = true;
        p.startLifetime = {0.3f, 0.6f};
        p.startSpeed = {0.5f, 1.5f};
        p.startSize = {0.15f, special ? 0.45f : 0.3f};
        p.startColor = special ? Color{1.0f, 0.85f, 0.3f, 0.9f} : Color{0.9f, 0.95f, 1.0f, 0.7f};
        p.endColor = kFadeOut;
        p.gravityModifier = -0.3f;  // the glow rises off the hero
        p.rateOverTime = special ? 60.0f : 25.0f;
        // One cap serves both auras: at 60 a second and at most 0.6 seconds of life, the special
        // one has about 36 particles alive.
        p.maxParticles = 120;
        p.shape = ParticleShape::Sphere;
        p.shapeRadius = 0.6f;
    });
}

engine::Template SmokePoofSoftShadeEffect() {
    return Flash("SmokePoofSoftShade", {0.75f, 0.75f, 0.78f, 0.8f}, 18, 0.9f, 1.5f, 0.8f, -0.1f);
}
engine::Template PowEffect() { return Flash("Pow", {1.0f, 0.85f, 0.2f, 1.0f}, 10, 0.6f, 4.0f, 0.3f); }
engine::Template HitMobEffect() { return Flash("HitMob", {1.0f, 0.35f, 0.25f, 1.0f}, 8, 0.35f, 5.0f, 0.25f); }
engine::Template HitCoinEffect() { return Flash("HitCoin", {1.0f, 0.9f, 0.3f, 1.0f}, 12, 0.25f, 3.5f, 0.4f, 0.6f); }
engine::Template NovaSpawnMobEffect() { return Flash("NovaSpawnMob", {0.6f, 0.35f, 1.0f, 1.0f}, 24, 0.5f, 6.0f, 0.5f); }

void FillEffectTemplates(VFXManager& manager) {
    for (const ThemeEffects& e : kThemeEffects) {
        // The dot binds tighter than the member-pointer operator, so this reads as
        // manager.*(e.normal). Ten rows of two templates, plus the five flashes below, make the
        // 25.
        manager.*e.normal = AttackEffect(e.theme, false);
        manager.*e.special = AttackEffect(e.theme, true);
    }
    manager.SmokePoofSoftShade = SmokePoofSoftShadeEffect();
    manager.Pow = PowEffect();
    manager.HitMob = HitMobEffect();
    manager.HitCoin = HitCoinEffect();
    manager.NovaSpawnMob = NovaSpawnMobEffect();
}

}  // namespace content
