#pragma once
// The player's saved progress and the values shown for it. One PlayerInfo lives from its first use
// to the end of the program, on an object "@PlayerInfo" that survives scene changes; everything
// reaches it through GetOrCreate(), which creates it (Instance() reads null before that). A later
// copy (one placed in a scene) destroys its own object.
//
// What it keeps in the preference store (PlayerPrefs):
//   "MyData"                     the save record (MyData.h), Base64 text; flushed by SaveData
//   "MyData.lastGood"            a copy of the record written with every SaveData
//   "MyData.unreadable"          a stored record that could not be read, kept for inspection
//   "COSTUME_HEAD_{n}" (and _CLOTHES_, _PANTS_, _HAT_, _SHIELD_)   bool, costume n owned
//   costume key + "_AdShowCount" int, rewarded videos watched towards that costume
//   "ISHAVEPET_{n}"              bool, pet n owned
//   "IsClearStage_{n}"           bool, the boss of wave n × 10 beaten (unlocks start point n)
//   "DiamondCoolTime", "GoldBoxCoolTime", "ExpensiveGoldBoxCoolTime"
//                                decimal text of the cool-down's end in LocalDateTime's binary form
//   "STARTERPACKBUY"             bool; "<EStorePack name>BOUGHT" bool, pack bought
// Only SaveData flushes the store; the other writes reach the disk with the next flush.
//
// What the player saw is what the store holds: besides the saves the callers ask for, the record is
// saved at quit (OnApplicationQuit), when the app goes to the background, and at most
// kBalanceSaveDelay real seconds after a balance changed without a save (AddCoin / AddDiamond with
// isSave false: the coins of every floor). The changes of that second go to the disk as one
// transaction.
//
// A stored record that cannot be read never stops the game: the error is logged, the text is kept
// under "MyData.unreadable", and the last good copy is loaded (and saved back), or, without one,
// the first-run record. A "MyData" that is missing, empty or no text while a last good copy exists
// loads that copy the same way (only a store holding neither is a first run). A record that reads
// only after field repairs (MyData.h) loads repaired, with a warning per field; the text as found
// goes under "MyData.unreadable" and the repaired record is saved.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSingleton.h"
#include "engine/platform/LocalDateTime.h"
#include "game/save/MyData.h"

class PlayerInfo : public eng::Behaviour, public eng::ServiceSingleton<PlayerInfo> {
 public:
  static constexpr std::string_view kMyDataKey = "MyData";
  static constexpr std::string_view kMyDataLastGoodKey = "MyData.lastGood";
  static constexpr std::string_view kMyDataUnreadableKey = "MyData.unreadable";
  static constexpr std::string_view kStarterPackKey = "STARTERPACKBUY";
  static constexpr std::string_view kObjectName = "@PlayerInfo";  // the object GetOrCreate() makes
  // Real seconds an unsaved balance change may wait before the record is saved.
  static constexpr double kBalanceSaveDelay = 1.0;

  // Count animations of the shown balances. AddCoin / AddDiamond set them from their arguments.
  float coinDelay = 0;        // real seconds before the coin count starts
  float coinDuration = 0.2f;  // scaled seconds the coin count takes
  float diaDelay = 0;         // the same for diamonds
  float diaDuration = 0.2f;

  MyData myData;            // the save record, loaded at creation
  int selectStageNum = 0;   // start point of the next run: waves from selectStageNum × 10 + 1; -1 the tutorial
  std::string facebookURL;  // link of the social buttons; nothing sets it
  bool howToGet = false;    // flag the lobby waits on; nothing sets it
  // Ends of the free-video cool-downs (MinValue: none running). ShowAdsDiamondRewardVideo sets and
  // stores them.
  eng::LocalDateTime diamondRewardVideoCoolTime;
  eng::LocalDateTime goldBoxRewardVideoCoolTime;
  eng::LocalDateTime expensiveGoldBoxRewardVideoCoolTime;

  // The balances as displayed: they follow `coin` and `crystal` with a short count.
  int SHOWCOIN() const { return showCoin_; }
  void SetSHOWCOIN(int v) { showCoin_ = v; }
  int SHOWCRYSTAL() const { return showCrystal_; }
  void SetSHOWCRYSTAL(int v) { showCrystal_ = v; }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Writes myData under "MyData" (and its last good copy) and flushes the store.
  void SaveData();
  void SoundOn();
  void SoundOff();
  void MusicOn();
  void MusicOff();

