#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::detail {
namespace {

// Every object joins Bullet with an explicit group and mask: Bullet's default filter would drop pairs of static
// and kinematic objects, and our own PairFilter decides instead. The group is the bit of the object's physics
// layer and the mask the layers it meets, so that a pair of layers told to ignore each other is dropped in the
// broadphase, before Bullet works out any contact for it.
int LayerGroup(int layer) { return int(Physics::LayerBit(layer)); }
int LayerMask(int layer) { return int(Physics::LayerMask(layer)); }
// Below these, a child collider's offset from its body counts as unchanged (float noise of the round trip):
// world units, and 1 - |cos| of half the turn (about 0.16 degrees).
constexpr float kPoseTolerance = 1e-5f;
constexpr double kTurnTolerance = 1e-6;
constexpr float kMinimumMass = 1e-4f;
// World units a touching pair may drift apart and still count as touching (see GatherContacts).
constexpr btScalar kKeepTouching = 0.01f;

float SafeMass(float mass) { return mass >= kMinimumMass ? mass : kMinimumMass; }  // NaN too

bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < kPoseTolerance * kPoseTolerance &&
           1.0 - std::abs(double(a.getRotation().dot(b.getRotation()))) < kTurnTolerance;
}

}  // namespace

struct ColliderEntry;
struct BodyEntry;

// What a Bullet object's user pointer names: one collider simulated on its own, or a body's compound of solid
// colliders. bodySerial is the body the object moves with (0: static), for the pair rule.
struct ObjectTag {
    ColliderEntry* collider = nullptr;
    BodyEntry* body = nullptr;
    uint64_t bodySerial = 0;
};

// A pair is worth looking at when at least one side moves with a rigid body and they do not move with the same.
static bool PairQualifies(uint64_t bodyA, uint64_t bodyB) { return (bodyA != 0 || bodyB != 0) && bodyA != bodyB; }

struct ColliderEntry {
    Ref<Collider> collider;
    uint64_t serial = 0;
    bool removed = false;

    BodyEntry* body = nullptr;        // the body it moves with, as of the last look-up
    std::vector<ObjectId> ancestors;  // its parents up to the root at that look-up; a change means a new one
    bool attachmentKnown = false;
    btTransform pose;  // world pose of the shape, measured before each step
    // The transform's worldChanges() and the collider's centre as of that measure: while both hold, the pose, the
    // world scale and the parent chain are as measured (most colliders of a level never move).
    uint64_t measuredChanges = 0;
    Vector3 measuredCenter{0.0f};
    bool measured = false;

    bool built = false;
    int layer = 0;  // its object's, as of the last build (one in a compound meets as its body's layer)
    ShapeKey key;
    BulletShape shape;
    std::unique_ptr<btCollisionObject> object;  // when simulated on its own
    bool inCompound = false;                    // when part of its body's compound
    int childIndex = -1;
    btTransform childOffset;  // pose in the body's frame, as the compound holds it
    bool placed = false;      // its object has been put at `pose` since it was built
    ObjectTag tag;
};

struct BodyEntry {
    Ref<Rigidbody> rigidbody;
    uint64_t serial = 0;
    bool removed = false;
    bool dirty = true;  // its compound or its settings changed: rebuilt before the step

    bool kinematic = false;
    bool gravity = true;
    float mass = 1.0f;
    int layer = 0;                         // its object's, as of the last build: the layer of its compound
    std::vector<ColliderEntry*> children;  // compound children by index
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;  // nullptr for a kinematic body without solid colliders
    bool inWorld = false;
    ObjectTag tag;
    // The pose last written to the transform; a transform that no longer shows it was moved by game code.
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation = math::Identity();
};

struct PairFilter final : btOverlapFilterCallback {
    static const ObjectTag* TagOf(const btBroadphaseProxy* proxy) {
        return static_cast<const ObjectTag*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const ObjectTag* tagA = TagOf(a);
        const ObjectTag* tagB = TagOf(b);
        return tagA && tagB && PairQualifies(tagA->bodySerial, tagB->bodySerial);
    }
};

