// Pet and PetCollider, the pet's walk: a direction held for 80 s (two waits of 40 s), a stand of 40 s at
// furniture, a new direction at once when it meets a person, and the house doorways.
#include "companions/pet.h"
#include "platform/device.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "shell/local_data_manager.h"
#include "shell/purchases.h"

namespace {
// One length serves both halves of a walking leg and the stand at furniture, so changing it alters
// all of them.
constexpr float kLegSeconds = 40;
constexpr float kSpeed = 40;
constexpr float kStepShare = 0.4f;

// The target is a position local to the pet's parent, unlike the walk itself, which adds its steps
// to the world position.
struct Portal {
    const char* trigger;
    pf::Vec2 to;
};
// The doorways of houses 3 and 6 to 17, each way; the player's avatar has its own targets for the same names.
constexpr Portal kPortals[] = {
    {"Room3_Bed_Potal_In", {144.3f, 24.9f}},
    {"Room3_Bed_Potal_Out", {22, 21}},
    {"Room6_living_Potal_In", {-42.4f, -229}},
    {"Room6_living_Potal_Out", {-157, -229}},
    {"Room6_bed_Potal_In", {-194.3f, -2.1f}},
    {"Room6_bed_Potal_Out", {-231.3f, -172}},
    {"Room7_enter_Potal_In", {-629, -203}},
    {"Room7_enter_Potal_Out", {-497, -203}},
    {"Room7_bed_Potal_In", {-185, 44}},
    {"Room7_bed_Potal_Out", {-171.4f, -118.8f}},
    {"Room7_kitchen_Potal_In", {-56, 50.5f}},
    {"Room7_kitchen_Potal_Out", {-56, -118.8f}},
    {"Room8_enter_Potal_In", {70, -101}},
    {"Room8_enter_Potal_Out", {-49, -101}},
    {"Room8_kitchen_Potal_In", {81, 84}},
    {"Room8_kitchen_Potal_Out", {81, -79}},
    {"Room8_bath_Potal_In", {143.8f, -270}},
    {"Room8_bath_Potal_Out", {77.9f, -131.7f}},
    {"Room8_toilet_Potal_In", {-127.6f, 76.6f}},
    {"Room8_toilet_Potal_Out", {-127.6f, -83.9f}},
    {"Room9_Bed_Potal_In", {-213, 18}},
    {"Room9_Bed_Potal_Out", {-213, 179}},
    {"Room9_Toilet_Potal_In", {106.9f, 25.8f}},
    {"Room9_Toilet_Potal_Out", {117.6f, 175.2f}},
    {"Room9_launary_Potal_In", {-11.6f, -24.9f}},
    {"Room9_launary_Potal_Out", {101, -6}},
    {"Room10_Toilet_Potal_In", {-531.2f, -165.8f}},
    {"Room10_Toilet_Potal_Out", {-467, -23.5f}},
    {"Room10_Bed_Potal_In", {131, 162}},
    {"Room10_Bed_Potal_Out", {18, 162}},
    {"Room10_Balcony_Potal_In", {33.2f, -184.1f}},
    {"Room10_Balcony_Potal_Out", {18, -20}},
    {"Room11_Toilet_Potal_In", {44, 154}},
    {"Room11_Toilet_Potal_Out", {44, -1}},
    {"Room11_Bed_Potal_In", {51, -219}},
    {"Room11_Bed_Potal_Out", {51, -61}},
    {"Room11_Balcony_Potal_In", {-428.6f, -260.1f}},
    {"Room11_Balcony_Potal_Out", {-428.6f, -113}},
    {"Room12_Toilet_Potal_In", {176, 141.1f}},
    {"Room12_Toilet_Potal_Out", {176, -22}},
    {"Room12_Bed_Potal_In", {-297, -90.7f}},
    {"Room12_Bed_Potal_Out", {-297, -247.9f}},
    {"Room12_Book_Potal_In", {316, -246}},
    {"Room12_Book_Potal_Out", {196.8f, -246}},
    {"Room13_Toilet_Potal_In", {225, 150}},
    {"Room13_Toilet_Potal_Out", {225, -13}},
    {"Room13_Bed_Potal_In", {54, -192}},
    {"Room13_Bed_Potal_Out", {54, -24}},
    {"Room13_TV_Potal_In", {-451.7f, -18}},
    {"Room13_TV_Potal_Out", {-322.2f, -18}},
    {"Room14_Toilet_Potal_In", {131, -173}},
    {"Room14_Toilet_Potal_Out", {97.6f, 52.4f}},
    {"Room14_Bed_Potal_In", {90, 240}},
    {"Room14_Bed_Potal_Out", {-285, 240}},
    {"Room14_TV_Potal_In", {-650, 24}},
    {"Room14_TV_Potal_Out", {-518, 184}},
    {"Room15_Toilet_Potal_In", {89.7f, -154.3f}},
    {"Room15_Toilet_Potal_Out", {-37.6f, -154.3f}},
    {"Room15_Bed_Potal_In", {-42.3f, 299}},
    {"Room15_Bed_Potal_Out", {-151, 299}},
    {"Room15_kitchen_Potal_In", {-268.4f, 170.2f}},
    {"Room15_kitchen_Potal_Out", {-144, 170.2f}},
    {"Room15_TV_Potal_In", {-578.5f, 19}},
    {"Room15_TV_Potal_Out", {-473.9f, 170.2f}},
    {"Room16_Toilet_Potal_In", {81, -292.9f}},
    {"Room16_Toilet_Potal_Out", {-62, -292.9f}},
    {"Room16_Bed_Potal_In", {96, 118}},
    {"Room16_Bed_Potal_Out", {-62, 118}},
    {"Room16_kitchen_Potal_In", {-240, 109.2f}},
    {"Room16_kitchen_Potal_Out", {-128.4f, 178.8f}},
    {"Room16_TV_Potal_In", {-376, -116.5f}},
    {"Room16_TV_Potal_Out", {-110.4f, -116.5f}},
    {"Room17_Toilet_Potal_In", {-68, 206}},
    {"Room17_Toilet_Potal_Out", {7.8f, 1.5f}},
    {"Room17_Bed_Potal_In", {-664, 34}},
    {"Room17_Bed_Potal_Out", {-664, -145}},
    {"Room17_kitchen_Potal_In", {22, -430}},
    {"Room17_kitchen_Potal_Out", {-624, -260}},
};

// Room colliders that stop the pet like furniture does.
constexpr std::string_view kStopColliders[] = {"BackGround", "Kitchen",  "Closet", "Toilet", "Bath",    "Bed",
                                               "Desk",       "Shoecase", "TV",     "Table",  "Laundary"};

// The strings are the animation states that each pet's controller has to offer. The default covers
// both walking down and standing, so a pet that stops plays P_D.
const char* StateOf(PetD d) {
    switch (d) {
        case PetD::U:
            return "P_U";
        case PetD::L:
            return "P_L";
        case PetD::R:
            return "P_R";
        default:
            return "P_D";
    }
}
}  // namespace

