/*
 * Loads the player's progress at creation, changes it on request and writes it back to the
 * preference store. Progress lives in two places: `myData`, serialized as one record by SaveData,
 * and separate keys for costumes, pets, stages, packs and cool-downs, which are set directly and
 * wait for a flush. A balance change updates the record at once, then either saves or starts a
 * clock that Update watches, and starts a sequence that moves the displayed number towards the new
 * balance. Loading falls back from the record to its last good copy and then to a first-run
 * record.
 */
#include "game/save/PlayerInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/seq/Wait.h"
#include "game/content/DataManager.h"
#include "game/save/Saturating.h"

using eng::PlayerPrefs;

namespace {

constexpr int kTargetFrameRate = 60;
constexpr double kCoolTimeExtraSeconds = 2;  // a cool-down ends this long after its minutes

template <typename E>
std::string Keyed(std::string_view prefix, E key) {
  // The enumerator's number becomes part of the stored key. Renumbering one of these enumerations
  // would therefore attach existing ownership to other items.
  return fmt::format("{}{}", prefix, static_cast<std::int32_t>(key));
}

}  // namespace

// ---- Creation ----

void PlayerInfo::Awake() { BringUp(); }

void PlayerInfo::Init() {
  howToGet = false;
  facebookURL.clear();
  eng::Time::SetTargetFrameRate(kTargetFrameRate);
  eng::Screen::SetNeverSleep(true);
  LoadData();
  LoadCoolTimes();
  // Must follow LoadData: the display starts at the loaded balance instead of counting up from 0.
  showCoin_ = myData.coin;
  showCrystal_ = myData.crystal;
}

void PlayerInfo::Update() {
  // A negative `unsavedSince_` means nothing waits. Unscaled time keeps the clock running while
  // the game's time scale is 0, and SaveData resets it, so a burst of changes costs one save.
  if (unsavedSince_ >= 0 && eng::Time::UnscaledTime() - unsavedSince_ >= kBalanceSaveDelay) SaveData();
}

void PlayerInfo::OnApplicationPause(bool paused) {
  // A surplus copy has not loaded the save; without this check it would write its default record
  // over the real one.
  if (paused && IsRegisteredInstance()) SaveData();
}

void PlayerInfo::OnApplicationQuit() {
  if (IsRegisteredInstance()) SaveData();
}

// ---- The save record ----

void PlayerInfo::LoadData() {
  // Tries the main record first. Each way out either leaves a record that read without repairs
  // untouched or ends in SaveData, so that the store is readable again at the next start.
  const std::string text = PlayerPrefs::GetString(kMyDataKey);
  std::string why;
  std::vector<std::string> repairs;
  if (!text.empty()) {
    if (auto d = MyData::FromBase64(text, &why, &repairs)) {
      myData = *d;
      if (repairs.empty()) return;
      for (const std::string& r : repairs) eng::Log::Warn("MyData: {}", r);
      eng::Log::Warn("MyData: the record as found is kept under \"{}\"", kMyDataUnreadableKey);
      // The original text is put aside before SaveData replaces both "MyData" and the last good
      // copy with the repaired record. The flush in SaveData also carries this key to the disk.
      PlayerPrefs::SetString(kMyDataUnreadableKey, text);
      SaveData();
      return;
    }
    eng::Log::Error("MyData could not be read ({}); the text is kept under \"{}\"", why, kMyDataUnreadableKey);
    // Not flushed here; both outcomes below, the last good copy and the first-run record, end in a
    // SaveData that does it.
    PlayerPrefs::SetString(kMyDataUnreadableKey, text);
  } else if (PlayerPrefs::HasKey(kMyDataKey)) {
    // The key exists but gave no text. `text` is empty then, so the last good copy is tried below.
    eng::Log::Error("MyData is empty or holds no text");
  } else if (PlayerPrefs::HasKey(kMyDataLastGoodKey)) {
    eng::Log::Error("MyData is missing");
  } else {
    StartFirstRun();  // nothing was ever saved
    return;
  }
  const std::string lastGood = PlayerPrefs::GetString(kMyDataLastGoodKey);
  // A copy equal to `text` would fail in the same way, so it is not parsed again.
  if (!lastGood.empty() && lastGood != text) {
    // The failed attempt may have left lines in the list, and they would be logged as repairs of
    // the copy.
    repairs.clear();
    if (auto d = MyData::FromBase64(lastGood, &why, &repairs)) {
      for (const std::string& r : repairs) eng::Log::Warn("MyData.lastGood: {}", r);
      eng::Log::Warn("MyData: loaded the last good copy");
      myData = *d;
      // Writes the copy back under "MyData", so the next start reads it as the main record.
      SaveData();
      return;
    }
    eng::Log::Error("MyData: the last good copy could not be read either ({})", why);
  }
  eng::Log::Warn("MyData: starting from the first-run record");
  StartFirstRun();
}

