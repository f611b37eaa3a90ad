// LocalDataManager, the save store of the game: every value by a plain key ("hp", "gem2", "Room_N"), routed
// to the save slot of the game mode (or kept global), written as text through the stored-value cipher. Also
// the game-mode state, the weekly ranking round and the child-talent bonus.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/component.h"

struct ActionMenu;

class LocalDataManager : public pf::Component {
  public:
    static LocalDataManager* Instance;
    static int GameDifficulty;     // the mode being played: its save slot
    static int GameDifficultyTop;  // the highest unlocked mode
    static inline const std::string GameDifficultyKey = "GameDifficulty";

    static std::string GetKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetIntAllModel(const std::string& key, int defaultValue);
    static void SaveRoom(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
    static void GetGameDifficulty();
    static void SaveGameDifficulty();
    static void SetTime(const std::string& serverTime);
    static int GameRankRound();
    static void SetTitleList();
    float KidTalentPoint(int type);

    // The stored forms of numbers: decimal integers; floats with at most 7 significant digits, "." always.
    static std::string FloatText(float value);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);

    // Plain (not enciphered, not routed) entries: the announcements and the JSON records.
    static void SetPlain(const std::string& name, const std::string& text);
    static std::optional<std::string> GetPlain(const std::string& name);

    void Create() override;
    // The one-time repair of money and gems of version 1.0 installs.
    static void Migrate(const std::string& version);
    // Takes each key that a life cannot do without and that does not read as it must (a damaged save) from
    // the newest copy of the save that holds it readable, and tells the player once.
    static void MendDamagedKeys();
    // Repairs saved values that the game could not live with (a damaged or hand-edited save): gems below
    // zero, a house level beyond the seventeen houses.
    static void Repair();

  private:
    static std::optional<std::string> ReadRouted(const std::string& storedName);
    static std::optional<std::string> Decipher(const std::string& storedName);
    static void WriteRouted(const std::string& storedName, const std::string& plain);
};

// Whole records as plain JSON under "TypeName.objectName" (PlayerInfo.user, GlobalRankInfo[].rank-list).
// A record type names itself with `static constexpr const char* kTypeName`.
class PlayerPrefsExtend {
  public:
    template <class T>
    static void Save(const std::string& objectName, const T& o) {
        LocalDataManager::SetPlain(Name<T>(objectName), nlohmann::json(o).dump());
    }
    template <class T>
    static T GetValue(const std::string& objectName, const T& ob) {
        auto text = LocalDataManager::GetPlain(Name<T>(objectName));
        if (!text || text->empty()) return ob;
        auto value = nlohmann::json::parse(*text, nullptr, false);
        if (value.is_discarded()) return ob;  // a damaged record reads as the default
        try {
            return value.template get<T>();
        } catch (const std::exception&) {
            return ob;
        }
    }

  private:
    template <class T>
    struct TypeName {
        static std::string Get() { return T::kTypeName; }
    };
    template <class T>
    struct TypeName<std::vector<T>> {
        static std::string Get() { return std::string(T::kTypeName) + "[]"; }
    };
    template <class T>
    static std::string Name(const std::string& objectName) {
        return TypeName<T>::Get() + "." + objectName;
    }
};
