// PetStatics, PetPositionStatics, PetCardSource and LovercontStatics, the companions' state that the month,
// the needs and the home read: the current pet and its income, the room pet's card, the lover's stage, first
// answer and name, and the phone's answer switch. Pet, PetPosition and Lovercont carry them under their own
// names (Pet::Pet_N, Lovercont::Phone), kept here so that the screens below the companions read them without
// including them.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace pf {
class Object;
class World;
}  // namespace pf

struct PetStatics {
    static constexpr int kPetCount = 27;
    // The current pet 0..26; 99 when none was owned when the walker started, 100 once the room stored that.
    static inline int Pet_N = 99;

    // A number outside 0..26 is no pet, whatever "PetBuyOK" says (a lottery pet can leave 100 behind).
    static bool IsPet(int n) { return n >= 0 && n < kPetCount; }
};

struct PetPositionStatics {
    static constexpr int kGemPet = 26;
    // Coins per tick of pet `index` in the current mode (PetPosition::GetPetMoney), which the companions fill
    // in when the program starts.
    static inline int (*petMoney)(int index) = nullptr;
    static int PetMoney(int index) { return petMoney ? petMoney(index) : 0; }
};

// The room pet's controller (PetPosition) as the month's report sees it: it refreshes the room's pet card
// and copies what the card shows onto another card of the same layout.
class PetCardSource : public pf::Component {
  public:
    virtual void SetPetInfor() = 0;
    virtual void SetPetexpInfor() = 0;
    virtual void CopyCardTo(pf::Object* card) const = 0;
};

struct LovercontStatics {
    static inline int Phone = 0;      // "Phone": 0 phone chat, 1 living together, 2 waiting for a new lover
    static inline int Firsttime = 0;  // "Firsttime": 1 once the first answer was given
    static inline std::string Lovername;  // "Lovername"
    static inline std::function<void(bool)> RefreshAnswerCall;
    // Which phone window registered RefreshAnswerCall, so that it alone clears it.
    static inline const void* RefreshAnswerOwner = nullptr;

    // The phone's answers may be shown. Setting a new value calls the registered refresh at once.
    static bool ShowAnswer() { return showAnswer_; }
    static void SetShowAnswer(bool value) {
        if (value == showAnswer_) return;
        showAnswer_ = value;
        if (RefreshAnswerCall) RefreshAnswerCall(value);
    }
    // After the bill's new month, a trip's result or a continue: a lover in stage 2 is offered a new one in
    // months 3, 5, 9 and 11. Does nothing without a lover window.
    static void OfferNewLover(pf::World& world, int month);

  private:
    static inline bool showAnswer_ = true;
};