  bool IsHaveCostume(ECostumeHead key) const;
  bool IsHaveCostume(ECostumeClothes key) const;
  bool IsHaveCostume(ECostumePants key) const;
  bool IsHaveCostume(ECostumeHat key) const;
  bool IsHaveCostume(ECostumeShield key) const;
  // Marks the costume owned, then SaveData.
  void BuyCostume(ECostumeHead key);
  void BuyCostume(ECostumeClothes key);
  void BuyCostume(ECostumePants key);
  void BuyCostume(ECostumeHat key);
  void BuyCostume(ECostumeShield key);
  // Counts one rewarded video watched for the costume (not flushed); true once the count has
  // reached the costume's price. The caller then grants it with BuyCostume.
  bool ShowCostumeAD(ECostumeHead key);
  bool ShowCostumeAD(ECostumeClothes key);
  bool ShowCostumeAD(ECostumePants key);
  bool ShowCostumeAD(ECostumeHat key);
  bool ShowCostumeAD(ECostumeShield key);
  int GetShowCostumeADCount(ECostumeHead key) const;
  int GetShowCostumeADCount(ECostumeClothes key) const;
  int GetShowCostumeADCount(ECostumePants key) const;
  int GetShowCostumeADCount(ECostumeHat key) const;
  int GetShowCostumeADCount(ECostumeShield key) const;

  bool IsHavePet(EPet key) const;
  void GetPet(EPet key);  // not flushed

  // Adds `i` (negative to spend) to the balance, saves when `isSave`, and counts the shown value
  // from what it shows now to the new balance: after `delay` real seconds, over `duration` scaled
  // seconds (so the count holds while the time scale is 0). A call during a running count restarts
  // it from the value shown at that moment. Callers check the balance before spending.
  void AddCoin(int i, bool isSave, float delay, float duration);
  void AddDiamond(int i, bool isSave, float delay, float duration);

  // Starts a free video's cool-down: it ends `coolTime` minutes + 2 seconds from now (not flushed).
  void ShowAdsDiamondRewardVideo(ERewardVideo rewardVideo, int coolTime);
  // Time left of that cool-down as "mm:ss"; exactly "00:00" when the video is available.
  std::string GetRewardVideoLeftCoolTime(ERewardVideo rewardVideo) const;
  // "mm:ss" of a span of 100 ns ticks: minutes without whole hours, seconds, both zero-padded;
  // "00:00" for a span that is not positive.
  static std::string GetTimeToString(std::int64_t spanTicks);

  bool IsClearStage(int stageNum) const;
  void ClearStage(int stageNum);  // not flushed
  bool IsBuyStarterPack() const;
  void BuyStarterPack();  // not flushed
  bool IsBoughtPackge(EStorePack packType) const;
  void BuyPackge(EStorePack packType);  // not flushed
  // Kept for the services' callback; does nothing.
  void LoadExtraData(bool isSuccess);

  // Preference-store keys.
  static std::string CostumeKey(ECostumeHead key);
  static std::string CostumeKey(ECostumeClothes key);
  static std::string CostumeKey(ECostumePants key);
  static std::string CostumeKey(ECostumeHat key);
  static std::string CostumeKey(ECostumeShield key);
  static std::string CostumeAdCountKey(const std::string& costumeKey) { return costumeKey + "_AdShowCount"; }
  static std::string PetKey(EPet key);
  static std::string StageKey(int stageNum);
  static std::string PackKey(EStorePack packType);
  // "DiamondCoolTime", "GoldBoxCoolTime", "ExpensiveGoldBoxCoolTime"; empty for another value.
  static std::string_view CoolTimeKey(ERewardVideo rewardVideo);

 private:
  enum class ECurrency { Coin, Diamond };

  friend class eng::ServiceSingleton<PlayerInfo>;
  // The creation steps of the registered copy (loads the save).
  void Init();
  void LoadData();
  void StartFirstRun();
  void LoadCoolTimes();
  template <typename E>
  bool CountCostumeVideo(E key, std::int32_t price);
  eng::LocalDateTime* CoolTimeField(ERewardVideo rewardVideo);
  const eng::LocalDateTime* CoolTimeField(ERewardVideo rewardVideo) const;
  // Starts the balance-save clock unless it runs already (Update saves when it is due).
  void NoteUnsavedBalance();
  void StartCount(ECurrency currency, float delay, float duration);
  eng::Sequence CountUp(ECurrency currency, int start, float delay, float length);

  // Real time of the first balance change since the last save; negative when nothing waits.
  double unsavedSince_ = -1;
  int showCoin_ = 0;
  int showCrystal_ = 0;
};