// Compares whole names, case included, and takes the first match: "Room3_Bed_Potal_In" gives
// (144.3, 24.9). Without a match it returns false and leaves the target untouched, so callers must
// test the result before using it.
bool Pet::PortalTarget(std::string_view trigger, pf::Vec2& to) {
    for (const Portal& p : kPortals)
        if (trigger == p.trigger) {
            to = p.to;
            return true;
        }
    return false;
}

pf::Vec2 Pet::StepVector(PetD facing, float dt) {
    // The step time enters twice, so the pace depends on the fixed rate. At 0.02 s a step is 0.02
    // * 40 * 0.02 * 0.4 = 0.0064 units, or 0.32 a second; at 0.01 s it would be only 0.16 a
    // second.
    float step = dt * kSpeed * dt * kStepShare;
    switch (facing) {
        case PetD::U:
            return {0, step};
        case PetD::D:
            return {0, -step};
        case PetD::L:
            return {-step, 0};
        case PetD::R:
            return {step, 0};
        default:
            return {0, 0};
    }
}

// Puts the saved purchase flag into the shared static, which Start and FixedUpdate then test.
void Pet::Create() {
    Pet_N = LocalDataManager::GetInt("Pet_N");
    PurchaseStatics::PetBuyOK = LocalDataManager::GetInt("PetBuyOK");
}

// Starts the direction timer even without a pet. FixedUpdate does the ownership test, so a pet
// bought later finds the timer already running.
void Pet::Start() {
    ChangeStart();
    // Without a purchase the number becomes 99, whatever the save holds.
    Pet_N = PurchaseStatics::PetBuyOK != 0 ? LocalDataManager::GetInt("Pet_N") : 99;
    // Until the room shows and hides the pet itself, the figure is shown only for a pet that is owned.
    bool owned = PurchaseStatics::PetBuyOK == 1 && IsPet(Pet_N);
    // Hides or shows the children and not this object, so the component itself stays active.
    for (size_t i = 0; i < object().childCount(); ++i) object().child(i)->SetActive(owned);
}

