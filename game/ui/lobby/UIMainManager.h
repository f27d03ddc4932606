#pragma once
// The lobby's controller ("MainUI"): one wide strip of five full-screen pages (weapons, dressing
// room, home, pets, shop) that the player flicks or drags sideways, a row of page buttons at the
// bottom, the page title at the top, each page's music, the stage popup and the small popups, the
// centred toast messages, the lobby tutorial chain, the weapon level compensation and the back key.
//
// Input: the strip follows the first pointer that goes down over the lobby itself (its touch area
// or a page; not over a popup or a cover), read from the frame's pointer events the way a finger
// is. While the strip follows a drag the UI's event system is off, so a button under the finger
// does not fire. touchBlockBool (popups, reward animations, a run start) stops all of it.
//
// Units: canvas units (1242 wide). The snap's bonus for the page the finger moved towards is
// 2 units of the world view (16 units tall), kFavouredBonus canvas units.
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/Curve.h"
#include "engine/seq/Sequence.h"

namespace eng {
class Animator;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class ScreenLayout;

class UIMainManager : public eng::Behaviour, public eng::SceneSingleton<UIMainManager> {
 public:
  static constexpr int kPageCount = 5;
  static constexpr int kWeaponPage = 0;
  static constexpr int kCostumePage = 1;
  static constexpr int kHomePage = 2;
  static constexpr int kPetPage = 3;
  static constexpr int kShopPage = 4;
  // Title keys and music of pages 0..4.
  static constexpr std::array<const char*, kPageCount> kPageTitleKeys{"weapon", "costume", "main", "pet", "shop"};
  static constexpr std::array<const char*, kPageCount> kPageMusic{"rpg_16_loop", "rpg_16_loop", "promotion_001",
                                                                  "rpg_16_loop", "rpg_16_loop"};
  static constexpr float kPageSpacing = 1.3333f;                     // × canvas width between page centres
  static constexpr float kMoveTime = 0.4f;                           // seconds of game time a page move takes
  static constexpr float kFavouredBonus = 2.f * 2208.f / 16.f;       // canvas units (2 world units)
  static constexpr float kMusicFade = 0.8f;                          // seconds of a page's music cross-fade
  static constexpr float kMusicVolume = 0.2f;                        // the lobby's music master volume
  static constexpr float kReferenceWidth = 1242.f;                   // the thresholds' canvas width
  static constexpr float kWeaponLimitButtonDelay = 4.f;              // real seconds before the reward can be taken
  static constexpr int kWeaponLimitLevel = 30;                       // levels above are compensated
  static constexpr int kDebugCoins = 112854, kDebugDiamonds = 2678;  // developer actions

  // --- state (start values as constructed) ---
  int selectScrollNum = kHomePage;         // the page shown
  int goIndex = 0;                         // the page a button-driven move goes to
  eng::Vec3 clickPos{};                    // canvas point where the current touch began
  eng::Vec3 movePos{};                     // where it was on the last drag step (zero: no step yet)
  float moveDistance = 0;                  // horizontal drag since the touch began, + to the right
  float clickTime = 0;                     // game time at which the touch began
  float scrollMoveMin = 30;                // drag below which the strip does not follow (scaled at the first frame)
  float scrollMoveDist = 60;               // drag a quick flick must exceed (scaled)
  float scrollAutoTouchTime = 0.3f;        // longest touch, seconds, that still counts as a flick
  float sizeX = 0;                         // canvas width, taken on the first frame
  bool isAllDisable = true;                // every page but the shown one is hidden
  bool dontReset = false;                  // a button-driven move runs: the next snap request is swallowed
  bool touchBlockBool = false;             // page dragging is blocked
  bool fastDragBlock = false;              // a vertical list of a page is being dragged
  std::function<void()> backButtonAction;  // what the back key does (the stage popup sets it)
  int rewardDia = 0;                       // diamonds owed by the weapon level compensation
  bool soundFirst = true;                  // the first SoundOn() after creation plays no click