void PlayerInfo::StartFirstRun() {
  // The reset comes first because each BuyCostume below saves `myData`. Only the record is reset:
  // costumes, pets and stages under their own keys stay as they are when this runs after a failed
  // load.
  myData = MyData{};
  BuyCostume(ECostumeClothes::Normal);
  BuyCostume(ECostumeHead::Normal);
  BuyCostume(ECostumePants::Normal);
  BuyCostume(ECostumeHat::NONE);
  BuyCostume(ECostumeShield::DEFAULT);
  SaveData();
}

void PlayerInfo::SaveData() {
  // Every save writes the current balances, whoever asked for it, so a pending delayed save is no
  // longer needed.
  unsavedSince_ = -1;
  const std::string text = myData.ToBase64();
  // Both keys get the same text before the single flush, so the copy is never older than the
  // record.
  PlayerPrefs::SetString(kMyDataKey, text);
  PlayerPrefs::SetString(kMyDataLastGoodKey, text);
  PlayerPrefs::Save();
}

void PlayerInfo::SoundOn() {
  myData.isSoundOn = true;
  SaveData();
}
void PlayerInfo::SoundOff() {
  myData.isSoundOn = false;
  SaveData();
}
void PlayerInfo::MusicOn() {
  myData.isMusicOn = true;
  SaveData();
}
void PlayerInfo::MusicOff() {
  myData.isMusicOn = false;
  SaveData();
}

// ---- Costumes and pets ----

std::string PlayerInfo::CostumeKey(ECostumeHead key) { return Keyed("COSTUME_HEAD_", key); }
// The costume enumerations need separate prefixes, since the same number can occur in several of
// them.
std::string PlayerInfo::CostumeKey(ECostumeClothes key) { return Keyed("COSTUME_CLOTHES_", key); }
std::string PlayerInfo::CostumeKey(ECostumePants key) { return Keyed("COSTUME_PANTS_", key); }
std::string PlayerInfo::CostumeKey(ECostumeHat key) { return Keyed("COSTUME_HAT_", key); }
std::string PlayerInfo::CostumeKey(ECostumeShield key) { return Keyed("COSTUME_SHIELD_", key); }
std::string PlayerInfo::PetKey(EPet key) { return Keyed("ISHAVEPET_", key); }
std::string PlayerInfo::StageKey(int stageNum) { return fmt::format("IsClearStage_{}", stageNum); }
// Unlike the other keys, this one holds the pack's text from ToString. Changing that text would
// make a recorded purchase impossible to find.
std::string PlayerInfo::PackKey(EStorePack packType) { return fmt::format("{}BOUGHT", ToString(packType)); }

bool PlayerInfo::IsHaveCostume(ECostumeHead key) const { return PlayerPrefs::GetBool(CostumeKey(key)); }
bool PlayerInfo::IsHaveCostume(ECostumeClothes key) const { return PlayerPrefs::GetBool(CostumeKey(key)); }
bool PlayerInfo::IsHaveCostume(ECostumePants key) const { return PlayerPrefs::GetBool(CostumeKey(key)); }
bool PlayerInfo::IsHaveCostume(ECostumeHat key) const { return PlayerPrefs::GetBool(CostumeKey(key)); }
bool PlayerInfo::IsHaveCostume(ECostumeShield key) const { return PlayerPrefs::GetBool(CostumeKey(key)); }

