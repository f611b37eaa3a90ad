// The scene layer's contract: hook order, delayed calls and routines, finding, copies, and load errors.
#include <gtest/gtest.h>

#include <functional>

#include "platform/faults.h"
#include "platform/scene/loader.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using pf::Object;
using pf::World;

// Shared by the controllers below, so that one list shows the order of calls across objects. SetUp
// empties it, and tests clear it again to leave out the lines of their own preparation.
std::vector<std::string> gLog;

// A controller that writes what happens to it into the log.
class Probe : public pf::Component {
  public:
    // Starts each log line, telling apart probes of several objects. A copied or loaded probe that
    // still logs "p" did not get its fields before the hook ran.
    std::string tag = "p";
    int count = 0;
    pf::Ref<Object> other;
    std::vector<std::string> words;
    std::vector<pf::Ref<Object>> cards;
    // Refers to a component where cards refers to objects, so the loader has to find the Label on
    // each object the path names.
    std::vector<pf::Ref<pf::Label>> titles;
    void Create() override { gLog.push_back(tag + ".create"); }
    void Enable() override { gLog.push_back(tag + ".enable"); }
    void Start() override { gLog.push_back(tag + ".start"); }
    void Disable() override { gLog.push_back(tag + ".disable"); }
    void Destroyed() override { gLog.push_back(tag + ".destroy"); }
    // Takes an argument, so that a handler text such as "Probe::Add 2" has to be parsed into a
    // number; the log then shows "add2".
    void Add(int n) {
        count += n;
        gLog.push_back(tag + ".add" + std::to_string(n));
    }
    void Tick() { gLog.push_back(tag + ".tick"); }
    // The first line is logged before any wait, so it appears as soon as the routine is started.
    // The two waits then test a span of game time and the step to the next frame.
    pf::Routine Steps() {
        gLog.push_back(tag + ".r0");
        co_await pf::Wait(0.5f);
        gLog.push_back(tag + ".r1");
        co_await pf::Wait(0);
        gLog.push_back(tag + ".r2");
    }
};

// A controller with frame hooks; what it does in Update is up to the test.
class Stepper : public pf::Component {
  public:
    std::string tag = "s";
    // Set by a test to change the tree in the middle of a frame. It may be left empty, and it runs
    // after the update line is logged, so what it causes appears later in the log.
    std::function<void()> onUpdate;
    void Start() override { gLog.push_back(tag + ".start"); }
    void Update() override {
        gLog.push_back(tag + ".update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { gLog.push_back(tag + ".late"); }
};

// Being a namespace-level constant, this registers the controller before a test runs, and the
// loader can then turn a Stepper tag in the scene text into a component.
const pf::Register<Stepper> regStepper("Stepper",
                                       [](pf::Binder<Stepper>& b) { b.Field("tag", &Stepper::tag); });

// These names are what scene text may use. A member left out, such as count, cannot be set from a
// file, and a handler name outside this list is reported as a fault.
const pf::Register<Probe> reg("Probe", [](pf::Binder<Probe>& b) {
    b.Field("tag", &Probe::tag);
    b.Field("other", &Probe::other);
    b.Field("words", &Probe::words);
    b.Field("cards", &Probe::cards);
    b.Field("titles", &Probe::titles);
    b.Handler("Add", &Probe::Add);
    b.Handler("Tick", &Probe::Tick);
});

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gLog.clear();
        // Faults gather in a list that outlives a test, and several tests expect an exact number
        // of them.
        pf::ClearFaults();
    }
    // Loads scene text into the world as the loader would a scene file.
    void Load(const std::string& xml) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on with an empty world.
        pf::LoadedScene scene;
        ASSERT_TRUE(pf::LoadSceneText(xml, "test.xml", scene));
        // Adopting a root runs the create and enable hooks of what is active in it. Starts wait
        // until every root is in, so a Start can count on the whole scene.
        for (auto& root : scene.roots) world.AdoptRoot(std::move(root));
        world.RunPendingStarts();
    }
    void Run(float seconds) {
        // Time moves in frames of a sixtieth: 0.25 seconds are 15 frames and 0.4 are 24. Rounding
        // keeps a product just under a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) world.Frame(1 / 60.0f);
    }
    World world;
};