// Bullet's broadphase, with one change of who looks for whom. By default every object whose bounds moved looks
// for what it now overlaps, at once; a crowd of mobs (colliders without a body) walking shoulder to shoulder then
// spends most of the physics' time finding one another, only for PairFilter to drop every such pair. Here only
// objects that move with a body look, and they look on every step, moved or not, so that a collider walking into
// a body standing still is still found in the step it arrives. Pairs that drift apart are dropped by Bullet's own
// clean-up as before.
class Broadphase final : public btDbvtBroadphase {
public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override {
        btBroadphaseProxy* proxy =
            btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
        if (MovesWithBody(proxy)) m_bodyProxies.push_back(static_cast<btDbvtProxy*>(proxy));
        return proxy;
    }
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override {
        std::erase(m_bodyProxies, static_cast<btDbvtProxy*>(proxy));
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    }
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
        // Re-filed in the tree all the same; only the look for new pairs waits for the bodies' turn.
        const bool deferred = m_deferedcollide;
        if (!MovesWithBody(proxy)) m_deferedcollide = true;
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        m_deferedcollide = deferred;
    }
    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        struct Look final : btDbvt::ICollide {
            btOverlappingPairCache* pairs;
            btDbvtProxy* self;
            void Process(const btDbvtNode* leaf) override {
                auto* other = static_cast<btDbvtProxy*>(leaf->data);
                if (other != self) pairs->addOverlappingPair(self, other);  // the filter has its say here
            }
        } look;
        look.pairs = m_paircache;
        for (btDbvtProxy* proxy : m_bodyProxies) {
            look.self = proxy;
            m_sets[0].collideTV(m_sets[0].m_root, proxy->leaf->volume, look);
            m_sets[1].collideTV(m_sets[1].m_root, proxy->leaf->volume, look);
        }
        btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    }

private:
    static bool MovesWithBody(const btBroadphaseProxy* proxy) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
        return tag && tag->bodySerial != 0;
    }
    std::vector<btDbvtProxy*> m_bodyProxies;
};

struct PhysicsWorldImpl {
    PhysicsWorldImpl() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Only objects that moved need their bounds refreshed; the rest of a level stands still.
        world.setForceUpdateAllAabbs(false);
        // Bounds of moving objects stretch half their size ahead, so a steady mover is re-filed in the
        // broadphase every few steps rather than every step.
        broadphase.setVelocityPrediction(0.5f);
    }
    ~PhysicsWorldImpl() {
        // Bullet's world walks its objects when it goes; take them out while they still exist.
        for (auto& entry : bodies)
            if (entry->inWorld) world.removeRigidBody(entry->body.get());
        for (auto& entry : colliders)
            if (entry->object) world.removeCollisionObject(entry->object.get());
    }

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void ApplyChanges();
    void Rebuild(ColliderEntry& entry);
    void Rebuild(BodyEntry& entry);
    void SyncBeforeStep();
    void WriteBack();
    void GatherContacts();
    ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) const;
    ContactSide SideOf(const ColliderEntry& entry) const;

    PairFilter filter;  // before the world: it must outlive it
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Vector3 gravity{0.0f};

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in the order they joined
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<ObjectId, ColliderEntry*> colliderOf;
    std::unordered_map<ObjectId, BodyEntry*> bodyOf;
    uint64_t nextSerial = 1;                         // 0 means "no body" in tags
    std::vector<Ref<GameObject>> joinedBodyObjects;  // objects whose Rigidbody joined since the last step
    bool anyRemoved = false;
    uint64_t layerVersion = 0;  // Physics's table of layers as of the last step
    ContactTracker contacts;
};

// ---- joining and leaving -----------------------------------------------------------------------------------
// Hooks only record the change: they may run in the middle of a dispatch, and Bullet is touched at the next step.

