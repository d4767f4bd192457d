#pragma once

#include "engine/handle.hpp"
#include "engine/render/graphics.hpp"

namespace tilltime {

// The player's five currencies, kept in the preference store only (no copy in memory), with the
// cash balance shown in a text.
class GamePlayerPrefs : public Behaviour<GamePlayerPrefs> {
  public:
    static constexpr std::string_view kType = "GamePlayerPrefs";
    static void describe(OpTable& t);

    static inline Ref<GamePlayerPrefs> Instance;

    bool isUsingGem = false;
    bool isUsingCash = false;
    bool isUsingGold = false;
    bool isUsingDiamond = false;
    bool isUsingPoints = false;

    Ref<Text> m_Diamond, m_Cash, m_Points, m_Gem, m_Gold;

    void Gem();
    void Cash();
    void Gold();
    void Diamond();
    void Points();
    void AddGem(int count);
    void AddCash(int count);
    void AddGold(int count);
    void AddDiamond(int count);
    void AddPoints(int count);
    void SubGem(int count);
    void SubCash(int count);
    void SubGold(int count);
    void SubDiamond(int count);
    void SubPoints(int count);
    void ShowCash();
    void ClearData();

    void start() override;
};

}  // namespace tilltime