TEST_F(SceneTest, CreateAndEnableRunBeforeAnyStartInFileOrder) {
    Load(R"x(<scene>
      <object name="a"><Probe tag="a"/><object name="b"><Probe tag="b"/></object></object>
      <object name="c" active="false"><Probe tag="c"/></object>
    </scene>)x");
    // The hidden object c is missing altogether, since even its create hook waits until it is
    // shown.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable", "a.start",
                                              "b.start"}));
    gLog.clear();
    // A hidden object is created and started when first shown; its fields are filled at load.
    Object* c = world.roots()[1];
    EXPECT_EQ(c->Get<Probe>()->tag, "c");
    c->SetActive(true);
    world.RunPendingStarts();
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.create", "c.enable", "c.start"}));
    gLog.clear();
    // Hiding a parent disables the children with it, parent first, and destroys nothing.
    world.roots()[0]->SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.disable", "b.disable"}));
}

TEST_F(SceneTest, DelayedCallsStackSurviveHidingCancelByNameAndDieWithTheirObject) {
    Load(R"x(<scene><object name="a"><Probe tag="a"/></object></scene>)x");
    Probe* p = world.roots()[0]->Get<Probe>();
    gLog.clear();
    p->Invoke("Tick", 0.2f);
    p->Invoke("Tick", 0.2f);
    // Given a function, Invoke needs no registered handler; the name serves for cancelling and
    // asking.
    p->Invoke("Other", 0.1f, [&] { gLog.emplace_back("other"); });
    // Hiding logs a disable line, cleared just below, so that what remains is the calls that still
    // arrive while the object is hidden.
    world.roots()[0]->SetActive(false);
    gLog.clear();
    Run(0.25f);
    // Two calls under one name both arrive, the second not replacing the first, and the one due at
    // 0.1 comes before them although it was asked for last.
    EXPECT_EQ(gLog, (std::vector<std::string>{"other", "a.tick", "a.tick"}));
    gLog.clear();
    p->Invoke("Tick", 0.1f);
    p->Invoke("Other", 0.1f, [&] { gLog.emplace_back("other"); });
    p->CancelInvoke("Tick");
    EXPECT_TRUE(p->IsInvoking("Other"));
    world.Destroy(world.roots()[0]);
    Run(0.2f);
    // The pending "Other" call died with its object. There is no disable line because the object
    // was already hidden.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.destroy"}));
    // An unknown handler name is a fault, never a crash.
    pf::ClearFaults();
    Load(R"x(<scene><object name="b"><Probe tag="b"/></object></scene>)x");
    world.Find("b")->Get<Probe>()->Invoke("Nope", 0.1f);
    EXPECT_EQ(pf::Faults().size(), 1u);
}

TEST_F(SceneTest, ARoutineWaitsGameTimeAFrameAtZeroAndStopsOnDisable) {
    Load(
        R"x(<scene><object name="a"><Probe tag="a"/></object><object name="b"><Probe tag="b"/></object></scene>)x");
    gLog.clear();
    Probe* a = world.Find("a")->Get<Probe>();
    Probe* b = world.Find("b")->Get<Probe>();
    // Starting a routine runs it up to its first wait at once, so both first lines are there
    // before a frame has passed.
    a->StartRoutine(a->Steps());
    b->StartRoutine(b->Steps());
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.r0", "b.r0"}));
    Run(0.4f);
    EXPECT_EQ(gLog.size(), 2u);
    // Hidden at 0.4 seconds, before its wait of 0.5 ends, b has to stop for good; the count at the
    // end shows that it did not go on.
    world.Find("b")->SetActive(false);
    // Stops at the very frame that logs a.r1, to see that the zero wait has not run on in that
    // frame. The limit of 20 ends the loop if the line never comes.
    for (int i = 0; i < 20 && gLog.back() != "a.r1"; ++i) world.Frame(1 / 60.0f);
    EXPECT_NEAR(pf::Time::time(), 0.5, 0.02);
    EXPECT_EQ(gLog.back(), "a.r1");  // a zero wait goes on only in the next frame
    world.Frame(1 / 60.0f);
    EXPECT_EQ(gLog.back(), "a.r2");
    EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "b.r1"), 0);
}