void PhysicsWorldImpl::Register(Collider& collider) {
    if (colliderOf.contains(collider.id())) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->serial = nextSerial++;
    colliderOf[collider.id()] = entry.get();
    colliders.push_back(std::move(entry));
}

void PhysicsWorldImpl::Unregister(Collider& collider) {
    auto found = colliderOf.find(collider.id());
    if (found == colliderOf.end()) return;
    found->second->removed = true;
    colliderOf.erase(found);
    anyRemoved = true;
}

void PhysicsWorldImpl::Register(Rigidbody& body) {
    if (bodyOf.contains(body.id())) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = body;
    entry->serial = nextSerial++;
    entry->tag = {nullptr, entry.get(), entry->serial};
    bodyOf[body.id()] = entry.get();
    bodies.push_back(std::move(entry));
    joinedBodyObjects.emplace_back(body.gameObject());
}

void PhysicsWorldImpl::Unregister(Rigidbody& body) {
    auto found = bodyOf.find(body.id());
    if (found == bodyOf.end()) return;
    found->second->removed = true;
    bodyOf.erase(found);
    anyRemoved = true;
}

// ---- before the step ---------------------------------------------------------------------------------------

// Whether the chain of parents above `transform` is still `ancestors`: a re-parent anywhere up the chain may put
// the collider under another body (or under none).
static bool SameAncestors(const Transform& transform, const std::vector<ObjectId>& ancestors) {
    size_t depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent(), ++depth)
        if (depth == ancestors.size() || ancestors[depth] != t->id()) return false;
    return depth == ancestors.size();
}

static void RecordAncestors(const Transform& transform, std::vector<ObjectId>& ancestors) {
    ancestors.clear();
    for (const Transform* t = transform.parent(); t; t = t->parent()) ancestors.push_back(t->id());
}

static bool JoinsCompound(const ColliderEntry& entry) {
    // Triggers stay separate objects so that they never push; mesh colliders are static geometry that only
    // follows its transform.
    return entry.body && !entry.key.isTrigger && entry.key.shape != ColliderShape::Mesh;
}