// Draws a direction and schedules ChangeDes, which in turn schedules ChangeStart. The two keep
// each other going without end, so the chain must be entered only once at a time.
void Pet::ChangeStart() {
    PetD_N = pf::Random::Range(1, 5);
    Invoke("ChangeDes", kLegSeconds);
}

void Pet::ChangeDes() { Invoke("ChangeStart", kLegSeconds); }

// The value 5 is the standing state: FixedUpdate turns it into the enumerator after the four
// directions, and StepVector gives that no movement. After the wait ChangeStart sets the pet
// walking again.
void Pet::Stop() {
    PetD_N = 5;
    Invoke("ChangeStart", kLegSeconds);
}

// Cancels the pending wait before entering the chain anew. Without this the old wait would still
// fire, and two chains would run side by side, changing the direction at odd moments.
void Pet::Restart(void (Pet::*next)()) {
    CancelInvoke();
    (this->*next)();
}

void Pet::FixedUpdate() {
    // Maps 1..5 to the enumerators 0..4, and any other number keeps the last direction. It comes
    // before the ownership test, so the direction stays current even while no pet walks.
    if (PetD_N >= 1 && PetD_N <= 5) _PetD = static_cast<PetD>(PetD_N - 1);
    if (PurchaseStatics::PetBuyOK != 1 || !IsPet(Pet_N)) return;
    pf::Object* figure = Petobject.get();
    if (!figure) return;
    if (auto* anim = figure->Get<pf::Animator>()) {
        // The controller is set only when it differs from the one in use, which happens after a
        // change of pet. The tint goes with it, so a new tint for the same controller is not
        // picked up here.
        if (Pet_N < static_cast<int>(AnimController.size()) && anim->controller() != AnimController[Pet_N]) {
            anim->SetController(AnimController[Pet_N]);
            if (auto* img = figure->Get<pf::Image>(); img && Pet_N < static_cast<int>(Tint.size()))
                img->SetColor(Tint[Pet_N]);
        }
        anim->Play(StateOf(_PetD));
    }
    if (auto* box = object().Get<pf::Collider>()) box->SetEnabled(true);
    pf::Vec2 step = StepVector(_PetD, pf::Time::fixedDeltaTime());
    // World units, as the walk has always been measured.
    pf::Vec2 p = object().worldPosition();
    // Moves this object and not the figure, so whatever hangs below it travels along.
    object().SetWorldPosition({p.x + step.x, p.y + step.y});
}

// Judges contacts of the pet's own body by tag. Both outcomes go through Restart, so a contact
// cuts the current leg or stand short.
void Pet::OnContactBegin(pf::Object& other) {
    if (other.tag() == "furniture")
        Restart(&Pet::Stop);
    else if (other.tag() == "char" || other.tag() == "lover")
        Restart(&Pet::ChangeStart);
}

// Judges contacts by object name, for the bodies that PetCollider reports. Here the person is
// "Char" with a capital, while the tag tested in OnContactBegin is "char".
void Pet::ReportCollider(std::string_view name) {
    for (std::string_view n : kStopColliders)
        if (name == n) return Restart(&Pet::Stop);
    if (name == "Char") Restart(&Pet::ChangeStart);
}

// A trigger that is no doorway is ignored. The jump leaves the timer alone, so the pet walks on in
// the same direction behind the door.
void Pet::OnTriggerEnter(pf::Object& other) {
    pf::Vec2 to;
    if (PortalTarget(other.name(), to)) object().SetLocalPosition(to);
}

// Holds no rules of its own: it passes the name of what it touched to the pet, if one is linked.
void PetCollider::OnContactBegin(pf::Object& other) {
    if (Pet* pet = _Pet.get()) pet->ReportCollider(other.name());
}

namespace {
// "ChangeStart" and "ChangeDes" are also the strings given to Invoke, so a renamed handler must be
// changed in both places.
const pf::Register<Pet> regPet("Pet", [](pf::Binder<Pet>& b) {
    b.Field("Petobject", &Pet::Petobject);
    b.Field("AnimController", &Pet::AnimController);
    b.Field("Tint", &Pet::Tint);
    b.Handler("ChangeStart", &Pet::ChangeStart);
    b.Handler("ChangeDes", &Pet::ChangeDes);
    b.Handler("Stop", &Pet::Stop);
});
const pf::Register<PetCollider> regPetCollider("PetCollider", [](pf::Binder<PetCollider>& b) {
    b.Field("_Pet", &PetCollider::_Pet);
});
}  // namespace
