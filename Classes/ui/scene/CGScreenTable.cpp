/*
 * Answers what is fixed about each screen id from one constant table indexed by the id itself. The
 * queries share a lookup that checks the range first, so an id outside the table reads as a screen
 * with no properties. LoginScene uses the answers to exchange the hub frame, to guard an edited
 * lineup, to choose which cached screens to give up and to name a screen it cannot make. For the
 * hub frame and the dropping it asks the scripts first and comes here only when they give no
 * answer.
 */
#include "ui/scene/CGScreenTable.h"

namespace {

// A row belongs to its id only by position: the number behind it is a comment, so a row put in or
// taken out in the middle shifts the properties of each later id. A row more than kCount does not
// compile, but a row too few does and leaves the last one zeroed, with a null class name that
// LoginScene::EnterLayer would read through. New ids go at the end, together with kLastId.
struct ScreenRow {
  // LoginScene compares this for the old and the new screen and moves the frame only when they
  // differ: 4 to 5 leaves it in place, 4 to 2 takes it off, 2 to 4 puts it back.
  bool hubFrame;
  // Rows with this flag also have hubFrame set: 4, 5, 9, 10, 11, 21, 34 and 48. Leaving an edited
  // lineup is checked only for a target with this flag, so setting it on a row brings that screen
  // under the check.
  bool topMenu;
  // Allows the cached screen to be released, after which the next request makes a new one and what
  // the old one held is gone. Rows such as 4 and 5 are false and stay cached through a battle; on
  // arrival at the start screen LoginScene clears the others whatever this says.
  bool droppedWhenLeft;
  // Rows may share a type, as 5, 6 and 36 share 6. An id out of range also answers 0, so a caller
  // cannot tell it from a row that holds 0.
  int tipsType;
  // Text for messages only; no screen is made from it.
  const char* screenClass;  // "" for no built-in screen
};

// Indexed by screen id.
constexpr ScreenRow kScreens[CGScreenTable::kCount] = {
    // hub frame, top menu, dropped when left, tips type, screen class
    {false, false, true ,  0, "CGUpdateLayer"},                           // 0
    {false, false, true ,  0, "LoginLayer"},                              // 1
    {false, false, false,  0, "CardBattleLayer"},                         // 2
    {false, false, true ,  0, ""},                                        // 3
    {true , true , false,  2, "MainLayer"},                               // 4
    {true , true , false,  6, "WorldLayer"},                              // 5
    {true , false, false,  6, "LevelLayer"},                              // 6
    {true , false, false,  0, "EliteLayer"},                              // 7
    {true , false, false,  0, "CampaignLayer"},                           // 8
    {true , true , true , 12, "BuyCardLayer"},                            // 9
    {true , true , true ,  0, "BuyCardDetailLayer"},                      // 10
    {true , true , true , 13, "BillingLayer"},                            // 11
    {true , false, false,  0, "CardSelectLayer"},                         // 12
    {true , false, false,  0, "CGExpCardSelectLayer"},                    // 13
    {true , false, false,  0, "CGStrategyDetailDeckSelectLayer"},         // 14
    {true , false, false,  0, "StrategySelectLayer"},                     // 15
    {true , false, false,  0, "StrategyGrowupLayer"},                     // 16
    {true , false, false, 10, "StrategyPieceViewLayer"},                  // 17
    {true , false, false, 10, "StrategyPieceShopLayer"},                  // 18
    {true , false, false,  8, "CardGrowupLayer"},                         // 19
    {true , false, false,  9, "CardComposeLayer"},                        // 20
    {true , true , false,  5, "EditPlayerDeckLayer"},                     // 21
    {true , false, true ,  0, "CGMarketLayer"},                           // 22
    {true , false, true , 11, "CGWareSellLayer"},                         // 23
    {true , false, true ,  0, "CGWareSellDetailLayer"},                   // 24
    {true , false, true ,  0, "CGMyWareLayer"},                           // 25
    {true , false, true ,  0, "CGMyWareDetailLayer"},                     // 26
    {true , false, true , 11, "CGWareSearchLayer"},                       // 27
    {true , false, true ,  0, "CGWareRareSearchLayer"},                   // 28
    {true , false, true ,  0, "CGWareBuyDetailLayer"},                    // 29
    {true , false, true ,  0, "CGWareBuyRareDetailLayer"},                // 30
    {true , false, true ,  0, "CGWareSearchTypeLayer"},                   // 31
    {true , false, true ,  0, "CGWareSearchSelectMycardLayer"},           // 32
    {true , false, true ,  0, "CGWareSearchSelectNameLayer"},             // 33
    {true , true , true , 14, "CGMailLayer"},                             // 34
    {true , false, true ,  0, "CGMailDetailLayer"},                       // 35
    {true , false, false,  6, "DifficultyLayer"},                         // 36
    {true , false, false,  0, "ReplayLayer"},                             // 37
    {false, false, true ,  0, "ChooseStartCardLayer"},                    // 38
    {true , false, true ,  4, "CGRewardLayer"},                           // 39
    {true , false, false,  7, "CGWorkdayLayer"},                          // 40
    {true , false, false,  7, "CGWorkdayCampaignLayer"},                  // 41
    {true , false, true ,  0, "CGWeekendPVPLayer"},                       // 42
    {true , false, true ,  0, "CGWeekendPVPTop10Layer"},                  // 43
    {true , false, true ,  0, "CGWeekendPVPRuleLayer"},                   // 44
    {true , false, true ,  0, "CGLineupLayer"},                           // 45
    {true , false, true ,  0, "CGBillboardLayer"},                        // 46
    {false, false, true ,  0, "CreatePlayerLayer"},                       // 47
    {true , true , true ,  0, "CGMenuLayer"},                             // 48
    {true , false, true ,  0, "CGConfigLayer"},                           // 49
    {false, false, true ,  0, "CGIntroductoryLayer"},                     // 50
    {false, false, true ,  0, "CGTutorialComicLayer"},                    // 51
    {true , false, true ,  0, "CGSuggestionLayer"},                       // 52
    {true , false, false,  0, "CGEnhanceLayer"},                          // 53
    {true , false, false,  0, "CGBagLayer"},                              // 54
    {true , false, false,  0, "StrategyMenuLayer"},                       // 55
    {true , false, false,  0, "CGCardViewLayer"},                         // 56
    {true , false, false,  0, "CGStrategyViewLayer"},                     // 57
    {true , false, false,  0, "CGSellLayer"},                             // 58
    {true , false, false,  0, "CGCardSellLayer"},                         // 59
    {true , false, false,  0, "CGStrategySellLayer"},                     // 60
    {true , false, true ,  0, "CGActivityLayer"},                         // 61
    {true , false, true ,  0, "CGPayLayer"},                              // 62
    {true , false, true ,  0, "CGDailyRankLayer"},                        // 63
    {true , false, true ,  0, "CGDailyRankTop10Layer"},                   // 64
    {true , false, true ,  0, "CGWeekendPVPLastTop10Layer"},              // 65
    {true , false, true ,  0, "CGDailyRankRewardLayer"},                  // 66
    {true , false, true ,  0, "CGWeekendPVPLastweekTop10Layer"},          // 67
    {true , false, true ,  0, "CGWeekendPVPNextweekRuleLayer"},           // 68
    {true , false, true ,  0, "CGContactUsLayer"},                        // 69
    {true , false, true ,  0, "CGRewardDetailLayer"},                     // 70
    {true , false, true ,  0, "CGCardGuideLayer"},                        // 71
    {true , false, true ,  0, "CGInviteKeyLayer"},                        // 72
    {true , false, true ,  0, "CGShopMenuLayer"},                         // 73
    {false, false, false,  0, ""},                                        // 74
    {true , false, true ,  0, "CGWorkdayEventLayer"},                     // 75
    {true , false, true ,  0, "CGVipInfoLayer"},                          // 76
    {true , false, true ,  0, "RenamePlayerLayer"},                       // 77
    {false, false, false,  0, ""},                                        // 78
    {false, false, false,  0, ""},                                        // 79
    {false, false, false,  0, ""},                                        // 80
    {false, false, false,  0, ""},                                        // 81
    {false, false, false,  0, ""},                                        // 82
    {false, false, false,  0, ""},                                        // 83
    {false, false, false,  0, ""},                                        // 84
    {true , false, true ,  0, "CGWorkDayBossRuleLayer"},                  // 85
    {false, false, false,  0, ""},                                        // 86
    {true , false, true ,  0, "CGInscriptionViewLayer"},                  // 87
    {false, false, false,  0, ""},                                        // 88
    {false, false, false,  0, ""},                                        // 89
    {true , false, true ,  0, "InscriptionSelectLayer"},                  // 90
    {true , false, true ,  0, "CGInscriptionBlessLayer"},                 // 91
};

// Null for an id out of range, such as -1 or 92, which the accessors below test before they read.
// The row is static constant data, so the pointer stays valid for the whole run.
const ScreenRow* find(int id) { return CGScreenTable::IsValidId(id) ? &kScreens[id] : nullptr; }

}  // namespace

bool CGScreenTable::IsHubFrameScreen(int id) { return find(id) && find(id)->hubFrame; }
bool CGScreenTable::IsTopMenu(int id) { return find(id) && find(id)->topMenu; }
bool CGScreenTable::IsDroppedWhenLeft(int id) { return find(id) && find(id)->droppedWhenLeft; }
int CGScreenTable::TipsType(int id) { return find(id) ? find(id)->tipsType : 0; }
// Out of range the answer is an empty text and not null, so EnterLayer can look at the first
// character without a test: 62 gives "CGPayLayer", 74 gives "".
const char* CGScreenTable::ScreenClass(int id) { return find(id) ? find(id)->screenClass : ""; }