TEST_F(SceneTest, FindByNamePathAndTagAmongActiveObjectsOnly) {
    Load(R"x(<scene>
      <object name="Canvas"><object name="ButtonController(study)"><object name="furnBtn" tag="furniture"/></object>
      <object name="a/b"/><object name="hidden" active="false"/></object>
    </scene>)x");
    // The path starts at an object under Canvas, so its first step may match at any depth and need
    // not be a root.
    EXPECT_NE(world.Find("ButtonController(study)/furnBtn"), nullptr);
    EXPECT_EQ(world.Find("a/b")->name(), "a/b");  // a name holding "/" is matched first
    EXPECT_EQ(world.Find("hidden"), nullptr);
    EXPECT_NE(world.Find("Canvas")->FindChild("hidden"), nullptr);  // a child, hidden or not
    EXPECT_EQ(world.FindWithTag("furniture")->name(), "furnBtn");
    Object* f = world.Find("furnBtn");
    // No frame runs before the next search, so marking alone has to be enough to hide the object
    // from Find.
    world.Destroy(f);
    EXPECT_EQ(world.Find("furnBtn"), nullptr);  // marked objects are no longer found
}

TEST_F(SceneTest, ACopyIsNamedCloneKeepsBindingsInsideItAndStartsAfterTheHandler) {
    Load(R"x(<scene><object name="win"><Probe tag="w" other="win/inner" words="x|y"/>
      <object name="inner"/></object></scene>)x");
    Object* win = world.Find("win");
    gLog.clear();
    // Without a parent the copy becomes a root. Its hooks log "w" and not the default tag, so the
    // fields are copied before create runs, while Start waits as it does for a loaded object.
    Object* copy = world.Instantiate(*win, nullptr);
    EXPECT_EQ(copy->name(), "win(Clone)");
    EXPECT_EQ(gLog, (std::vector<std::string>{"w.create", "w.enable"}));
    world.RunPendingStarts();
    EXPECT_EQ(gLog.back(), "w.start");
    Probe* p = copy->Get<Probe>();
    EXPECT_EQ(p->other.get(), copy->FindChild("inner"));  // points at the copy's own child
    EXPECT_EQ(p->words, (std::vector<std::string>{"x", "y"}));
    // References are weak: the original's child gone, its reference reads null.
    Probe* original = win->Get<Probe>();
    world.Destroy(win->FindChild("inner"));
    // Checked without a frame in between: the reference reads null as soon as its target is marked
    // for destroying.
    EXPECT_FALSE(original->other);
}

TEST_F(SceneTest, FrameHooksFollowTheTreeAsAHookChangesIt) {
    Load(R"x(<scene>
      <object name="a"><Stepper tag="a"/><Probe tag="quiet"/></object>
      <object name="b"><Stepper tag="b"/></object>
      <object name="c" active="false"><Stepper tag="c"/></object>
      <object name="d"><Stepper tag="d"/></object>
    </scene>)x");
    auto* a = world.Find("a")->Get<Stepper>();
    auto* b = world.Find("b")->Get<Stepper>();
    Object* c = world.roots()[2];
    // Runs one plain frame first, so the lines checked below come only from what the hooks change.
    world.Frame(1 / 60.0f);
    gLog.clear();
    // Shown by a hook ahead in the tree: started at once and stepped in the same pass. Hidden by a hook: no
    // longer stepped. Added by a hook: started and stepped in the same pass too.
    bool once = true;
    // Both hooks share the flag. a only reads it and b, stepped later in the same frame, clears
    // it, so both act in one frame and do nothing in later ones.
    a->onUpdate = [&] {
        if (!once) return;
        c->SetActive(true);
        world.Find("d")->SetActive(false);
    };
    b->onUpdate = [&] {
        if (!once) return;
        once = false;
        // The tag is set after Add returns, yet the log has "e.start", so Start does not run
        // inside Add.
        world.CreateRoot("e")->Add<Stepper>()->tag = "e";
    };
    world.Frame(1 / 60.0f);
    // c starts straight after a's hook and before b is stepped, though its own update waits for
    // its place in the tree. d was hidden before its turn and has no line.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.update", "c.start", "b.update", "e.start", "c.update",
                                              "e.update", "a.late", "b.late", "c.late", "e.late"}));
    gLog.clear();
    world.Frame(1 / 60.0f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.update", "b.update", "c.update", "e.update", "a.late",
                                              "b.late", "c.late", "e.late"}));
    gLog.clear();
    // Switching off one component and destroying an object both have to end the stepping by the
    // next frame. Stepper logs no disable or destroy, so b and e simply vanish from the list.
    b->SetEnabled(false);
    world.Destroy(world.Find("e"));
    world.Frame(1 / 60.0f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.update", "c.update", "a.late", "c.late"}));
}

