/*
 * Pins down the order in which components get their callbacks as objects are created, switched on
 * and off, cloned, loaded, destroyed and unloaded. Probe components append "tag.Callback" to a
 * list owned by the fixture. Tests empty it with Take and compare the whole sequence, so a
 * missing, repeated or misplaced call fails. The later tests cover scene loading, object identity,
 * transforms and sibling order, mostly by reading the objects directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

// Borrowed pointer to the running fixture's list. While it is null, probes record nothing.
std::vector<std::string>* g_log = nullptr;

class Probe : public ComponentOf<Probe> {
public:
    // Usually set after AddComponent has returned. On an active object Awake and OnEnable have
    // already run by then and are recorded under "P", which is why many tests call Take once their
    // setup is done.
    std::string tag = "P";
    std::function<void(Probe*)> onAwake;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (g_log) g_log->push_back(tag + "." + what);
    }
};

class LifecycleTest : public zorez::testing::EngineTest {
protected:
    LifecycleTest() { g_log = &calls; }
    // Runs before calls is destroyed and before the base fixture is torn down, so a probe that is
    // destroyed later does not write to a dead list.
    ~LifecycleTest() override { g_log = nullptr; }
    std::vector<std::string> calls;
    // Hands over the calls recorded since the last Take and leaves the list empty, so each check
    // covers just the steps before it.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentWakesAndEnablesInsideTheCallThenStartsBeforeFirstUpdate) {
    auto* g = Make("A");
    g->AddComponent<Probe>();
    EXPECT_EQ(Take(), (V{"P.Awake", "P.OnEnable"}));
    engine().Step();
    // 1/60 s of scaled time holds no full fixed step yet.
    EXPECT_EQ(Take(), (V{"P.Start", "P.Update", "P.LateUpdate"}));
    engine().Step();
    // Two frames add up to 1/30 s, enough for one fixed step, which runs ahead of Update. Start is
    // not repeated.
    EXPECT_EQ(Take(), (V{"P.FixedUpdate", "P.Update", "P.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveTemplateInstantiatedActiveWakesInsideInstantiate) {
    auto tmpl = Engine::CreateTemplate("T");
    tmpl->AddComponent<Probe>()->tag = "root";
    // A separate template that is never attached to the first one, so its tag does not turn up in
    // the clone's calls below.
    auto child = Engine::CreateTemplate("C");
    child->AddComponent<Probe>()->tag = "child";
    // Templates live outside every scene and never get callbacks.
    EXPECT_TRUE(Take().empty());
    tmpl->transform();
    auto* clone = engine().Instantiate(*tmpl);
    // The calls carry "root" rather than the default "P", so the clone had its copied field values
    // before it woke.
    EXPECT_EQ(Take(), (V{"root.Awake", "root.OnEnable"}));
    ASSERT_NE(clone, tmpl.get());
    EXPECT_EQ(clone->name(), "T");
    EXPECT_TRUE(clone->activeInHierarchy());
}

TEST_F(LifecycleTest, SetActiveRunsSubtreeCallbacksInsideTheCall) {
    auto* parent = Make("Parent");
    auto* child = Make("Child", parent->transform());
    parent->AddComponent<Probe>()->tag = "p";
    child->AddComponent<Probe>()->tag = "c";
    Take();
    parent->SetActive(false);
    // The parent is called before the child, and both calls are made before SetActive returns.
    EXPECT_EQ(Take(), (V{"p.OnDisable", "c.OnDisable"}));
    // Switching off a parent leaves the child's own setting alone; it changes just the combined
    // state.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child is already inactive through its parent, so this gives no callback. It does keep
    // the child asleep when the parent comes back, until its own switch is turned on again.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"p.OnEnable"}));
    child->SetActive(true);
    EXPECT_EQ(Take(), (V{"c.OnEnable"}));
}

TEST_F(LifecycleTest, AwakeRunsOnceWhenFirstActiveEvenIfAddedWhileInactive) {
    auto* g = Make("G");
    g->SetActive(false);
    auto* p = g->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    g->SetActive(true);
    g->SetActive(false);
    g->SetActive(true);
    // Waking waits for the first activation and happens once, while OnEnable and OnDisable follow
    // each switch. Start is absent because no frame has run.
    EXPECT_EQ(Take(), (V{"P.Awake", "P.OnEnable", "P.OnDisable", "P.OnEnable"}));
    // Switching the component itself gives the same pair of callbacks as switching its object.
    p->SetEnabled(false);
    p->SetEnabled(true);
    EXPECT_EQ(Take(), (V{"P.OnDisable", "P.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredDisableRunsBeforeDestroyAndRefsReadMissing) {
    auto* g = Make("G");
    auto* p = g->AddComponent<Probe>();
    Ref<GameObject> objRef(g);
    Ref<Probe> compRef(p);
    // Gets Start out of the way, so the list below holds nothing but the object's last frame.
    engine().Step();
    Take();
    Destroy(g);
    EXPECT_TRUE(objRef);  // still there until the end of the frame
    engine().Step();
    // An object marked for destruction still lives through the whole frame. It is disabled and
    // destroyed after LateUpdate.
    EXPECT_EQ(Take(), (V{"P.FixedUpdate", "P.Update", "P.LateUpdate", "P.OnDisable", "P.OnDestroy"}));
    // The references must notice the destruction by themselves; the raw pointers g and p may not
    // be used from here on.
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(compRef.get(), nullptr);
}

// Children queued for destroy after their parent are gone by their turn:
// each object is destroyed once, with its parent, and nothing reads it after.
TEST_F(LifecycleTest, ChildrenQueuedAfterTheirParentAreDestroyedOnceWithIt) {
    auto* parent = Make("Parent");
    parent->AddComponent<Probe>()->tag = "parent";
    std::vector<GameObject*> children;
    for (const char* tag : {"a", "b", "c", "d"}) {
        auto* child = Make(tag, parent->transform());
        child->AddComponent<Probe>()->tag = tag;
        Make("grandchild", child->transform());
        children.push_back(child);
    }
    engine().Step();
    Take();
    Destroy(parent);
    for (auto* child : children) Destroy(child);
    engine().Step();
    V destroyed = Take();
    // Keeps the destroy callbacks alone. A child destroyed with its parent and then again from the
    // queue would appear twice.
    std::erase_if(destroyed, [](const std::string& c) { return !c.ends_with(".OnDestroy"); });
    EXPECT_EQ(destroyed, (V{"parent.OnDestroy", "a.OnDestroy", "b.OnDestroy", "c.OnDestroy", "d.OnDestroy"}));
}

// A component destroyed before its object gets its destroy callbacks once,
// whether the object follows in the same frame, a later one, or by unload.
TEST_F(LifecycleTest, ComponentDestroyedBeforeItsObjectIsDestroyedOnce) {
    enum class Then { SameFrame, LaterFrame, Unload };
    // Fixed steps depend on the time added up over earlier frames, and the rounds below share one
    // engine, so FixedUpdate is dropped to keep the lists the same in each round.
    auto frameCalls = [this] {
        V seen = Take();
        std::erase_if(seen, [](const std::string& c) { return c.ends_with("FixedUpdate"); });
        return seen;
    };
    // The frame in which one component goes. Callbacks run phase by phase, so both components get
    // Update before either gets LateUpdate, and the doomed one still takes part in both.
    const V doomedFrame{"doomed.Update",    "kept.Update",      "doomed.LateUpdate",
                        "kept.LateUpdate",  "doomed.OnDisable", "doomed.OnDestroy"};
    for (Then then : {Then::SameFrame, Then::LaterFrame, Then::Unload}) {
        SCOPED_TRACE(static_cast<int>(then));
        auto* g = Make("G");
        auto* doomed = g->AddComponent<Probe>();
        doomed->tag = "doomed";
        g->AddComponent<Probe>()->tag = "kept";
        engine().Step();
        Take();
        Destroy(doomed);
        // In the SameFrame round the object is destroyed in this same frame, so its remaining
        // callbacks follow directly after the list above.
        V expected = doomedFrame;
        if (then != Then::SameFrame) {
            engine().Step();
            EXPECT_EQ(frameCalls(), doomedFrame);
            // The doomed component was added first, so getting the kept one shows that the lookup
            // passes over the destroyed component.
            EXPECT_EQ(g->GetComponent<Probe>()->tag, "kept");
            expected = {};
        }
        // Unloading makes its callbacks within the call and no frame runs, so just the kept
        // component's OnDisable and OnDestroy are expected.
        if (then == Then::Unload) {
            engine().UnloadScene(engine().ActiveScene());
            engine().CreateScene("Next", 1);
        } else {
            Destroy(g);
            engine().Step();
            // The kept component lives through one more frame before it goes, so its two update
            // calls come first.
            if (then == Then::LaterFrame) expected = {"kept.Update", "kept.LateUpdate"};
        }
        expected.insert(expected.end(), {"kept.OnDisable", "kept.OnDestroy"});
        EXPECT_EQ(frameCalls(), expected);
    }
}

TEST_F(LifecycleTest, UnloadingASceneRunsEveryDestroyCallbackBeforeFreeingAny) {
    auto* a = Make("A");
    auto* b = Make("B");
    Ref<GameObject> bRef(b);
    bool bAliveDuringADestroy = false;
    struct Checker : ComponentOf<Checker> {
        Ref<GameObject> other;
        // Has to be set before the component is destroyed, as OnDestroy writes through it without
        // a check.
        bool* seen = nullptr;
        // Reads the other object through its reference and then looks up a component on it. Both
        // work only while that object is still alive.
        void OnDestroy() override { *seen = static_cast<bool>(other) && other->GetComponent<Probe>() != nullptr; }
    };
    auto* c = a->AddComponent<Checker>();
    c->other = bRef;
    c->seen = &bAliveDuringADestroy;
    b->AddComponent<Probe>();
    engine().UnloadScene(scene());
    EXPECT_TRUE(bAliveDuringADestroy);
    EXPECT_FALSE(bRef);
}

// Only what was enabled hears OnDisable: an inactive root's subtree and a
// disabled component go with OnDestroy alone; every OnDisable of the scene
// comes first, then every OnDestroy, both parents first and in component order.
TEST_F(LifecycleTest, UnloadingDisablesWhatWasEnabledThenDestroysEverythingInHierarchyOrder) {
    // The tag is set once the component has woken, so the setup calls appear under "P"; the Take
    // below drops them.
    auto tagged = [](GameObject* g, const std::string& tag) { g->AddComponent<Probe>()->tag = tag; };
    auto* first = Make("First");
    tagged(first, "first");
    auto* child = Make("Child", first->transform());
    tagged(child, "child");
    tagged(child, "child2");
    auto* asleep = Make("Asleep");
    tagged(asleep, "asleep");
    auto* last = Make("Last");
    // Added before the "last" probe on the same object, so it has to come first among that
    // object's destroy calls.
    auto* off = last->AddComponent<Probe>();
    off->tag = "off";
    off->SetEnabled(false);
    tagged(last, "last");
    // Done after its probe woke, so the object was active once and OnDestroy is due. The OnDisable
    // caused here is dropped by the Take below and must not come again on unload.
    asleep->SetActive(false);
    Take();
    engine().UnloadScene(scene());
    EXPECT_EQ(Take(), (V{"first.OnDisable", "child.OnDisable", "child2.OnDisable", "last.OnDisable", "first.OnDestroy",
                         "child.OnDestroy", "child2.OnDestroy", "asleep.OnDestroy", "off.OnDestroy", "last.OnDestroy"}));
}

class Seeker : public ComponentOf<Seeker> {
public:
    Probe* found = nullptr;
    // Starts as true, so the test passes only if Awake really found a probe and checked the list.
    bool foundWasAwake = true;

protected:
    void Awake() override {
        found = FindFirstObjectByType<Probe>();
        // Looks for the default tag, so this works only with probes whose tag was left at "P".
        if (found) foundWasAwake = g_log && std::find(g_log->begin(), g_log->end(), "P.Awake") != g_log->end();
    }
};

TEST_F(LifecycleTest, SceneObjectsWakeInOrderAndCanBeFoundBeforeTheyWoke) {
    // The loader finds component types by these names, so they have to be registered first.
    ComponentRegistry::Register<Seeker>("Seeker");
    ComponentRegistry::Register<Probe>("Probe");
    auto description = nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Seeker"}]},
        {"name": "B", "components": [{"type": "Probe"}]}]})");
    Scene* s = engine().Scenes().LoadFromDescription("Found", 1, description, false);
    auto* seeker = s->FindRoot("A")->GetComponent<Seeker>();
    ASSERT_NE(seeker->found, nullptr);
    // A wakes before B, yet finds B's probe without its Awake in the list. So the whole scene has
    // to be built before its first object wakes.
    EXPECT_FALSE(seeker->foundWasAwake);
    EXPECT_EQ(Take(), (V{"P.Awake", "P.OnEnable"}));
}

TEST_F(LifecycleTest, SceneLoaderSkipsBadObjectsAndNamesFileObjectAndField) {
    ComponentRegistry::Register<Probe>("Probe");
    // Three degrees of damage: a sound object, one with an unreadable position and an unknown
    // component, and one without a name. The second is kept without the bad parts, the third is
    // dropped, which leaves two roots.
    auto description = nlohmann::json::parse(R"({"objects": [
        {"name": "Good", "position": [1, 2, 3], "components": [{"type": "Probe"}]},
        {"name": "Odd", "position": "here", "components": [{"type": "NoSuchThing"}]},
        {"noname": true}]})");
    Scene* s = engine().Scenes().LoadFromDescription("bad.json", 1, description, false);
    ASSERT_NE(s->FindRoot("Good"), nullptr);
    EXPECT_TRUE(Vector3::Approximately(s->FindRoot("Good")->transform()->position(), {1, 2, 3}));
    ASSERT_NE(s->FindRoot("Odd"), nullptr);
    // The name passed to the loader opens the message, so a reader can find the file, the object
    // and the field.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json: object 'Odd' field 'position'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json: object 'Odd' component 'NoSuchThing' field 'type'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'name'"));
    EXPECT_EQ(s->roots().size(), 2u);
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesUnloadAndIdentityIsUnique) {
    auto* keep = Make("Keep");
    auto* drop = Make("Drop");
    EXPECT_NE(keep->GetInstanceID(), drop->GetInstanceID());
    EXPECT_NE(keep->GetInstanceID(), 0);
    engine().DontDestroyOnLoad(keep);
    // References are taken before the unload, because the raw pointer to the dropped object is of
    // no use afterwards.
    Ref<GameObject> k(keep), d(drop);
    engine().UnloadScene(scene());
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
}

TEST_F(LifecycleTest, TransformParentingKeepsWorldPosition) {
    auto* a = Make("A");
    auto* b = Make("B");
    a->transform()->SetPosition({1, 2, 3});
    a->transform()->SetEulerAngles({0, 90, 0});
    b->transform()->SetPosition({5, 0, 0});
    // With true, the world position is kept and the local one recomputed to fit the parent, so b
    // stays at (5, 0, 0).
    b->transform()->SetParent(a->transform(), true);
    EXPECT_TRUE(Vector3::Approximately(b->transform()->position(), {5, 0, 0}));
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_EQ(a->transform()->GetChild(0), b->transform());
    // Rotating the parent carries the child around it at the same distance.
    float distance = Vector3::Distance(a->transform()->position(), b->transform()->position());
    // A further quarter turn about the parent's vertical axis. The child's offset goes from (4,
    // -2, -3) to (-3, -2, -4), which has the same length and puts it at (-2, 0, -1).
    a->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(Vector3::Distance(a->transform()->position(), b->transform()->position()), distance, 1e-4f);
    EXPECT_FALSE(Vector3::Approximately(b->transform()->position(), {5, 0, 0}, 1e-2f));
    a->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Vector3::Approximately(b->transform()->position(), {5, 0, 0}, 1e-3f));
    // At 90 degrees the parent's local z axis points along world x, so the local point (0, 0, 1)
    // lands one unit along x from (1, 2, 3).
    EXPECT_TRUE(Vector3::Approximately(a->transform()->TransformPoint({0, 0, 1}), {2, 2, 3}, 1e-4f));
    // Facing along x while staying upright puts the right-hand side at -z; checking all three axes
    // rules out a mirrored or rolled result.
    a->transform()->SetForward({1, 0, 0});
    EXPECT_TRUE(Vector3::Approximately(a->transform()->forward(), {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(a->transform()->right(), {0, 0, -1}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(a->transform()->up(), {0, 1, 0}, 1e-4f));
}

// Sibling moves, with a destroyed sibling's hole still in the list: the
// others keep their order, and indices read back as set.
TEST_F(LifecycleTest, SiblingMovesKeepTheOthersInOrder) {
    auto* parent = Make("Parent");
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        kids.push_back(Make(n, parent->transform()));
    }
    auto order = [parent] {
        std::string out;
        for (const auto& c : parent->children()) out += c->name();
        return out;
    };
    struct Case {
        const char* name;
        int index;
        const char* expected;
    };
    // Each move starts from the order the previous one left. The object is taken out and put back
    // at its new index: "a" to 3 turns abcde into bcdae. An index past the end, such as 99, means
    // last, and moving "b" to the place it already has changes nothing.
    for (const Case& c : {Case{"a", 3, "bcdae"}, Case{"e", 0, "ebcda"}, Case{"c", 99, "ebdac"},
                          Case{"c", 1, "ecbda"}, Case{"b", 2, "ecbda"}}) {
        Transform* t = parent->transform()->Find(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        t->SetSiblingIndex(c.index);
        EXPECT_EQ(order(), c.expected) << c.name << " to " << c.index;
    }
    engine().Destroy(kids[1]);  // b
    // Destruction is carried out at the end of the frame, so the hole exists only after this step.
    // The order is then "ecda".
    engine().Step();
    parent->transform()->Find("e")->SetAsLastSibling();
    EXPECT_EQ(order(), "cdae");
    parent->transform()->Find("a")->SetAsFirstSibling();
    EXPECT_EQ(order(), "acde");
    // Indices count the living siblings alone: in "acde" the last one is 3, with no gap where "b"
    // was.
    EXPECT_EQ(parent->transform()->Find("e")->GetSiblingIndex(), 3);
    EXPECT_EQ(parent->transform()->Find("c")->GetSiblingIndex(), 1);
}

TEST(EulerAngles, RoundTripInDegrees) {
    // Angles such as 270 and 350 have to come back as they went in, not as the equal turns -90 and
    // -10.
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{45, 0, 350}}) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        EXPECT_TRUE(Vector3::Approximately(back, e, 1e-2f)) << back.x << "," << back.y << "," << back.z;
    }
}

}  // namespace