void PlayerInfo::BuyCostume(ECostumeHead key) {
  // The flag is set before SaveData, whose flush takes it to the disk together with the record.
  PlayerPrefs::SetBool(CostumeKey(key), true);
  SaveData();
}
void PlayerInfo::BuyCostume(ECostumeClothes key) {
  PlayerPrefs::SetBool(CostumeKey(key), true);
  SaveData();
}
void PlayerInfo::BuyCostume(ECostumePants key) {
  PlayerPrefs::SetBool(CostumeKey(key), true);
  SaveData();
}
void PlayerInfo::BuyCostume(ECostumeHat key) {
  PlayerPrefs::SetBool(CostumeKey(key), true);
  SaveData();
}
void PlayerInfo::BuyCostume(ECostumeShield key) {
  PlayerPrefs::SetBool(CostumeKey(key), true);
  SaveData();
}

// The counter is stored beside the costume's ownership key and goes up on every call. With a price
// of 3 the calls return false, false, true, and each later call returns true again, because
// nothing here resets the count or checks ownership.
template <typename E>
bool PlayerInfo::CountCostumeVideo(E key, std::int32_t price) {
  const std::string countKey = CostumeAdCountKey(CostumeKey(key));
  const int n = PlayerPrefs::GetInt(countKey, 0) + 1;
  PlayerPrefs::SetInt(countKey, n);
  return n >= price;
}

namespace {
// The catalogue every costume price comes from; its absence is a set-up fault, logged.
const DataManager* Catalogue() {
  if (!DataManager::Instance()) eng::Log::Error("PlayerInfo: no DataManager for a costume price");
  return DataManager::Instance();
}
}  // namespace

// Without the catalogue the video still counts, but nothing is granted.
bool PlayerInfo::ShowCostumeAD(ECostumeHead key) {
  // The catalogue price is read as a number of videos here. Without a catalogue the highest int32
  // stands in, a count that is not reached in practice.
  const DataManager* dm = Catalogue();
  return CountCostumeVideo(key, dm ? dm->GetCostumeHead(key).price : std::numeric_limits<std::int32_t>::max());
}
bool PlayerInfo::ShowCostumeAD(ECostumeClothes key) {
  const DataManager* dm = Catalogue();
  return CountCostumeVideo(key, dm ? dm->GetCostumeClothes(key).price : std::numeric_limits<std::int32_t>::max());
}
bool PlayerInfo::ShowCostumeAD(ECostumePants key) {
  const DataManager* dm = Catalogue();
  return CountCostumeVideo(key, dm ? dm->GetCostumePants(key).price : std::numeric_limits<std::int32_t>::max());
}
bool PlayerInfo::ShowCostumeAD(ECostumeHat key) {
  const DataManager* dm = Catalogue();
  return CountCostumeVideo(key, dm ? dm->GetCostumeHat(key).price : std::numeric_limits<std::int32_t>::max());
}
bool PlayerInfo::ShowCostumeAD(ECostumeShield key) {
  const DataManager* dm = Catalogue();
  return CountCostumeVideo(key, dm ? dm->GetCostumeShield(key).price : std::numeric_limits<std::int32_t>::max());
}

int PlayerInfo::GetShowCostumeADCount(ECostumeHead key) const {
  // Uses the same key as CountCostumeVideo, so it shows the progress that ShowCostumeAD has
  // recorded, including videos past the price.
  return PlayerPrefs::GetInt(CostumeAdCountKey(CostumeKey(key)));
}
int PlayerInfo::GetShowCostumeADCount(ECostumeClothes key) const {
  return PlayerPrefs::GetInt(CostumeAdCountKey(CostumeKey(key)));
}
int PlayerInfo::GetShowCostumeADCount(ECostumePants key) const {
  return PlayerPrefs::GetInt(CostumeAdCountKey(CostumeKey(key)));
}
int PlayerInfo::GetShowCostumeADCount(ECostumeHat key) const {
  return PlayerPrefs::GetInt(CostumeAdCountKey(CostumeKey(key)));
}
int PlayerInfo::GetShowCostumeADCount(ECostumeShield key) const {
  return PlayerPrefs::GetInt(CostumeAdCountKey(CostumeKey(key)));
}

bool PlayerInfo::IsHavePet(EPet key) const { return PlayerPrefs::GetBool(PetKey(key)); }
// Grants the pet rather than returning one. Unlike BuyCostume it does not save, so the flag waits
// for the next flush.
void PlayerInfo::GetPet(EPet key) { PlayerPrefs::SetBool(PetKey(key), true); }