void PhysicsWorldImpl::ApplyChanges() {
    // A new table of layers re-files every object with its new mask; it changes at set-up, not during play.
    const bool layersChanged = Physics::layerVersion() != layerVersion;
    layerVersion = Physics::layerVersion();

    // Bodies first: one that left changes which body the colliders below move with.
    for (auto& entry : bodies) {
        if (entry->removed) continue;
        Rigidbody* rigidbody = entry->rigidbody.get();
        if (!rigidbody) {  // gone without leaving: treat as removed
            entry->removed = true;
            bodyOf.erase(entry->rigidbody.id());
            continue;
        }
        const float mass = SafeMass(rigidbody->mass);
        if (rigidbody->isKinematic != entry->kinematic || rigidbody->useGravity != entry->gravity ||
            mass != entry->mass || rigidbody->gameObject().layer != entry->layer || layersChanged)
            entry->dirty = true;
    }

    std::unordered_set<uint64_t> gone;
    if (anyRemoved) {
        for (auto& entry : colliders) {
            if (!entry->removed) continue;
            gone.insert(entry->serial);
            if (entry->inCompound && entry->body) entry->body->dirty = true;
        }
    }

    // A body that joined may take over the colliders below it; one that left gives its colliders back to the
    // next body up, or to the static world. Those colliders look their body up again.
    for (const Ref<GameObject>& ref : joinedBodyObjects) {
        if (GameObject* object = ref.get())
            for (Collider* collider : object->GetComponentsInChildren<Collider>())
                if (auto found = colliderOf.find(collider->id()); found != colliderOf.end())
                    found->second->attachmentKnown = false;
    }
    joinedBodyObjects.clear();

    // Measure every collider; find those whose shape or body changed.
    for (auto& entry : colliders) {
        if (entry->removed) continue;
        Collider* collider = entry->collider.get();
        if (!collider) {
            entry->removed = true;
            colliderOf.erase(entry->collider.id());
            gone.insert(entry->serial);
            if (entry->inCompound && entry->body) entry->body->dirty = true;
            continue;
        }
        const Transform& transform = collider->transform();
        BodyEntry* body = entry->body;
        const bool unmoved = entry->measured && entry->attachmentKnown && !(body && body->removed) &&
                             transform.worldChanges() == entry->measuredChanges &&
                             collider->center == entry->measuredCenter;
        ShapeKey key = entry->key;
        if (unmoved) {
            SetSettings(key, *collider);
        } else {
            if (!entry->attachmentKnown || !SameAncestors(transform, entry->ancestors) || (body && body->removed)) {
                RecordAncestors(transform, entry->ancestors);
                entry->attachmentKnown = true;
                Rigidbody* rigidbody = FindAttachedRigidbody(collider->gameObject());
                auto found = rigidbody ? bodyOf.find(rigidbody->id()) : bodyOf.end();
                body = found == bodyOf.end() ? nullptr : found->second;
            }
            entry->pose = PoseOf(transform, collider->center);
            key = KeyOf(*collider, transform);
            // Noted after the reads, which leave the world values fresh: any change from now on shows.
            entry->measuredChanges = transform.worldChanges();
            entry->measuredCenter = collider->center;
            entry->measured = true;
        }
        const bool sameLayer = entry->layer == collider->gameObject().layer && !layersChanged;
        if (entry->built && key == entry->key && body == entry->body && sameLayer) continue;
        if (entry->inCompound && entry->body) entry->body->dirty = true;
        entry->built = false;
        entry->key = key;
        entry->body = body;
        if (JoinsCompound(*entry)) body->dirty = true;
    }

    // Bodies about to change leave Bullet first: their compounds point into collider shapes rebuilt below.
    for (auto& entry : bodies) {
        if ((entry->dirty || entry->removed) && entry->inWorld) {
            world.removeRigidBody(entry->body.get());
            entry->inWorld = false;
        }
    }
    for (auto& entry : colliders)
        if (entry->removed && entry->object) world.removeCollisionObject(entry->object.get());
    std::erase_if(colliders, [](const auto& entry) { return entry->removed; });
    std::erase_if(bodies, [](const auto& entry) { return entry->removed; });

    for (auto& entry : colliders)
        if (!entry->built) Rebuild(*entry);

    bool anyDirty = false;
    for (auto& entry : bodies) {
        if (!entry->dirty) continue;
        entry->children.clear();
        anyDirty = true;
    }
    if (anyDirty) {
        for (auto& entry : colliders)
            if (entry->inCompound && entry->body->dirty) entry->body->children.push_back(entry.get());
        for (auto& entry : bodies)
            if (entry->dirty) Rebuild(*entry);
    }

    contacts.Forget(gone);
    anyRemoved = false;
}

