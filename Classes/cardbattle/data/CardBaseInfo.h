#pragma once

#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

namespace cardbattle {

class CardInfo;

// Read-only definition of a card kind, from "CardBaseInfo.xml"; looked up by card id in a table of 999 slots.
class CardBaseInfo {
 public:
  enum { E_RARE_D = 0, E_RARE_C = 1, E_RARE_B = 2, E_RARE_A = 3, E_RARE_S = 4, E_RARE_ALL = 5 };
  enum { EP_WARLORD = 0, EP_COUNSELLOR = 1, EP_GENERALS = 2, EP_ALL = 3 };
  enum { EC_WEI = 0, EC_SHU = 1, EC_WU = 2, EC_QUN = 3, EC_DONGHAN = 4 };
  enum { E_TYPE_BATTLE = 0, E_TYPE_GOLD = 1, E_TYPE_EXP = 2 };

  static constexpr int kSlotCount = 999;
  static constexpr int kSkillStages = 5;
  static constexpr int kNameCapacity = 32;

  CardBaseInfo();
  explicit CardBaseInfo(TiXmlElement* element);

  // Loads the table; 1 when the document has a root element, else 0. Bad and duplicate ids are logged and skipped.
  static int LoadXml(const std::string& path);
  static void Release();
  // The definition of a card id, or null (logged) for an id outside 0..998 or a free slot.
  static CardBaseInfo* GetCardBaseInfo(int id);

  static int GetCardPower(const CardInfo& card);
  static int GetCardSortID(const CardInfo& card);
  static int GetCardExpSortID(const CardInfo& card);
  static int GetCardGoldSortID(const CardInfo& card);
  static void GetCardGuideList(std::vector<int>& ids);
  static bool CardGuideSortFunction(const CardBaseInfo* a, const CardBaseInfo* b);
  static void FindCardBaseInfo(const std::string& text, std::vector<CardBaseInfo*>& found);

  int GetID() const { return m_ID; }
  float GetAttack() const { return m_AT; }
  float GetHP() const { return m_HP; }
  float GetAPL() const { return m_APL; }
  float GetHPL() const { return m_HPL; }
  const char* GetName() const { return m_Name; }
  const std::string& GetDesc() const { return m_desc; }
  int GetRare() const { return m_Rare; }
  int GetPrepareTurns() const { return m_Pre; }
  int GetProfession() const { return m_Prefession; }
  int GetGrowExp() const { return m_growexp; }
  int GetGold() const { return m_gold; }
  int GetExp() const { return m_exp; }
  int GetCost() const { return m_cost; }
  int GetMaxStar() const { return m_maxstar; }
  int GetCountry() const { return m_shili; }
  int GetType() const { return m_type; }
  bool IsFemale() const { return m_Female; }
  int GetMaxLevel() const;
  int GetPicID() const;
  int GetSellGold(int stars) const;
  // The skill ids of stage 1..5; any other stage gives stage 1's list.
  std::vector<int> GetSkills(int stage) const;

  static const std::string& GetFilePath() { return s_filePath; }

 private:
  static bool LoadXmlFile(const std::string& path, TiXmlDocument& doc);
  // Sort key of a card; a non-battle card of `boostedType` sorts ahead of every battle card.
  static int SortKey(const CardInfo& card, int boostedType);
  void SetName(const char* name);

  int m_ID = 0;
  int m_shili = 0;
  char m_Name[kNameCapacity] = {};
  std::string m_desc;
  int m_Rare = 0;
  float m_AT = 0;
  float m_HP = 0;
  float m_APL = 0;
  float m_HPL = 0;
  int m_Pre = 0;
  int m_cost = 0;
  std::vector<int> m_Skills[kSkillStages];
  int m_Prefession = 0;
  int m_growexp = 0;
  int m_gold = 0;
  int m_exp = 0;
  int m_maxstar = 0;
  int m_picID = 0;
  bool m_Female = false;
  int m_type = 0;

  static CardBaseInfo* m_CardBaseInfos[kSlotCount];
  static bool s_bLoaded;
  static std::string s_filePath;
};

}  // namespace cardbattle