// ---- Currencies ----

void PlayerInfo::AddCoin(int i, bool isSave, float delay, float duration) {
  // The real balance changes immediately and only the display lags behind. Checks on what the
  // player can afford must read `myData.coin`, not SHOWCOIN().
  myData.coin = SaturatingAdd(myData.coin, i);
  if (isSave)
    SaveData();
  else
    NoteUnsavedBalance();
  coinDelay = delay;
  coinDuration = duration;
  StartCount(ECurrency::Coin, coinDelay, coinDuration);
}

void PlayerInfo::AddDiamond(int i, bool isSave, float delay, float duration) {
  // Follows the same steps as AddCoin, with its own delay, duration and displayed value.
  myData.crystal = SaturatingAdd(myData.crystal, i);
  if (isSave)
    SaveData();
  else
    NoteUnsavedBalance();
  diaDelay = delay;
  diaDuration = duration;
  StartCount(ECurrency::Diamond, diaDelay, diaDuration);
}

void PlayerInfo::NoteUnsavedBalance() {
  // Only the first unsaved change starts the clock. If each change restarted it, a steady flow of
  // coins could put the save off without end. Changes at 10.0, 10.4 and 10.9 seconds are all saved
  // by the first Update at or after 11.0.
  if (unsavedSince_ < 0) unsavedSince_ = eng::Time::UnscaledTime();
}

// Coins and diamonds use different sequence names, so both counts can run side by side. The
// displayed value is passed as the start at the moment of the call, which lets a restarted count
// go on without a jump.
void PlayerInfo::StartCount(ECurrency currency, float delay, float duration) {
  const bool coin = currency == ECurrency::Coin;
  // The named start stops the running count of the same currency.
  StartSequence(coin ? "CoinCount" : "DiamondCount",
                CountUp(currency, coin ? showCoin_ : showCrystal_, delay, duration));
}

eng::Sequence PlayerInfo::CountUp(ECurrency currency, int start, float delay, float length) {
  // The delay runs in real time, but the count below adds up DeltaTime, which follows the time
  // scale.
  co_await eng::wait::Realtime(delay);
  const bool coin = currency == ECurrency::Coin;
  double elapsed = 0;
  for (;;) {
    elapsed += eng::Time::DeltaTime();
    // A count of no length shows the balance at its first step.
    const double t = length > 0 ? std::clamp(elapsed / length, 0.0, 1.0) : 1.0;
    // Read again at every step, so the count ends on the balance as it is then. In double the
    // difference can't overflow and int values stay exact. From 100 to 250, a quarter of the way
    // shows 137.
    const double target = coin ? myData.coin : myData.crystal;
    const int shown = static_cast<int>(start + (target - start) * t);  // truncates toward zero
    (coin ? showCoin_ : showCrystal_) = shown;
    // Leaves only after the final value is stored; at t = 1 that is exactly the target.
    if (t >= 1) break;
    co_await eng::wait::Frame();
  }
}

// ---- Free-video cool-downs ----

std::string_view PlayerInfo::CoolTimeKey(ERewardVideo rewardVideo) {
  switch (rewardVideo) {
    case ERewardVideo::FREE_DIAMOND:
      return "DiamondCoolTime";
    case ERewardVideo::FREE_GOLDBOX:
      return "GoldBoxCoolTime";
    case ERewardVideo::FREE_EXPENSIVEGOLDBOX:
      return "ExpensiveGoldBoxCoolTime";
  }
  return {};
}

// Must handle the same values as CoolTimeKey. LoadCoolTimes uses the pointer without a null test,
// so a video added to its list needs a case in both functions.
eng::LocalDateTime* PlayerInfo::CoolTimeField(ERewardVideo rewardVideo) {
  switch (rewardVideo) {
    case ERewardVideo::FREE_DIAMOND:
      return &diamondRewardVideoCoolTime;
    case ERewardVideo::FREE_GOLDBOX:
      return &goldBoxRewardVideoCoolTime;
    case ERewardVideo::FREE_EXPENSIVEGOLDBOX:
      return &expensiveGoldBoxRewardVideoCoolTime;
  }
  return nullptr;
}