  // --- scene references (the layouts' nodes; each may be empty) ---
  eng::Ref<eng::RectTransform> myCanvasRect;
  eng::Curve scrollAnimCurve;                                 // 0..1 over a page move's 0..1
  std::vector<eng::Ref<eng::RectTransform>> scrollListTrans;  // the five pages, in order
  eng::Ref<eng::RectTransform> scrollTrans;                   // the strip carrying them
  eng::Ref<eng::GameObject> touchArea;                        // the full-screen touch area behind the pages
  std::vector<eng::Ref<eng::GameObject>> activeDownButtons, inactiveDownButtons;  // page button looks
  eng::Ref<eng::Text> topSceneName;
  eng::Ref<eng::GameObject> touchBlockObj;
  eng::Ref<eng::GameObject> gameStartPopupObj;
  eng::Ref<eng::Animator> mainCharAnim;
  eng::Ref<eng::RectTransform> logoTrans, gameStartBtnTrans, youtubeBtnTrans, facebookBtnTrans;
  eng::Ref<eng::GameObject> settingPopupObj, rateUsPopup;
  const ScreenLayout* messageSrc = nullptr;  // template of a centred toast
  std::vector<eng::Ref<eng::GameObject>> tutorialObjs;
  eng::Ref<eng::GameObject> tutorial2GoShop;
  std::vector<eng::Ref<eng::GameObject>> tutoDisableShopObj;
  eng::Ref<eng::GameObject> tutorial2GaCha, tutorial2GoInven, tutorial2Upgrade;
  eng::Ref<eng::GameObject> weaponLimitRewardPopupObj, weaponLimitRewardButtonObj;
  eng::Ref<eng::Text> weaopnLimitRewardDiaText;
  eng::Ref<eng::GameObject> howToGetObj;
  eng::Ref<eng::GameObject> soundOn, soundOff, musicOn, musicOff;
  // The diamond fly animation of the reward pickups (GetItemDirection.GetDiamond). Unset: a log line.
  std::function<void()> getDiamondDirection;

  // Built-in links of this build (empty: the button opens nothing).
  std::string facebookLink, youtubeLink, moreGamesLink;

  // --- called by other parts ---
  void GoGameScene();
  void TouchBlockOn();
  void TouchBlockOff();
  void OnlyScrollBlockOn() { touchBlockBool = true; }
  void OnlyScrollBlockOff() { touchBlockBool = false; }
  void OnlyScrollBlockReset();
  // Shows a centred toast with `message` under the canvas.
  void CenterMessage(const std::string& message);
  void ScrollMoveIndex(int index);
  void TutorialGoInvenStart();

  // --- bound to controls ---
  void GameStart();
  void SettingOn();
  void TouchDown(eng::Vec2 canvasPoint);
  void TouchDrag(eng::Vec2 canvasPoint);
  void TouchUp();
  void TutorialGoShopComplete();
  void TutorialGaChaComplete();
  void TutorialGoInventoryComplete();
  void TutorialUpgradeComplete();
  void WeaponLimitRewardRecive();
  void SoundOn();
  void SoundOff();
  void MusicOn();
  void MusicOff();
  void OpenURLFaceBook();
  void OpenURLYoutube();
  void OpenURLMoreGames();
  // Developer actions.
  void Reset();
  void AddCoin();
  void AddDiamond();
  void AddWeapon();

  // The page's centre, in canvas units from the screen's centre (the strip's offset included).
  float PageOffset(int index) const;
  bool IsMoving() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetTitle(int index);
  void SetPageButtons(int index);
  void ShowPage(int index, bool show);
  void ScrollUIDisable();
  void ScrollReset();
  void StopMoves();
  void ClearDrag();
  void SetUiInput(bool enabled);
  void ReadPointer();
  bool IsOverLobby(eng::Vec2 canvasPoint) const;
  void WeaponLevelCompensation();
  void SetLobbyTrack();
  void OpenLink(const std::string& url);
  eng::Sequence StartNextFrame();
  eng::Sequence ScrollMoveNum(float target, bool endsSnap);
  eng::Sequence ShowButtonLater(float seconds);
  eng::Sequence WaitHowToGet();
  eng::Sequence GameStartSequence();
  void ScrollMoveCenter();

  static constexpr int kNoPointer = -99;
  int pointerId_ = kNoPointer;  // the pointer the strip follows
  bool dragTookInput_ = false;  // the strip follows a drag: UI input is off and the blocker shows
  eng::Event<const std::string&>::Token messageToken_ = 0;
};