void PhysicsWorldImpl::Rebuild(ColliderEntry& entry) {
    if (entry.object) {
        world.removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    entry.inCompound = false;
    entry.childIndex = -1;
    entry.built = true;
    entry.layer = entry.collider->gameObject().layer;
    entry.shape = BuildShape(*entry.collider, entry.key);
    entry.tag = {&entry, nullptr, entry.body ? entry.body->serial : 0};
    if (!entry.shape.shape) {
        if (entry.key.shape == ColliderShape::Mesh)
            Log::Warning("Physics: MeshCollider on '{0}' has no triangles; it collides with nothing",
                         entry.collider->gameObject().name);
        return;
    }
    if (JoinsCompound(entry)) {
        entry.inCompound = true;  // the body's rebuild adds it
        return;
    }
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.shape.get());
    entry.object->setWorldTransform(entry.pose);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (entry.key.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    entry.object->setCollisionFlags(flags);
    entry.object->setUserPointer(&entry.tag);
    entry.placed = false;  // awake on its first step, so that it meets whatever it was built into
    world.addCollisionObject(entry.object.get(), LayerGroup(entry.layer), LayerMask(entry.layer));
}

void PhysicsWorldImpl::Rebuild(BodyEntry& entry) {
    Rigidbody& rigidbody = *entry.rigidbody;
    entry.dirty = false;
    entry.kinematic = rigidbody.isKinematic;
    entry.gravity = rigidbody.useGravity;
    entry.mass = SafeMass(rigidbody.mass);
    entry.layer = rigidbody.gameObject().layer;
    if (!rigidbody.isKinematic && !(rigidbody.mass >= kMinimumMass))
        Log::Warning("Physics: Rigidbody on '{0}' has mass {1}; it moves as if it had {2}", rigidbody.gameObject().name,
                     rigidbody.mass, kMinimumMass);
    const btTransform pose = PoseOf(rigidbody.transform(), Vector3(0.0f));
    entry.writtenPosition = rigidbody.transform().position();
    entry.writtenRotation = rigidbody.transform().rotation();

    std::unique_ptr<btCollisionShape> shape;
    btVector3 inertia(0, 0, 0);
    if (!entry.children.empty()) {
        auto compound = std::make_unique<btCompoundShape>(entry.children.size() > 4, int(entry.children.size()));
        const btTransform toBody = pose.inverse();
        for (size_t i = 0; i < entry.children.size(); ++i) {
            ColliderEntry& child = *entry.children[i];
            child.childIndex = int(i);
            child.childOffset = toBody * child.pose;
            compound->addChildShape(child.childOffset, child.shape.shape.get());
        }
        if (!entry.kinematic) compound->calculateLocalInertia(entry.mass, inertia);
        shape = std::move(compound);
    } else if (entry.kinematic) {
        // Nothing solid to push with: its triggers follow the transform by themselves.
        entry.body.reset();
        entry.shape.reset();
        return;
    } else {
        // A dynamic body with triggers only still falls and flies; it just touches nothing itself.
        shape = std::make_unique<btEmptyShape>();
    }

    btRigidBody::btRigidBodyConstructionInfo info(entry.kinematic ? 0.0f : entry.mass, nullptr, shape.get(), inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->setUserPointer(&entry.tag);
    if (entry.kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);  // a sleeping kinematic body would stop reporting
    } else {
        body->setLinearVelocity(ToBullet(rigidbody.m_velocity));
        body->setAngularVelocity(ToBullet(rigidbody.m_angularVelocity));
        if (!entry.gravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    // Bullet reads the shape as long as the body lives: replace the body before the shape it used.
    entry.body = std::move(body);
    entry.shape = std::move(shape);
    world.addRigidBody(entry.body.get(), LayerGroup(entry.layer), entry.children.empty() ? 0 : LayerMask(entry.layer));
    if (!entry.kinematic && !entry.gravity) entry.body->setGravity(btVector3(0, 0, 0));
    entry.inWorld = true;
}

void PhysicsWorldImpl::SyncBeforeStep() {
    if (Physics::gravity != gravity) {
        gravity = Physics::gravity;
        world.setGravity(ToBullet(gravity));
    }
    for (auto& entry : bodies) {
        Rigidbody& rigidbody = *entry->rigidbody;
        btRigidBody* body = entry->body.get();
        const Transform& transform = rigidbody.transform();
        if (body && entry->kinematic) {
            // Bullet derives the kinematic body's velocity from this move, which is how it pushes.
            body->setWorldTransform(PoseOf(transform, Vector3(0.0f)));
        } else if (body) {
            const Vector3 position = transform.position();
            const Quaternion rotation = transform.rotation();
            if (position != entry->writtenPosition || rotation != entry->writtenRotation) {
                const btTransform pose = PoseOf(transform, Vector3(0.0f));
                body->setWorldTransform(pose);
                body->setInterpolationWorldTransform(pose);
                entry->writtenPosition = position;
                entry->writtenRotation = rotation;
                body->activate(true);
            }
            btVector3 velocity = body->getLinearVelocity();
            if (rigidbody.m_velocitySet) velocity = ToBullet(rigidbody.m_velocity);
            velocity += ToBullet(rigidbody.m_impulse / entry->mass + rigidbody.m_velocityChange);
            const Vector3 force = rigidbody.m_force + rigidbody.m_acceleration * entry->mass;
            const bool pushed = rigidbody.m_velocitySet || rigidbody.m_impulse != Vector3(0.0f) ||
                                rigidbody.m_velocityChange != Vector3(0.0f) || force != Vector3(0.0f);
            if (pushed) {
                body->setLinearVelocity(velocity);
                body->applyCentralForce(ToBullet(force));
                body->activate(true);
            }
            if (rigidbody.m_angularVelocitySet) {
                body->setAngularVelocity(ToBullet(rigidbody.m_angularVelocity));
                body->activate(true);
            }
        }
        // What was asked of this step is used up, whether or not the body could take it.
        rigidbody.m_velocitySet = false;
        rigidbody.m_angularVelocitySet = false;
        rigidbody.m_impulse = rigidbody.m_velocityChange = rigidbody.m_force = rigidbody.m_acceleration = Vector3(0.0f);

        // Colliders below the body follow their own transforms within it.
        if (body && !entry->children.empty()) {
            auto* compound = static_cast<btCompoundShape*>(entry->shape.get());
            const btTransform toBody = body->getWorldTransform().inverse();
            bool moved = false;
            for (ColliderEntry* child : entry->children) {
                const btTransform offset = toBody * child->pose;
                if (SamePose(offset, child->childOffset)) continue;
                child->childOffset = offset;
                compound->updateChildTransform(child->childIndex, offset, false);
                moved = true;
            }
            if (moved) {
                compound->recalculateLocalAabb();
                body->activate(true);  // a sleeping body would keep its old bounds
            }
        }
    }
    // A collider that moved is awake for this step: Bullet refreshes its bounds and meets it even with sleeping
    // bodies. One that stands still sleeps, which keeps it out of the broadphase's per-step work.
    for (auto& entry : colliders) {
        btCollisionObject* object = entry->object.get();
        if (!object) continue;
        if (!entry->placed || !(object->getWorldTransform() == entry->pose)) {
            object->setWorldTransform(entry->pose);
            object->forceActivationState(ACTIVE_TAG);
            entry->placed = true;
        } else if (object->getActivationState() != ISLAND_SLEEPING) {
            object->forceActivationState(ISLAND_SLEEPING);
        }
    }
}

// ---- after the step ----------------------------------------------------------------------------------------

void PhysicsWorldImpl::WriteBack() {
    for (auto& entry : bodies) {
        btRigidBody* body = entry->body.get();
        if (!body) continue;
        Rigidbody& rigidbody = *entry->rigidbody;
        rigidbody.m_velocity = FromBullet(body->getLinearVelocity());
        rigidbody.m_angularVelocity = FromBullet(body->getAngularVelocity());
        if (entry->kinematic || !body->isActive()) continue;  // a sleeping body has not moved
        Transform& transform = rigidbody.transform();
        const btTransform& pose = body->getWorldTransform();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        transform.SetRotation(FromBullet(pose.getRotation()));
        entry->writtenPosition = transform.position();
        entry->writtenRotation = transform.rotation();
    }
}

ColliderEntry* PhysicsWorldImpl::Resolve(const btCollisionObject* object, int childIndex) const {
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    const std::vector<ColliderEntry*>& children = tag->body->children;
    if (children.empty()) return nullptr;
    // Bullet names the compound's child that touched; a point from elsewhere falls back to the first.
    return childIndex >= 0 && size_t(childIndex) < children.size() ? children[size_t(childIndex)] : children.front();
}

ContactSide PhysicsWorldImpl::SideOf(const ColliderEntry& entry) const {
    ContactSide side;
    side.collider = entry.collider;
    if (entry.body) {
        side.body = entry.body->rigidbody;
        if (Rigidbody* body = entry.body->rigidbody.get()) side.bodyObject = body->gameObject();
    }
    return side;
}

void PhysicsWorldImpl::GatherContacts() {
    // Bullet keeps the step's contacts in the dispatcher's manifolds. A pair starts touching at a point at
    // distance <= 0 and keeps touching while a point stays within kKeepTouching: a body resting exactly on a
    // surface sits at +-1e-6 and would otherwise enter and exit on alternate steps.
    std::map<PairKey, TouchingPair> touching;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > kKeepTouching) continue;
            ColliderEntry* a = Resolve(manifold->getBody0(), point.m_index0);
            ColliderEntry* b = Resolve(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b || !PairQualifies(a->tag.bodySerial, b->tag.bodySerial)) continue;
            // Bullet's normal points from body 1 to body 0; the pair's first side is the older collider.
            btVector3 normal = point.m_normalWorldOnB;
            if (a->serial > b->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            const PairKey key(a->serial, b->serial);
            if (point.getDistance() > 0 && !contacts.WasTouching(key)) continue;
            auto [found, added] = touching.try_emplace(key);
            TouchingPair& pair = found->second;
            if (added) {
                pair.first = SideOf(*a);
                pair.second = SideOf(*b);
                pair.trigger = a->key.isTrigger || b->key.isTrigger;
            }
            if (!pair.trigger) {
                pair.contacts.push_back({FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5),
                                         FromBullet(normal.normalized()), float(point.getDistance())});
            }
        }
    }
    contacts.EndStep(std::move(touching));
}

}  // namespace engine::detail