const eng::LocalDateTime* PlayerInfo::CoolTimeField(ERewardVideo rewardVideo) const {
  // The cast only avoids a second switch: the other overload just takes an address, and the caller
  // gets it back as a pointer to const.
  return const_cast<PlayerInfo*>(this)->CoolTimeField(rewardVideo);
}

void PlayerInfo::LoadCoolTimes() {
  for (ERewardVideo v : {ERewardVideo::FREE_DIAMOND, ERewardVideo::FREE_GOLDBOX, ERewardVideo::FREE_EXPENSIVEGOLDBOX}) {
    const std::string_view key = CoolTimeKey(v);
    const std::string text = PlayerPrefs::GetString(key);
    // Nothing is stored until a cool-down has been started; the field then keeps its default,
    // which reads as no cool-down.
    if (text.empty()) continue;
    std::int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // from_chars stops at the first character that is no digit, so the end is checked as well:
    // "123abc" is rejected instead of being read as 123.
    if (ec != std::errc{} || end != text.data() + text.size()) {
      eng::Log::Warn("{}: \"{}\" is no date; the cool-down is ignored", key, text);
      continue;
    }
    if (binary == -1) continue;  // written by builds that cleared a cool-down this way
    if (auto date = eng::LocalDateTime::FromBinary(binary))
      *CoolTimeField(v) = *date;
    else
      eng::Log::Warn("{}: {} is out of the date range; the cool-down is ignored", key, binary);
  }
}

void PlayerInfo::ShowAdsDiamondRewardVideo(ERewardVideo rewardVideo, int coolTime) {
  eng::LocalDateTime* field = CoolTimeField(rewardVideo);
  // Checked before anything is written, because such a value has no field and CoolTimeKey would
  // return an empty key for it.
  if (!field) {
    eng::Log::Warn("ShowAdsDiamondRewardVideo: no free video {}", static_cast<int>(rewardVideo));
    return;
  }
  *field = eng::LocalDateTime::Now().AddMinutes(coolTime).AddSeconds(kCoolTimeExtraSeconds);
  // Stores the end time, not the time left, so the cool-down goes on while the program is closed.
  PlayerPrefs::SetString(CoolTimeKey(rewardVideo), std::to_string(field->ToBinary()));
}

std::string PlayerInfo::GetRewardVideoLeftCoolTime(ERewardVideo rewardVideo) const {
  const eng::LocalDateTime* field = CoolTimeField(rewardVideo);
  // A value without a cool-down field reads the same as an available video.
  if (!field) return GetTimeToString(0);
  // Once the end has passed, or when no cool-down was set, the difference is not positive and
  // GetTimeToString gives "00:00".
  return GetTimeToString(field->Ticks() - eng::LocalDateTime::Now().Ticks());
}

std::string PlayerInfo::GetTimeToString(std::int64_t spanTicks) {
  if (spanTicks <= 0) return "00:00";
  const std::int64_t totalSeconds = spanTicks / eng::LocalDateTime::kTicksPerSecond;
  // A span of 125 seconds gives "02:05", and so does one of 3725 seconds, because the full hour is
  // dropped.
  return fmt::format("{:02}:{:02}", (totalSeconds / 60) % 60, totalSeconds % 60);
}

// ---- Stages and packs ----

bool PlayerInfo::IsClearStage(int stageNum) const { return PlayerPrefs::GetBool(StageKey(stageNum)); }
// Writes only the flag for this stage number; lower stages are not marked along with it.
void PlayerInfo::ClearStage(int stageNum) { PlayerPrefs::SetBool(StageKey(stageNum), true); }
bool PlayerInfo::IsBuyStarterPack() const { return PlayerPrefs::GetBool(kStarterPackKey); }
void PlayerInfo::BuyStarterPack() { PlayerPrefs::SetBool(kStarterPackKey, true); }
bool PlayerInfo::IsBoughtPackge(EStorePack packType) const { return PlayerPrefs::GetBool(PackKey(packType)); }
// Sets a key per pack, separate from the starter pack's fixed key, so BuyStarterPack and this
// function do not affect each other's answers.
void PlayerInfo::BuyPackge(EStorePack packType) { PlayerPrefs::SetBool(PackKey(packType), true); }

void PlayerInfo::LoadExtraData(bool /*isSuccess*/) {}