TEST_F(SceneTest, PlacesAndSizesFollowEveryChangeAbove) {
    Load(R"x(<scene><object name="Canvas" fill="true">
      <object name="box" size="400,200" pos="100,0">
        <object name="band" anchor="stretch" size="-20,-20"><object name="dot" size="10,10" pos="5,0"/></object>
      </object>
      <object name="other" size="600,600"/>
    </object></scene>)x");
    Object* box = world.Find("box");
    Object* band = world.Find("band");
    Object* dot = world.Find("dot");
    // A stretched size is added to the parent's: 400 - 20 = 380. The dot lies at box 100 + band 0
    // + its own 5 = 105.
    EXPECT_FLOAT_EQ(band->size().x, 380);
    EXPECT_FLOAT_EQ(dot->toCanvas().tx, 105);
    // Each of these was read above; a change two levels up must still reach them.
    box->SetSizeDelta({500, 200});
    box->SetAnchoredPosition({-100, 0});
    EXPECT_FLOAT_EQ(band->size().x, 480);
    EXPECT_FLOAT_EQ(dot->toCanvas().tx, -95);
    box->SetScale({2, 2});
    // The box's scale doubles the dot's offset inside it but not the box's own place: -100 + 2 * 5
    // = -90.
    EXPECT_FLOAT_EQ(dot->toCanvas().tx, -90);
    // Passing false keeps the band's own numbers, so its size is worked out again from the new
    // parent, 600 - 20 = 580.
    band->SetParent(world.Find("other"), false);
    EXPECT_FLOAT_EQ(band->size().x, 580);
    EXPECT_FLOAT_EQ(dot->toCanvas().tx, 5);
}

TEST_F(SceneTest, RectangleTransformAnchorsPivotsAndWorldUnits) {
    Load(R"x(<scene><object name="Canvas" fill="true">
      <object name="top" anchor="top" pivot="0.5,1" size="400,100" pos="0,-20"/>
      <object name="bar" inset="10,20,30,40"/>
    </object></scene>)x");
    Object* top = world.Find("top");
    // With the pivot on its top edge the object hangs from the canvas's top, 960 above the centre,
    // lowered by 20.
    EXPECT_FLOAT_EQ(top->localPosition().y, 960 - 20);
    Object* bar = world.Find("bar");
    // The first and third insets come off the width, 10 + 30, and the second and fourth off the
    // height, 20 + 40.
    EXPECT_FLOAT_EQ(bar->size().x, 1080 - 40);
    EXPECT_FLOAT_EQ(bar->size().y, 1920 - 60);
    top->SetWorldPosition({1, 2});
    // One world unit is 192 canvas units, so (1, 2) becomes (192, 384).
    EXPECT_FLOAT_EQ(top->localPosition().x, 192);
    EXPECT_FLOAT_EQ(top->localPosition().y, 384);
    // Reparenting keeps the world position.
    top->SetParent(bar, true);
    // The unequal insets put bar's centre off the canvas's, so the local position has to change
    // for the world position to stay. The tolerance covers rounding on the way there and back.
    EXPECT_NEAR(top->worldPosition().x, 1, 1e-4);
    EXPECT_NEAR(top->worldPosition().y, 2, 1e-4);
}

TEST_F(SceneTest, SizeIsTheLengthOnAFixedAxisAndTheShortfallOnAStretchedOne) {
    Load(R"x(<scene><object name="Canvas" fill="true">
      <object name="fixed" anchor="top" size="400,100"/>
      <object name="band" anchor="top-stretch" size="-20,190"/>
      <object name="column" anchor="left-stretch" size="120,-40"/>
      <object name="panel" anchor="stretch" size="-60,-80"/>
      <object name="late" size="-30,50" anchor="bottom-stretch"/>
    </object></scene>)x");
    struct Row {
        const char* name;
        float width, height;
    };
    // "late" writes its size before its anchor, so the size can only be read rightly once both
    // attributes are known.
    for (const Row& r : {Row{"fixed", 400, 100}, Row{"band", 1080 - 20, 190}, Row{"column", 120, 1920 - 40},
                         Row{"panel", 1080 - 60, 1920 - 80}, Row{"late", 1080 - 30, 50}}) {
        Object* o = world.Find(r.name);
        ASSERT_NE(o, nullptr) << r.name;
        EXPECT_FLOAT_EQ(o->size().x, r.width) << r.name;
        EXPECT_FLOAT_EQ(o->size().y, r.height) << r.name;
    }
}

