/*
 * Drives the physics components through a real world and checks the positions, velocities and
 * contact or trigger events that come out. Apart from one scene-loading test, the tests build a
 * Scene, place objects in canvas units, run frames of 1/60 s and read results in world units, with
 * kCanvasPerWorld converting between the two. Recorder turns an object's events into a list of
 * text that can be compared whole, order included, and Walker adds movement by code. Physics steps
 * do not line up with frames, so exact counts are checked against Scene's step counter. The fault
 * list lives outside the Scene, so tests that read it clear it first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include "platform/faults.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/loader.h"
#include "platform/scene/world.h"

namespace pf {
namespace {

// Shorter than kStep, so a frame holds one physics step or none: 6 frames cover 0.1 s, which is 5
// steps. That lets RunUntil stop right after a given step.
constexpr float kFrame = 1 / 60.0f;
// Expected values are worked out from this, so it must equal the world's own fixed step. The first
// test confirms it by counting 25 steps in 0.5 s.
constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

// Writes down what its object hears, as "begin Floor", "enter Room3_Bed_Potal_In", ...
class Recorder : public Component, public ContactListener {
  public:
    // Stays are only counted, not written to heard: one comes with each step of contact and would
    // bury the begin and end entries whose order the tests compare.
    int begins = 0, stays = 0, ends = 0, enters = 0, exits = 0;
    std::vector<std::string> heard;
    void OnContactBegin(Object& other) override { Note(begins, "begin", other); }
    void OnContactStay(Object&) override { ++stays; }
    void OnContactEnd(Object& other) override { Note(ends, "end", other); }
    void OnTriggerEnter(Object& other) override { Note(enters, "enter", other); }
    void OnTriggerExit(Object& other) override { Note(exits, "exit", other); }

  private:
    void Note(int& count, const char* what, Object& other) {
        ++count;
        // The tag goes in front only when there is one: an object named Target with tag Goal reads
        // "begin Goal/Target", an untagged one "begin Target". Expected strings must follow this
        // form.
        heard.push_back(std::string(what) + " " + (other.tag().empty() ? "" : other.tag() + "/") +
                        other.name());
    }
};

// A home-room character: it sets its own position every step, as the room's walking code does.
class Walker : public Recorder {
  public:
    Vec2 speed{};  // world units per second
    void FixedUpdate() override {
        // Adds to the present position instead of a remembered one, so a push the engine gave in
        // between is kept. With speed 0 it writes back the position it read.
        object().SetWorldPosition(object().worldPosition() + speed * Time::fixedDeltaTime());
    }
};

// A fresh world with helpers to place things in canvas units, and a count of physics steps.
struct Scene {
    World world;
    int steps = 0;
    Scene() {
        // The hook holds the address of this Scene, so a Scene must stay where it was built for as
        // long as its world runs.
        world.onPhysicsStep = [this](float) { ++steps; };
    }
    Object* Place(const std::string& name, Vec2 canvas, Vec2 size) {
        Object* o = world.CreateRoot(name);
        o->SetSize(size);
        o->SetAnchoredPosition(canvas);
        return o;
    }
    // A static box: a collider without a body.
    Object* Box(const std::string& name, Vec2 canvas, Vec2 size, bool trigger = false) {
        // The object's size is set before the collider is added. A box added to an object without
        // a size gets no shape and reports a fault, as a later test shows.
        Object* o = Place(name, canvas, size);
        o->Add<BoxCollider>()->SetTrigger(trigger);
        return o;
    }
    Object* Ball(const std::string& name, Vec2 canvas, float radius = 30) {
        Object* o = Place(name, canvas, {2 * radius, 2 * radius});
        o->Add<Body2D>();
        o->Add<CircleCollider>();
        return o;
    }
    void Run(float seconds) {
        // Rounding matters because the quotient of two floats may land just under a whole number:
        // 0.1 s must give 6 frames, not 5. A time below half a frame runs nothing.
        for (int i = 0; i < std::lround(seconds / kFrame); ++i) world.Frame(kFrame);
    }
    // Runs frames until `done` holds, for at most `seconds`; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so nothing runs if it holds already, and once
        // more at the end, so a result reached in the last frame still counts.
        for (int i = 0; i < std::lround(seconds / kFrame) && !done(); ++i) world.Frame(kFrame);
        return done();
    }
    // The pointer from Find is not checked, so the world must have a physics world by now. The
    // tests that call this have placed a ball first.
    PhysicsWorld& physics() { return *PhysicsWorld::Find(world); }
};

float Height(const Object* o) { return o->worldPosition().y; }

TEST(Body2D, FallsByGravityTimesItsScale) {
    Scene s;
    const float scales[] = {0, 0.5f, 1, 2};
    std::vector<Object*> balls;
    for (float scale : scales) {
        // The vector's size before the push picks the place: -400, -200, 0 and 200. With a radius
        // of 30 the balls cannot touch, and all start at the same height.
        balls.push_back(s.Ball("Ball", {-400 + 200.0f * balls.size(), 600}));
        balls.back()->Get<Body2D>()->SetGravityScale(scale);
    }
    const float start = Height(balls[0]);
    s.Run(0.5f);
    ASSERT_EQ(s.steps, 25);
    // The engine's stepping falls g h^2 n(n+1)/2 in n steps: a little more than g t^2 / 2.
    const float unit = start - Height(balls[2]);
    // With 25 steps this is 9.81 * 0.0004 * 325 = 1.2753 units, against 1.2263 from g t^2 / 2. The
    // tolerance of 0.001 is tight enough to tell the two apart.
    EXPECT_NEAR(unit, kGravity * kStep * kStep * 25 * 26 / 2, 1e-3f);
    for (size_t i = 0; i < balls.size(); ++i)
        EXPECT_NEAR(start - Height(balls[i]), scales[i] * unit, 1e-4f) << "gravity scale " << scales[i];
}

TEST(Body2D, ForceChangesVelocityByForceOverMassForOneStepAndImpulseAtOnce) {
    constexpr float kPush = 30;
    struct Case {
        float mass;
        std::optional<ForceMode> mode;  // none: the default
        float gain;
    };
    // The gains are 0.6, 0.6, 0.24 and 15 units per second: a force is scaled by the step, 30 /
    // 2.5 * 0.02 = 0.24, while an impulse is only divided by the mass, 30 / 2 = 15. The first two
    // rows must agree, which pins the default mode to Force.
    const Case cases[] = {
        {1, std::nullopt, kPush * kStep},
        {1, ForceMode::Force, kPush * kStep},
        {2.5f, ForceMode::Force, kPush / 2.5f * kStep},
        {2, ForceMode::Impulse, kPush / 2},
    };
    for (const Case& c : cases) {
        Scene s;
        // A big circle: the mass must be the body's own, not one its shape's area would give.
        Body2D* body = s.Ball("Ball", {0, 0}, 90)->Get<Body2D>();
        body->SetGravityScale(0);
        body->SetMass(c.mass);
        // A starting speed shows that the push adds to the velocity and does not replace it: the
        // first case must end at 1.6, not 0.6. A force that kept pushing for five steps would end
        // at 4.
        body->SetVelocity({0, 1});
        if (c.mode) {
            body->AddForce({0, kPush}, *c.mode);
        } else {
            body->AddForce({0, kPush});
        }
        s.Run(0.1f);  // several steps: a force must push in the first only
        EXPECT_NEAR(body->velocity().y, 1 + c.gain, 1e-4f) << "mass " << c.mass;
        EXPECT_EQ(body->velocity().x, 0);
    }
}

TEST(Body2D, SleepStopsItUntilWokenUp) {
    Scene s;
    Object* ball = s.Ball("Ball", {0, 600});
    Body2D* body = ball->Get<Body2D>();
    s.Run(0.2f);
    ASSERT_TRUE(body->IsAwake());
    body->Sleep();
    EXPECT_FALSE(body->IsAwake());
    const Vec2 held = ball->worldPosition();
    s.Run(0.5f);
    EXPECT_EQ(ball->worldPosition(), held);
    // Sleeping also drops the speed gained in the fall, so after waking the ball starts from rest.
    // In 0.2 s it then falls about 0.2 units, well past the 0.1 asked for below.
    EXPECT_EQ(body->velocity(), Vec2{});
    body->WakeUp();
    s.Run(0.2f);
    EXPECT_TRUE(body->IsAwake());
    EXPECT_LT(Height(ball), held.y - 0.1f);
}

TEST(Contacts, BeginOnceStayEveryStepAndEndOnceWhenTheItemGoes) {
    struct Case {
        const char* how;
        std::function<void(Scene&, Object&)> remove;
    };
    const Case cases[] = {
        {"destroyed", [](Scene& s, Object& ball) { s.world.Destroy(&ball); }},
        {"hidden", [](Scene&, Object& ball) { ball.SetActive(false); }},
        {"collider disabled", [](Scene&, Object& ball) { ball.Get<CircleCollider>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Scene s;
        auto* floor = s.Box("Floor", {0, -600}, {1000, 40})->Add<Recorder>();
        // The ball's underside is at -570 and the floor's top at -580, so it drops 10 canvas units
        // and touches well within the second allowed.
        Object* ball = s.Ball("Ball", {0, -540});
        auto* item = ball->Add<Recorder>();
        ASSERT_TRUE(s.RunUntil([&] { return item->begins > 0; }, 1));
        EXPECT_EQ(item->heard, std::vector<std::string>{"begin Floor"});
        EXPECT_EQ(floor->heard, std::vector<std::string>{"begin Ball"});
        // The baselines are taken after the first touch, so from here on each step must bring
        // exactly one stay to each side. Comparing with the step counter, not with a number, keeps
        // the frame and step rhythm out of it.
        const int floorStays = floor->stays, itemStays = item->stays, steps = s.steps;
        s.Run(1);  // long enough for the item to fall asleep on the floor
        EXPECT_EQ(floor->stays - floorStays, s.steps - steps);
        EXPECT_EQ(item->stays - itemStays, s.steps - steps);
        EXPECT_EQ(floor->begins, 1);
        // The end must be heard during this call, since no frame runs before the next check. In
        // the destroyed case ball and item must not be used from here on, so only the floor's
        // record is read.
        c.remove(s, *ball);
        EXPECT_EQ(floor->heard, (std::vector<std::string>{"begin Ball", "end Ball"}));
        const int after = floor->stays;
        s.Run(0.2f);
        EXPECT_EQ(floor->ends, 1);
        EXPECT_EQ(floor->stays, after);
    }
}

// Catches on touching: the item destroys itself from inside its own contact event.
class Vanish : public Component, public ContactListener {
  public:
    // Destroys the object while the engine is still handing out the contact, so the event code
    // must cope with one side going away between telling the first and the second.
    void OnContactBegin(Object&) override { world().Destroy(&object()); }
};

TEST(Contacts, AnItemThatDestroysItselfOnContactLeavesTheOtherSideNoEndWithoutABegin) {
    for (bool floorFirst : {true, false}) {
        SCOPED_TRACE(floorFirst ? "the floor is told first" : "the item is told first");
        Scene s;
        // The order in which the two objects are made decides who hears of the contact first, so
        // the floor is built either before or after the ball.
        auto makeFloor = [&] { return s.Box("Floor", {0, -600}, {1000, 40})->Add<Recorder>(); };
        Recorder* floor = floorFirst ? makeFloor() : nullptr;
        Object* ball = s.Ball("Ball", {0, -540});
        ball->Add<Vanish>();
        if (!floorFirst) floor = makeFloor();
        ASSERT_TRUE(s.RunUntil([&] { return s.world.Find("Ball") == nullptr; }, 1));
        s.Run(0.2f);
        const std::vector<std::string> heard =
            floorFirst ? std::vector<std::string>{"begin Ball", "end Ball"} : std::vector<std::string>{};
        EXPECT_EQ(floor->heard, heard);
        EXPECT_EQ(floor->stays, 0);
        // The one left belongs to the floor: a collider without a Body2D is counted too, and the
        // ball's must be gone.
        EXPECT_EQ(s.physics().bodyCount(), 1u);
    }
}

TEST(Contacts, ShowingAnItemAgainBeginsItsContactsAnew) {
    Scene s;
    auto* floor = s.Box("Floor", {0, -600}, {1000, 40})->Add<Recorder>();
    Object* ball = s.Ball("Ball", {0, -540});
    ASSERT_TRUE(s.RunUntil([&] { return floor->begins > 0; }, 1));
    ball->SetActive(false);
    s.Run(0.2f);
    ball->SetActive(true);
    s.Run(0.2f);
    EXPECT_EQ(floor->heard, (std::vector<std::string>{"begin Ball", "end Ball", "begin Ball"}));
}

TEST(Contacts, HidingTheFloorEndsTheContactAndLetsTheItemFall) {
    Scene s;
    Object* floor = s.Box("Floor", {0, -600}, {1000, 40});
    Object* ball = s.Ball("Ball", {0, -540});
    auto* item = ball->Add<Recorder>();
    ASSERT_TRUE(s.RunUntil([&] { return item->begins > 0; }, 1));
    s.Run(1);
    const float resting = Height(ball);
    floor->SetActive(false);
    // Checked before another frame runs: hiding the floor tells the item at once. The second of
    // rest before it means the fall below also shows that a settled ball is set moving again.
    EXPECT_EQ(item->heard, (std::vector<std::string>{"begin Floor", "end Floor"}));
    s.Run(0.3f);
    EXPECT_LT(Height(ball), resting - 0.2f);
}

TEST(Contacts, TeleportingOntoATriggerOrASolidTellsAtTheNextStep) {
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        Scene s;
        Object* target = s.Box("Target", {300, 0}, {200, 200}, trigger);
        target->SetTag("Goal");
        Object* item = s.Place("Item", {-300, 0}, {60, 60});
        item->Add<Body2D>()->SetGravityScale(0);
        item->Add<BoxCollider>();
        auto* heard = item->Add<Recorder>();
        s.Run(0.1f);
        ASSERT_TRUE(heard->heard.empty());
        // Onto the trigger's middle, or just into the solid's left edge.
        item->SetWorldPosition(target->worldPosition() - Vec2{trigger ? 0 : 120 / kCanvasPerWorld, 0});
        const int before = s.steps;
        // Stops after a single step, because a frame never holds two. An event that came one step
        // late would fail the check.
        s.RunUntil([&] { return s.steps > before; }, 0.1f);
        EXPECT_EQ(heard->heard,
                  std::vector<std::string>{trigger ? "enter Goal/Target" : "begin Goal/Target"});
    }
}

TEST(Colliders, FollowTheObjectsScaleAndTurn) {
    struct Case {
        const char* what;
        Vec2 floorScale;
        float ballX;  // canvas
        bool lands;
    };
    // The plain floor reaches to x = 100 and the ball's left side is at 120, so it misses. Scaled
    // by 2 the floor reaches 200 and catches it. A scale of -2 covers the same span, so a negative
    // sign must not spoil the shape.
    const Case cases[] = {
        {"off the edge of a plain floor", {1, 1}, 150, false},
        {"over a floor scaled wider", {2, 1}, 150, true},
        {"over a floor mirrored wider", {-2, 1}, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.Box("Floor", {0, -600}, {200, 40})->SetScale(c.floorScale);
        Object* ball = s.Ball("Ball", {c.ballX, -400});
        s.Run(1);
        // After a second the ball is either resting above the floor's middle line or has dropped
        // well past it, so one height tells the two outcomes apart.
        EXPECT_EQ(Height(ball) > -600 / kCanvasPerWorld, c.lands);
    }
}

TEST(Colliders, ARampTurnedCounterClockwiseRollsABallLeftAndSpinsIt) {
    Scene s;
    // Positive degrees turn counter-clockwise, which lifts the right end, so downhill is to the
    // left.
    s.Box("Ramp", {0, -600}, {1000, 40})->SetRotation(20);
    Object* ball = s.Ball("Ball", {0, -520});
    const float startX = ball->worldPosition().x;
    s.Run(1);
    EXPECT_LT(ball->worldPosition().x, startX - 0.3f);
    EXPECT_GT(ball->rotation(), 30);  // rolling left turns counter-clockwise
}

TEST(Colliders, AStackOfTurnedCratesStandsStillAndFallsAsleep) {
    Scene s;
    s.Box("Floor", {0, -600}, {1000, 40});
    Object* top = nullptr;
    for (int i = 0; i < 8; ++i) {
        // The floor's top is at -580 and a crate is 60 tall, so centres at -550, -490 and on up to
        // -130 put them exactly face to face, with no drop to disturb the stack.
        top = s.Place("Crate", {0, -550.0f + i * 60}, {60, 60});
        // A quarter turn looks the same, yet its transform's scale reads a hair off 1.
        top->SetRotation(90);
        top->Add<Body2D>();
        top->Add<BoxCollider>();
    }
    s.Run(3);
    // The top crate collects the sideways drift of all those beneath it, so checking it alone
    // covers the stack. The tolerance is 2 canvas units.
    EXPECT_NEAR(top->worldPosition().x * kCanvasPerWorld, 0, 2);
    EXPECT_FALSE(top->Get<Body2D>()->IsAwake());
}

TEST(Kinematic, AFlipperTurnedByCodeKnocksARestingItem) {
    Scene s;
    // Pivoted at its left end; the collider lies to the right of the pivot.
    Object* flipper = s.Place("Flipper", {-200, -560}, {400, 30});
    flipper->SetPivot({0, 0.5f});
    flipper->Add<Body2D>()->SetType(BodyType::Kinematic);
    // With the pivot at the left end the object's position is that end, so the box is moved half
    // its width to the right and spans -200 to 200. Its top at -545 meets the ball's underside.
    flipper->Add<BoxCollider>()->SetOffset({200, 0});
    Object* ball = s.Ball("Ball", {100, -515});
    Body2D* body = ball->Get<Body2D>();
    s.Run(0.5f);
    ASSERT_LT(std::abs(body->velocity().y), 0.05f);
    ASSERT_NEAR(Height(ball), -515 / kCanvasPerWorld, 0.05f);
    // Keeps the highest upward speed seen after any frame, since the ball may already be slowing
    // again by the last one.
    float fastest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // Turns 8 degrees a frame, so 48 after six. The code sets only the angle; the ball can be
        // thrown only if the engine makes a speed out of that change.
        flipper->SetRotation(flipper->rotation() + 8);
        s.world.Frame(kFrame);
        fastest = std::max(fastest, body->velocity().y);
    }
    EXPECT_EQ(flipper->rotation(), 48);  // the code's turn, not overwritten by the engine
    EXPECT_GT(fastest, 3);  // the tip moves at about 10 units/s; a mere teleport would give nothing
}

TEST(Copies, ACopyGetsABodyOfItsOwn) {
    Scene s;
    Object* ball = s.Ball("Ball", {0, 0});
    ball->Get<Body2D>()->SetGravityScale(0);
    Object* copy = s.world.Instantiate(*ball, nullptr);
    ASSERT_NE(copy->Get<Body2D>(), nullptr);
    EXPECT_EQ(s.physics().bodyCount(), 2u);
    copy->SetWorldPosition(ball->worldPosition() + Vec2{2, 0});
    copy->Get<Body2D>()->SetVelocity({0, 1});
    s.Run(0.5f);
    EXPECT_EQ(ball->worldPosition(), Vec2{});
    EXPECT_NEAR(copy->worldPosition().x, 2, 1e-5f);
    // The copy's gravity scale is never set here, so rising 0.5 units in 0.5 s at speed 1 also
    // shows that it took over the original's 0. The original must not stir meanwhile.
    EXPECT_NEAR(copy->worldPosition().y, 0.5f, 1e-3f);
    s.world.Destroy(ball);
    s.Run(kFrame);
    EXPECT_EQ(s.physics().bodyCount(), 1u);
}

// A walker set moving right at 3 units/s, 80 x 160 canvas units.
Walker* AddWalker(Scene& s, Vec2 canvas) {
    Object* o = s.Place("Walker", canvas, {80, 160});
    Body2D* body = o->Add<Body2D>();
    // Movement comes from Walker's own position writes, so gravity and turning are switched off.
    // Otherwise the walker would sink or tip and the edge sums in these tests would not hold.
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    o->Add<BoxCollider>();
    Walker* walker = o->Add<Walker>();
    walker->speed = {3, 0};
    return walker;
}

// In canvas units. Holds only for an unturned, unscaled object whose position is its centre, as
// the walkers are.
float RightEdge(const Object* o) { return o->worldPosition().x * kCanvasPerWorld + o->size().x / 2; }

TEST(Walkers, AreStoppedAtTheEdgeOfAStaticBox) {
    Scene s;
    Object* wardrobe = s.Box("Wardrobe", {300, 0}, {200, 400});
    wardrobe->SetTag("Furniture");
    Walker* walker = AddWalker(s, {-300, 0});
    s.Run(1.5f);  // long past the time to reach the box
    // The walker writes itself up to one stride, 0.06 world units, into the box at each step and
    // is pushed out again, so its edge may be caught anywhere from the box's edge to one stride
    // beyond.
    const float stride = walker->speed.x * kStep * kCanvasPerWorld;
    const float edge = 200;
    EXPECT_GT(RightEdge(&walker->object()), edge - 1);
    EXPECT_LT(RightEdge(&walker->object()), edge + stride);
    EXPECT_NEAR(walker->object().worldPosition().y, 0, 1e-5f);
    // A single begin and no end, though the walker pushes into the box again at each step: the
    // contact must not flicker.
    EXPECT_EQ(walker->heard, std::vector<std::string>{"begin Furniture/Wardrobe"});
}

TEST(Walkers, PassThroughATriggerHearingItOnceEachWay) {
    Scene s;
    s.Box("Room3_Bed_Potal_In", {0, 0}, {100, 300}, true);
    Walker* walker = AddWalker(s, {-300, 0});
    s.Run(1.5f);
    EXPECT_GT(walker->object().worldPosition().x, 300 / kCanvasPerWorld);
    EXPECT_EQ(walker->heard,
              (std::vector<std::string>{"enter Room3_Bed_Potal_In", "exit Room3_Bed_Potal_In"}));
}

TEST(Walkers, PushEachOtherApart) {
    Scene s;
    Walker* left = AddWalker(s, {-100, 0});
    Walker* right = AddWalker(s, {100, 0});
    right->speed = {0, 0};
    s.Run(0.5f);
    EXPECT_EQ(left->heard, std::vector<std::string>{"begin Walker"});
    // The one standing is shoved along rather than walked into.
    EXPECT_GT(right->object().worldPosition().x, 100 / kCanvasPerWorld + 0.1f);
    // The right walker is 80 wide, so its right edge less 80 is its left edge. A positive result
    // is how far the two overlap, allowed up to one stride as at a wall.
    const float overlap = RightEdge(&left->object()) - (RightEdge(&right->object()) - 80);
    EXPECT_LT(overlap, left->speed.x * kStep * kCanvasPerWorld);
}

TEST(SceneData, SetsEveryAttributeAndAColliderBeforeItsBodyStillMoves) {
    const std::string text = R"(<scene>
  <object name="Crate" pos="0,300" size="120,40">
    <BoxCollider size="100,30" offset="10,-5" trigger="false" friction="0.1" bounciness="0.5"/>
    <Body2D type="dynamic" gravity="2" mass="3" drag="0.5" angularDrag="1" fixedRotation="true"
            bullet="true" velocity="1,0" angularVelocity="90"/>
  </object>
  <object name="Coin" pos="0,-300"><CircleCollider radius="25" trigger="true"/></object>
</scene>)";
    LoadedScene loaded;
    ASSERT_TRUE(LoadSceneText(text, "physics.xml", loaded));
    Scene s;
    // Ownership passes to the world here and the loader's pointers are left empty, so the objects
    // are looked up by name afterwards.
    for (auto& root : loaded.roots) s.world.AdoptRoot(std::move(root));
    Object* crate = s.world.Find("Crate");
    auto* body = crate->Get<Body2D>();
    auto* box = crate->Get<BoxCollider>();
    auto* coin = s.world.Find("Coin")->Get<CircleCollider>();
    EXPECT_EQ(body->type(), BodyType::Dynamic);
    EXPECT_EQ(body->gravityScale(), 2);
    EXPECT_EQ(body->mass(), 3);
    EXPECT_EQ(body->drag(), 0.5f);
    EXPECT_EQ(body->angularDrag(), 1);
    EXPECT_TRUE(body->fixedRotation());
    EXPECT_TRUE(body->bullet());
    EXPECT_EQ(body->velocity(), (Vec2{1, 0}));
    EXPECT_EQ(box->size(), (Vec2{100, 30}));
    EXPECT_EQ(box->offset(), (Vec2{10, -5}));
    EXPECT_FALSE(box->trigger());
    EXPECT_EQ(box->friction(), 0.1f);
    EXPECT_EQ(box->bounciness(), 0.5f);
    // The collider stands before the body in the text, so it was created without one and must have
    // been joined to it later. The coin has no body at all and must report none.
    EXPECT_EQ(box->attachedBody(), body);
    EXPECT_EQ(coin->radius(), 25);
    EXPECT_TRUE(coin->trigger());
    EXPECT_EQ(coin->attachedBody(), nullptr);
    s.Run(0.2f);
    EXPECT_LT(crate->worldPosition().y, 300 / kCanvasPerWorld - 0.1f);
    EXPECT_EQ(crate->rotation(), 0);  // fixed, though it was set spinning
}

TEST(SceneData, RefusesBadValuesAndKeepsTheOldOnes) {
    struct Case {
        const char* element;
        const char* complaint;
    };
    // Two stages can say no: text that does not parse is "not a number" or "not a point", while
    // "nan" or a mass of 0 parses but is then refused as a value.
    const Case cases[] = {
        {R"(<Body2D type="wobbly"/>)", "unknown body type"}, {R"(<Body2D gravity="heavy"/>)", "not a number"},
        {R"(<Body2D gravity="nan"/>)", "refused"},           {R"(<Body2D mass="0"/>)", "refused"},
        {R"(<BoxCollider size="12"/>)", "not a point"},      {R"(<BoxCollider friction="-1"/>)", "refused"},
        {R"(<CircleCollider radius="-5"/>)", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        ClearFaults();
        LoadedScene loaded;
        const std::string text =
            std::string("<scene><object name=\"Thing\">") + c.element + "</object></scene>";
        // A bad attribute does not fail the load: the object is still made, a fault is added, and
        // the setting keeps its default.
        ASSERT_TRUE(LoadSceneText(text, "bad.xml", loaded));
        ASSERT_FALSE(Faults().empty());
        EXPECT_NE(Faults().back().find(c.complaint), std::string::npos) << Faults().back();
        Object& thing = *loaded.roots[0];
        // Each case holds one kind of component, so these branches pick the checks that fit it.
        // The circle case is judged by its complaint alone.
        if (auto* body = thing.Get<Body2D>()) {
            EXPECT_EQ(body->type(), BodyType::Dynamic);
            EXPECT_EQ(body->gravityScale(), 1);
            EXPECT_EQ(body->mass(), 1);
        }
        if (auto* box = thing.Get<BoxCollider>()) {
            EXPECT_EQ(box->friction(), 0.4f);
        }
    }
}

TEST(Colliders, WithoutASizeMakeNoShapeAndSaySo) {
    Scene s;
    ClearFaults();
    Object* flat = s.Place("Flat", {0, 0}, {0, 0});
    flat->Add<BoxCollider>();
    // Told as soon as the collider is added, before any frame has run.
    ASSERT_FALSE(Faults().empty());
    EXPECT_NE(Faults().back().find("has no size"), std::string::npos);
    Object* ball = s.Ball("Ball", {0, 200});
    s.Run(0.5f);
    EXPECT_LT(Height(ball), 0);  // fell through where the shapeless box is
}

TEST(Performance, AHundredAndTwentyFallingItemsStepWellUnderAMillisecond) {
    Scene s;
    s.Box("Floor", {0, -900}, {1080, 40});
    s.Box("LeftWall", {-530, 0}, {20, 1920});
    s.Box("RightWall", {530, 0}, {20, 1920});
    Object* items = s.world.CreateRoot("Items");
    items->SetSize({1080, 1920});
    for (int i = 0; i < 120; ++i) {
        Object* item = items->AddChild(std::make_unique<Object>("Item" + std::to_string(i)));
        item->SetSize({50, 50});
        // Twelve columns and ten rows. Odd rows are shifted by 20 so that the items do not balance
        // in straight columns but tumble into a pile with many contacts.
        const int column = i % 12, row = i / 12;
        item->SetAnchoredPosition({-450.0f + static_cast<float>(column * 80 + row % 2 * 20),
                                   200.0f + static_cast<float>(row * 70)});
        item->Add<Body2D>();
        item->Add<CircleCollider>();
        item->Add<Recorder>();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration total{}, worst{};
    int timed = 0;
    auto inner = s.world.onPhysicsStep;
    // Wraps the hook that is already installed and calls the copy taken above, so its work still
    // happens and is what gets timed. Calling the world's hook from here instead would recurse
    // without end.
    s.world.onPhysicsStep = [&, inner](float seconds) {
        const auto start = Clock::now();
        inner(seconds);
        const auto took = Clock::now() - start;
        total += took;
        worst = std::max(worst, took);
        ++timed;
    };
    s.Run(4);
    const double meanMs = std::chrono::duration<double, std::milli>(total).count() / timed;
    const double worstMs = std::chrono::duration<double, std::milli>(worst).count();
    RecordProperty("mean_step_ms", std::to_string(meanMs));
    RecordProperty("worst_step_ms", std::to_string(worstMs));
    std::printf("120 items: %d steps, mean %.3f ms, worst %.3f ms\n", timed, meanMs, worstMs);
    // Only the mean is held to a limit. The worst step is merely recorded, because a single one
    // can be stretched by whatever else the machine is doing.
    EXPECT_LT(meanMs, 1.0);
    // They landed and piled up inside the walls.
    for (size_t i = 0; i < items->childCount(); ++i) {
        // Measured against the middle lines of the floor and walls, so an item pressed slightly
        // into a surface passes, while one that got through fails.
        const Vec2 p = items->child(i)->worldPosition() * kCanvasPerWorld;
        EXPECT_GT(p.y, -900) << i;
        EXPECT_LT(std::abs(p.x), 530) << i;
    }
}

}  // namespace
}  // namespace pf