namespace engine {

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<detail::PhysicsWorldImpl>()) {
    HERO_ASSERT(!s_current, "only one PhysicsWorld may exist at a time");
    s_current = this;
    Physics::Reset();
    m_impl->gravity = Physics::gravity;
    m_impl->world.setGravity(detail::ToBullet(Physics::gravity));
    // Colliders and bodies enabled before the world existed join it now, in the order their objects were made.
    if (!Scene::HasCurrent()) return;
    for (const auto& object : Scene::Current().objects()) {
        if (!object->activeInHierarchy()) continue;
        for (Rigidbody* body : object->GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) Register(*body);
        for (Collider* collider : object->GetComponents<Collider>())
            if (collider->isActiveAndEnabled()) Register(*collider);
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (s_current == this) s_current = nullptr;
}

void PhysicsWorld::Simulate(float step) {
    detail::PhysicsWorldImpl& impl = *m_impl;
    impl.ApplyChanges();    // colliders and bodies that joined, left or changed shape
    impl.SyncBeforeStep();  // every collider and kinematic body from its transform; forces
    if (step > 0.0f) impl.world.stepSimulation(step, 0);
    impl.WriteBack();       // dynamic bodies' poses and velocities to their objects
    impl.GatherContacts();  // who touches whom now, against the last step
}

void PhysicsWorld::DispatchContacts() { m_impl->contacts.Dispatch(); }

size_t PhysicsWorld::colliderCount() const {
    return size_t(std::count_if(m_impl->colliders.begin(), m_impl->colliders.end(),
                                [](const auto& entry) { return entry->object || entry->inCompound; }));
}

size_t PhysicsWorld::bodyCount() const { return m_impl->bodies.size(); }

size_t PhysicsWorld::touchingPairCount() const { return m_impl->contacts.touchingCount(); }

void PhysicsWorld::Register(Collider& collider) { m_impl->Register(collider); }
void PhysicsWorld::Unregister(Collider& collider) { m_impl->Unregister(collider); }
void PhysicsWorld::Register(Rigidbody& body) { m_impl->Register(body); }
void PhysicsWorld::Unregister(Rigidbody& body) { m_impl->Unregister(body); }

}  // namespace engine