TEST_F(SceneTest, RepeatsAndStylesWriteFamiliesOnce) {
    Load(R"x(<scene><object name="list">
      <repeat var="i" from="0" to="4"><object name="card{i}" pos="{i*200-400},0"><Probe tag="c{i}"/></object></repeat>
      <repeat var="w" values="甲|乙"><object name="w_{w}"><Label text="{w}·{0}"/></object></repeat>
    </object></scene>)x");
    Object* list = world.Find("list");
    // The range includes its end, so 0 to 4 gives five cards, and the two values make seven
    // children.
    ASSERT_EQ(list->childCount(), 7u);
    EXPECT_EQ(list->child(4)->name(), "card4");
    // The expression is worked out for each card: 4 * 200 - 400 = 400.
    EXPECT_FLOAT_EQ(list->child(4)->anchoredPosition().x, 400);
    EXPECT_EQ(list->child(6)->Get<pf::Label>()->text(), "乙·{0}");  // format braces stay as written
}

// A shop's cards: the rows of one kind numbered among themselves, a badge looked up by rarity, a part only
// some rows have, and a price with its thousands grouped.
TEST_F(SceneTest, ARepeatKeepsTheRowsItsTestsPassAndNumbersThoseAlone) {
    Load(R"x(<scene><object name="list">
      <repeat cols="kind level money" rows="hat S 0; coat A 30000; hat D 1500000; hat A 12">
        <repeat where="kind=hat"><object name="card{kind_index}_{level}">
          <repeat cols="rarity badge" rows="S gold; A pink; D grey" where="rarity={level}">
            <object name="badge"><Label text="{badge}"/></object>
          </repeat>
          <repeat where="money!=0"><object name="price"><Label text="{money:n0}·{0:n0}"/></object></repeat>
          <repeat where="money=0"><Probe tag="free"/></repeat>
        </object></repeat>
      </repeat>
    </object></scene>)x");
    Object* list = world.Find("list");
    ASSERT_EQ(list->childCount(), 3u);
    struct Card {
        const char* name;
        const char* badge;
        const char* price;  // null: the card has none
        bool free;
    };
    // The test for hats sits on an inner repeat, so kind_index counts the outer rows, the coat
    // included: the hats are rows 0, 2 and 3. A test on the table's own repeat numbers just the
    // rows that pass.
    const Card cards[] = {{"card0_S", "gold", nullptr, true},
                          {"card2_D", "grey", "1,500,000·{0:n0}", false},
                          {"card3_A", "pink", "12·{0:n0}", false}};
    for (size_t i = 0; i < std::size(cards); ++i) {
        Object* card = list->child(i);
        const Card& want = cards[i];
        EXPECT_EQ(card->name(), want.name);
        EXPECT_EQ(card->FindChild("badge")->Get<pf::Label>()->text(), want.badge) << want.name;
        Object* price = card->FindChild("price");
        // Compares whether a price exists with whether one is wanted, so both a missing and a
        // surplus price fail before the text is read.
        ASSERT_EQ(price != nullptr, want.price != nullptr) << want.name;
        if (price) {
            EXPECT_EQ(price->Get<pf::Label>()->text(), want.price);
        }
        // A component inside a repeat lands on the object around it, so the free hat's card itself
        // carries the probe.
        EXPECT_EQ(card->Get<Probe>() != nullptr, want.free) << want.name;
    }
}

TEST_F(SceneTest, ATableRowIsNumberedAfterItsTestAndAComponentNeedsAnObject) {
    Load(R"x(<scene><object name="list">
      <repeat cols="kind n" rows="hat 1; coat 2; hat 3" where="kind=coat"><object name="c{kind_index}_{n}"/></repeat>
      <repeat var="w" values="a|b|c" where="w!=b"><object name="w{w_index}{w}"/></repeat>
    </object></scene>)x");
    Object* list = world.Find("list");
    ASSERT_EQ(list->childCount(), 3u);
    EXPECT_EQ(list->child(0)->name(), "c0_2");
    // "b" fails its test and uses up no number, so "c" gets index 1 and follows the one coat and
    // "w0a" as the third child.
    EXPECT_EQ(list->child(2)->name(), "w1c");
    pf::ClearFaults();
    pf::LoadedScene scene;
    pf::LoadSceneText("<scene>\n<repeat where=\"\"><Probe/></repeat></scene>", "loose.xml", scene);
    ASSERT_EQ(pf::Faults().size(), 1u);
    EXPECT_NE(pf::Faults()[0].find("loose.xml:2: a component in a repeat needs an object around it"),
              std::string::npos)
        << pf::Faults()[0];
}

