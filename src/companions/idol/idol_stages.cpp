/*
 * Shows the idol in one of two figures and sets a scene's crowd moving. IdolStage::Start picks the
 * figure from the saved costume, then hands over to the scene's Animate, so a new scene supplies
 * only its own moves. Crowds either cheer at once with random states or, at the signing event, are
 * dressed and sent in one by one by a routine. The registrations at the end tie the object fields
 * to the names they are bound under.
 */
#include "companions/idol/idol_stages.h"

#include <string>

#include "companions/idol/idol_look.h"
#include "companions/idol/idol_ui.h"
#include "companions/idol_rules.h"
#include "companions/love_common.h"
#include "home/char_state.h"
#include "platform/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/animator.h"
#include "shell/local_data_manager.h"

namespace {
constexpr int kCheers = 4;          // radiofans01 .. radiofans04
constexpr int kFirstQueueLook = 4;  // the queue's looks follow the two at the table
constexpr float kQueueGap = 0.02f;
constexpr int kBack = 3;

// The crowd comes by value so that the coroutine keeps its own Ref across the waits. Numbers
// follow the child's place: the first child gets look 4 and plays "fansmove01", the third gets
// look 6 and "fansmove03".
pf::Routine WalkIn(IdolFansMeetingMgr* self, pf::Ref<pf::Object> crowd) {
    pf::Object* c = crowd.get();
    for (size_t i = 0; c && i < c->childCount(); ++i) {
        self->SetChar(c->child(i), kFirstQueueLook + static_cast<int>(i));
        std::string state = "fansmove0" + std::to_string(i + 1);
        if (auto* a = c->child(i)->Get<pf::Animator>()) a->Play(state);
        co_await pf::Wait(kQueueGap);
        // The crowd may have gone during the wait, so the pointer is fetched again; null ends the
        // loop.
        c = crowd.get();
    }
}
}  // namespace

void IdolStage::Start() {
    // With no index saved the default is -1, and a -1 from WornCostume means the plain figure,
    // man1_0.
    int costume = idol::WornCostume(LocalDataManager::GetInt("idolCharIndex", -1));
    idol::ui::SetShown(man1_0.get(), costume == -1);
    idol::ui::SetShown(man1_1.get(), costume != -1);
    if (pf::Object* figure = costume != -1 ? man1_1.get() : nullptr) {
        figure->SetScale({1, 1});
        if (auto* look = figure->Get<IdolLook>()) {
            look->SetChar(costume);
            look->Turnround(0);
        }
    }
    Animate();
}

void IdolStage::Play(pf::Object* o, const char* state) {
    if (!o) return;
    if (auto* a = o->Get<pf::Animator>()) a->Play(state);
}

void IdolStage::CheerCrowd() {
    pf::Object* crowd = fansObj.get();
    for (size_t i = 0; crowd && i < crowd->childCount(); ++i) {
        // Range leaves out its upper bound, hence the + 1: Range(1, 5) draws 1 to 4. Children draw
        // separately, so neighbours may match.
        std::string state = "radiofans0" + std::to_string(pf::Random::Range(1, kCheers + 1));
        Play(crowd->child(i), state.c_str());
    }
}

void IdolAlbumMgr::Animate() { Play(&object(), "album01"); }

void IdolPitch::Animate() {
    CheerCrowd();
    Play(fans1.get(), "pitchanima01");
    Play(fans2.get(), "pitchanima02");
}

void IdolRadioMgr::Animate() {
    CheerCrowd();
    Play(fans1.get(), "radioman01");
}

// Public because the free routine WalkIn dresses the queue through it.
void IdolFansMeetingMgr::SetChar(pf::Object* o, int look) {
    if (!o) return;
    if (auto* p = o->Get<LookPortrait>()) {
        p->SetChar(Char::Sex, look);
        p->Turnround(kBack);
    }
}

void IdolFansMeetingMgr::Animate() {
    SetChar(fan1.get(), 2);
    SetChar(fan2.get(), 3);
    // The routine stops with the scene (a disabled component's routines end).
    StartRoutine(WalkIn(this, fansObj));
}

namespace {
// A template because the fields belong to IdolStage while each scene registers with its own Binder
// type.
template <class T>
void Figures(pf::Binder<T>& b) {
    b.Field("man1_0", &IdolStage::man1_0);
    b.Field("man1_1", &IdolStage::man1_1);
    b.Field("fansObj", &IdolStage::fansObj);
}
const pf::Register<IdolAlbumMgr> regAlbum("IdolAlbumMgr", [](pf::Binder<IdolAlbumMgr>& b) { Figures(b); });
const pf::Register<IdolPitch> regPitch("IdolPitch", [](pf::Binder<IdolPitch>& b) {
    Figures(b);
    b.Field("fans1", &IdolPitch::fans1);
    b.Field("fans2", &IdolPitch::fans2);
});
const pf::Register<IdolRadioMgr> regRadio("IdolRadioMgr", [](pf::Binder<IdolRadioMgr>& b) {
    Figures(b);
    b.Field("fans1", &IdolRadioMgr::fans1);
});
const pf::Register<IdolFansMeetingMgr> regMeeting("IdolFansMeetingMgr",
                                                  [](pf::Binder<IdolFansMeetingMgr>& b) {
                                                      Figures(b);
                                                      b.Field("fan1", &IdolFansMeetingMgr::fan1);
                                                      b.Field("fan2", &IdolFansMeetingMgr::fan2);
                                                  });
}  // namespace
