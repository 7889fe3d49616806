#include "ui/scene/CGScreenTable.h"

namespace {

struct ScreenRow {
  bool hubFrame;
  bool topMenu;
  bool droppedWhenLeft;
  int tipsType;
};

// Indexed by screen id; the comment names the screen class of the id ("-": no built-in screen).
constexpr ScreenRow kScreens[CGScreenTable::kCount] = {
    // hub frame, top menu, dropped when left, tips type
    {false, false, true ,  0},  //  0 CGUpdateLayer
    {false, false, true ,  0},  //  1 LoginLayer
    {false, false, false,  0},  //  2 CardBattleLayer
    {false, false, true ,  0},  //  3 -
    {true , true , false,  2},  //  4 MainLayer
    {true , true , false,  6},  //  5 WorldLayer
    {true , false, false,  6},  //  6 LevelLayer
    {true , false, false,  0},  //  7 EliteLayer
    {true , false, false,  0},  //  8 CampaignLayer
    {true , true , true , 12},  //  9 BuyCardLayer
    {true , true , true ,  0},  // 10 BuyCardDetailLayer
    {true , true , true , 13},  // 11 BillingLayer
    {true , false, false,  0},  // 12 CardSelectLayer
    {true , false, false,  0},  // 13 CGExpCardSelectLayer
    {true , false, false,  0},  // 14 CGStrategyDetailDeckSelectLayer
    {true , false, false,  0},  // 15 StrategySelectLayer
    {true , false, false,  0},  // 16 StrategyGrowupLayer
    {true , false, false, 10},  // 17 StrategyPieceViewLayer
    {true , false, false, 10},  // 18 StrategyPieceShopLayer
    {true , false, false,  8},  // 19 CardGrowupLayer
    {true , false, false,  9},  // 20 CardComposeLayer
    {true , true , false,  5},  // 21 EditPlayerDeckLayer
    {true , false, true ,  0},  // 22 CGMarketLayer
    {true , false, true , 11},  // 23 CGWareSellLayer
    {true , false, true ,  0},  // 24 CGWareSellDetailLayer
    {true , false, true ,  0},  // 25 CGMyWareLayer
    {true , false, true ,  0},  // 26 CGMyWareDetailLayer
    {true , false, true , 11},  // 27 CGWareSearchLayer
    {true , false, true ,  0},  // 28 CGWareRareSearchLayer
    {true , false, true ,  0},  // 29 CGWareBuyDetailLayer
    {true , false, true ,  0},  // 30 CGWareBuyRareDetailLayer
    {true , false, true ,  0},  // 31 CGWareSearchTypeLayer
    {true , false, true ,  0},  // 32 CGWareSearchSelectMycardLayer
    {true , false, true ,  0},  // 33 CGWareSearchSelectNameLayer
    {true , true , true , 14},  // 34 CGMailLayer
    {true , false, true ,  0},  // 35 CGMailDetailLayer
    {true , false, false,  6},  // 36 DifficultyLayer
    {true , false, false,  0},  // 37 ReplayLayer
    {false, false, true ,  0},  // 38 ChooseStartCardLayer
    {true , false, true ,  4},  // 39 CGRewardLayer
    {true , false, false,  7},  // 40 CGWorkdayLayer
    {true , false, false,  7},  // 41 CGWorkdayCampaignLayer
    {true , false, true ,  0},  // 42 CGWeekendPVPLayer
    {true , false, true ,  0},  // 43 CGWeekendPVPTop10Layer
    {true , false, true ,  0},  // 44 CGWeekendPVPRuleLayer
    {true , false, true ,  0},  // 45 CGLineupLayer
    {true , false, true ,  0},  // 46 CGBillboardLayer
    {false, false, true ,  0},  // 47 CreatePlayerLayer
    {true , true , true ,  0},  // 48 CGMenuLayer
    {true , false, true ,  0},  // 49 CGConfigLayer
    {false, false, true ,  0},  // 50 CGIntroductoryLayer
    {false, false, true ,  0},  // 51 CGTutorialComicLayer
    {true , false, true ,  0},  // 52 CGSuggestionLayer
    {true , false, false,  0},  // 53 CGEnhanceLayer
    {true , false, false,  0},  // 54 CGBagLayer
    {true , false, false,  0},  // 55 StrategyMenuLayer
    {true , false, false,  0},  // 56 CGCardViewLayer
    {true , false, false,  0},  // 57 CGStrategyViewLayer
    {true , false, false,  0},  // 58 CGSellLayer
    {true , false, false,  0},  // 59 CGCardSellLayer
    {true , false, false,  0},  // 60 CGStrategySellLayer
    {true , false, true ,  0},  // 61 CGActivityLayer
    {true , false, true ,  0},  // 62 CGPayLayer
    {true , false, true ,  0},  // 63 CGDailyRankLayer
    {true , false, true ,  0},  // 64 CGDailyRankTop10Layer
    {true , false, true ,  0},  // 65 CGWeekendPVPLastTop10Layer
    {true , false, true ,  0},  // 66 CGDailyRankRewardLayer
    {true , false, true ,  0},  // 67 CGWeekendPVPLastweekTop10Layer
    {true , false, true ,  0},  // 68 CGWeekendPVPNextweekRuleLayer
    {true , false, true ,  0},  // 69 CGContactUsLayer
    {true , false, true ,  0},  // 70 CGRewardDetailLayer
    {true , false, true ,  0},  // 71 CGCardGuideLayer
    {true , false, true ,  0},  // 72 CGInviteKeyLayer
    {true , false, true ,  0},  // 73 CGShopMenuLayer
    {false, false, false,  0},  // 74 -
    {true , false, true ,  0},  // 75 CGWorkdayEventLayer
    {true , false, true ,  0},  // 76 CGVipInfoLayer
    {true , false, true ,  0},  // 77 RenamePlayerLayer
    {false, false, false,  0},  // 78 -
    {false, false, false,  0},  // 79 -
    {false, false, false,  0},  // 80 -
    {false, false, false,  0},  // 81 -
    {false, false, false,  0},  // 82 -
    {false, false, false,  0},  // 83 -
    {false, false, false,  0},  // 84 -
    {true , false, true ,  0},  // 85 CGWorkDayBossRuleLayer
    {false, false, false,  0},  // 86 -
    {true , false, true ,  0},  // 87 CGInscriptionViewLayer
    {false, false, false,  0},  // 88 -
    {false, false, false,  0},  // 89 -
    {true , false, true ,  0},  // 90 InscriptionSelectLayer
    {true , false, true ,  0},  // 91 CGInscriptionBlessLayer
};

const ScreenRow* find(int id) { return CGScreenTable::IsValidId(id) ? &kScreens[id] : nullptr; }

}  // namespace

bool CGScreenTable::IsHubFrameScreen(int id) { return find(id) && find(id)->hubFrame; }
bool CGScreenTable::IsTopMenu(int id) { return find(id) && find(id)->topMenu; }
bool CGScreenTable::IsDroppedWhenLeft(int id) { return find(id) && find(id)->droppedWhenLeft; }
int CGScreenTable::TipsType(int id) { return find(id) ? find(id)->tipsType : 0; }