// A list field names a whole family by a "*" step, even one built later in the file by a repeat.
TEST_F(SceneTest, AStarInAListNamesEveryChildInOrder) {
    // The list's owner comes before the grid, so the star can be resolved only after the whole
    // file is built. The values are out of alphabetical order to show that the order of children
    // is kept.
    Load(R"x(<scene><object name="ctl"><Probe cards="lone|grid/*" titles="grid/*/card/title"/></object>
      <object name="lone"/>
      <object name="grid"><repeat var="n" values="c|a|b"><object name="{n}">
        <object name="card"><object name="title"><Label text="{n}"/></object></object></object></repeat></object>
    </scene>)x");
    auto* probe = world.Find("ctl")->Get<Probe>();
    std::vector<std::string> cards, titles;
    // A reference that failed to resolve becomes "-", so the comparison shows the gap instead of
    // reading through null.
    for (auto& c : probe->cards) cards.push_back(c ? c->name() : "-");
    for (auto& t : probe->titles) titles.push_back(t ? t->text() : "-");
    EXPECT_EQ(cards, (std::vector<std::string>{"lone", "c", "a", "b"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(probe->cards[1].get(), world.Find("grid")->child(0));
}

// Each broken line names its file and line, and the rest of the file still loads.
TEST_F(SceneTest, MisspeltNamesAreErrorsWithFileAndLine) {
    struct Case {
        std::string body;
        std::string message;
    };
    const Case cases[] = {
        {R"x(<object name="a"><Probe tga="x"/></object>)x", "unknown field \"tga\" of Probe"},
        {R"x(<object name="a"><Prob/></object>)x", "unknown component or controller \"Prob\""},
        {R"x(<object name="a"><Button onclick="Probe::Ad 1"/></object>)x", "unknown handler \"Probe::Ad\""},
        {R"x(<object name="a"><Button onclick="Probe::Add x"/></object>)x",
         "argument \"x\" does not fit Probe::Add"},
        {R"x(<object name="a"><Probe other="nowhere"/></object>)x", "no object \"nowhere\""},
        {R"x(<object name="a"><Image sprite="no/such/picture"/></object>)x",
         "no picture \"no/such/picture\""},
        {R"x(<object name="a" sizee="1,2"/>)x", "unknown attribute \"sizee\""},
        {R"x(<object name="a"><Probe cards="nowhere/*"/></object>)x", "no object \"nowhere\""},
        {R"x(<object name="a"><Probe cards="a/*"/></object>)x", "\"a/*\" has no children"},
        {R"x(<object name="a"><Probe titles="a/*/label"/><object name="x"/></object>)x",
         "no object \"a/x/label\""},
        {R"x(<object name="a"><Probe titles="a/*"/><object name="x"/></object>)x",
         "object \"a/x\" lacks the component asked for"},
    };
    for (const auto& c : cases) {
        pf::ClearFaults();
        pf::LoadedScene scene;
        pf::LoadSceneText("<scene>\n\n" + c.body + "\n<object name=\"ok\"/></scene>", "bad.xml", scene);
        ASSERT_EQ(pf::Faults().size(), 1u) << c.body;
        EXPECT_EQ(pf::Faults()[0], "bad.xml:3: " + c.message);
        // The object with the mistake is kept as well, so it and "ok" make two roots.
        EXPECT_EQ(scene.roots.size(), 2u);
    }
}

TEST_F(SceneTest, ButtonsRunDataActionsThenCodeAndNotWhenNotInteractable) {
    Load(R"x(<scene><object name="ctl"><Probe tag="k"/></object>
      <object name="btn"><Button onclick="Probe::Add 2"><hide target="ctl"/></Button></object></scene>)x");
    auto* b = world.Find("btn")->Get<pf::Button>();
    b->AddListener("Probe::Tick", [&] { gLog.emplace_back("code"); });
    // Labels keep the argument as written, data handlers come before code, and the hide action has
    // no label of its own.
    EXPECT_EQ(b->HandlerLabels(), (std::vector<std::string>{"Probe::Add 2", "Probe::Tick"}));
    gLog.clear();
    b->SetInteractable(false);
    b->PointerDown();
    b->PointerUp(true);
    EXPECT_TRUE(gLog.empty());
    b->SetInteractable(true);
    b->PointerDown();
    b->PointerUp(true);
    // The probe sits on another object, so the handler is looked up beyond the button. The code
    // listener still runs after the action has hidden that object.
    EXPECT_EQ(gLog, (std::vector<std::string>{"k.add2", "k.disable", "code"}));
}

}  // namespace
