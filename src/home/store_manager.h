// StoreManager and OnlineAwardConsole, the home scene's store of two offers: the online reward (2 gems after
// an ad, or at once for owners of the second member card) and gift codes, whose bundles the server activates
// and the game grants tool by tool.
#pragma once

#include <functional>
#include <string>

#include "online/records.h"
#include "platform/scene/component.h"

struct ItemMenu;

class StoreManager : public pf::Component {
  public:
    static pf::Ref<StoreManager> Instance;

    std::function<void()> refreshMoney;
    std::function<void(bool, const std::string&)> timeTipDelegate;
    bool b_onlineFlag = false;
    bool b_timeOut = true;
    int i_Min = 0;
    float f_second = 0;
    float _t = 0;
    static constexpr int repetitiveGold = 200;
    static constexpr int kOnlineGems = 2;
    static constexpr const char* kRefusedCode = "请输入正确的礼包码";

    // The online reward: the popup's confirm pays at once for member card 2, else after an ad.
    void CheckVip();
    void GotoAD();
    void GetReward();

    // Sends the code; on success hides the window and grants the bundle, on refusal says so and keeps it.
    void SendActionCode(const std::string& code, pf::Object* window);
    // Grants a bundle tool by tool, shows it and refreshes the wallet.
    static void GetGiftPackage(const BundleActivationCodeInfo& info);
    static void ResoluItem(const ToolInfo& tool);
    static void SaveResult(const ItemMenu& item);
    static void Repetitive(const ItemMenu& item);
    static void ShowItemTip(const std::string& title, const std::string& description);
    static void ShowTip(const std::string& text);
    // Developer action: moves to a house as a gift code does; bound to no control.
    static void TestRoom(int level);
    void SetInit() {}
    void CutProperty(float) {}

    // The online-reward countdown, which nothing advances (the reward has no wait).
    void Online10MinReward();
    void OnlineTimeTip(float seconds);
    bool CheckOnlineTimeOut();

    void Create() override;
    void Destroyed() override;

  private:
    // The code waiting for its answer: a second tap on the same code is not sent again meanwhile.
    std::string pendingCode_;
    float pendingSince_ = 0;
};

// The online-reward popup: one confirm action, replaced by each AddEventListen.
class OnlineAwardConsole : public pf::Component {
  public:
    static pf::Ref<OnlineAwardConsole> instance;
    std::function<void()> confirmEvent;
    void AddEventListen(std::function<void()> confirm) { confirmEvent = std::move(confirm); }
    void ButtonConfirm();
    void ButtonClose();
    void Create() override;
};
