/*
 * Assembles the play screen and wires it up. BuildPlayScreen builds the heads-up display first,
 * hangs the end screens and popups under its canvas, adds a UIGameManager to that canvas and fills
 * its fields with nodes looked up by name. Input runs from the controls through small handlers
 * into UIGameManager methods. Labels and icons that appear during play are handed over as
 * templates, functions that build a fresh copy when called. The needs lists name the nodes looked
 * up here, so a renamed node has to change in the layout, its list and the lookup together.
 */
#include "game/ui/play/PlayScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingManager.h"
#include "game/fx/ParticleCollisionTest.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/play/CoinText.h"
#include "game/ui/play/CustomButton.h"
#include "game/ui/play/DamageText.h"
#include "game/ui/play/GetItemDirection.h"
#include "game/ui/play/GetItemDirectionMove.h"
#include "game/ui/play/HeartMove.h"
#include "game/ui/play/ScoreScene.h"
#include "game/ui/play/TutorialPanels.h"
#include "game/ui/play/UIGameManager.h"

namespace {

using EPart = LayoutNeed::EPart;

// Sizes both the needs list and the binding loop. Slots count from 0, so the bonus heart is
// Heart3.
constexpr int kHeartSlots = 4;  // three hearts and the pet's bonus heart

// Numbers the nodes of a row: Slot("Heart", 2) gives "Heart2" and Slot("Tutorial0", 1) gives
// "Tutorial01".
std::string Slot(const char* base, int i) { return base + std::to_string(i); }

const eng::Sprite* Sprite(std::string_view name) { return eng::SpriteAtlas::Main().Get(name); }

// A template that builds one node of the templates layout (and its subtree) afresh.
eng::Template FromLayout(std::string_view node, std::function<void(eng::GameObject*)> dress) {
  // The node name is copied into the lambda because the template is kept and called later, when
  // the caller's string_view may no longer be valid. Nothing is looked up or built until that
  // call.
  return [node = std::string(node), dress = std::move(dress)]() -> eng::GameObject* {
    const ScreenLayout& all = ScreenLibrary::Get(PlayScreen::kTemplateLayout, PlayScreen::TemplateNeeds());
    const LayoutNode* n = all.Find(node);
    // An unknown node makes the template return null, and dress is not run.
    if (!n) return nullptr;
    // The node is copied in as the root of a layout of its own, so only this label or icon is
    // built and not its siblings. The path is carried over from the source layout.
    ScreenLayout one;
    one.path = all.path;
    one.root = *n;
    eng::GameObject* g = ScreenBuilder::Build(one).root();
    // dress runs on the root of each copy once Build has returned, to add the behaviour that
    // belongs to this kind of label or icon.
    if (g && dress) dress(g);
    return g;
  };
}

// Binds a thumb control: its face is the child `face`; a slide control also has its slide parts,
// named after `parts` ("Attack" → AttackSlide, AttackTrack, AttackGlow, AttackHandle, AttackGauge).
CustomButton* Thumb(const BuiltScreen& s, const char* control, const std::string& face, const char* sprite,
                    const char* parts = nullptr) {
  eng::GameObject* g = s.Find(control);
  // A missing control gives null, and each caller tests the result before it subscribes.
  if (!g) return nullptr;
  auto* b = g->AddComponent<CustomButton>();
  b->targetImage = s.Get<eng::Image>(face);
  if (sprite) {
    b->type = ButtonType::Sprite;
    b->onUpSprite = Sprite(sprite);
    // The pressed picture is found by its suffix: "ui/btn/jump" pairs with "ui/btn/jump_pressed".
    // A new control therefore needs both pictures in the atlas.
    b->onDownSprite = Sprite(std::string(sprite) + "_pressed");
  }
  if (parts) {
    const std::string p = parts;
    // slideArrowImage holds the whole slide object, not a picture, in spite of its name. A control
    // without parts leaves these five fields at their defaults, as left, right and shield do.
    b->slideArrowImage = s.Find(p + "Slide");
    b->swipeImage = s.Get<eng::Image>(p + "Track");
    b->glowImage = s.Get<eng::Image>(p + "Glow");
    b->slideRectransform = s.Rect(p + "Handle");
    b->targetSlideImage = s.Get<eng::Image>(p + "Gauge");
  }
  return b;
}

void OnClick(const BuiltScreen& s, std::string_view node, std::function<void()> fn) {
  // A node that is missing or has no Button is skipped silently, so a click that does nothing may
  // point to a name that does not match the layout.
  if (auto* b = s.Get<eng::Button>(node)) b->onClick.Subscribe(std::move(fn));
}

// The first five names have to match the ones Thumb looks up. The Face entry is the control's own
// face, which is why JumpFace and AttackFace do not appear in the fixed part of Needs.
std::vector<LayoutNeed> SlideNeeds(const std::string& p) {
  return {{p + "Slide", EPart::Any},  {p + "Track", EPart::Image}, {p + "Glow", EPart::Image},
          {p + "Handle", EPart::Any}, {p + "Gauge", EPart::Image}, {p + "Face", EPart::Image}};
}

// The fireworks of the game-clear show: shells that burst into the game's firework pictures, in
// front of the view; played on game time by ParticleCollisionTest.
eng::GameObject* BuildFireworks() {
  eng::GameObject* g = eng::GameObject::Create("Fireworks");
  auto* ps = g->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.2f;
  // With the steady rate at 0, the shells come from the burst alone.
  ps->rateOverTime = 0;
  ps->bursts.push_back({0, 2});
  ps->startLifetime = {0.9f, 1.4f};
  ps->startSpeed = {3, 6};
  ps->startSize = {1.6f, 2.6f};
  ps->shape = eng::EParticleShape::Box;
  ps->boxSize = {7, 6};
  // The curve scales the start size over the fraction of a shell's life: a shell of size 2 is
  // drawn at 0.2 at birth, 1.8 at half its life and 2.4 at the end.
  ps->sizeOverLifetime = eng::Curve{{0, 0.1f}, {0.5f, 0.9f}, {1, 1.2f}};
  // Full opacity holds for three quarters of the life: a shell that lives 1.2 s starts to fade at
  // 0.9 s.
  ps->colorOverLifetime = eng::Gradient{{0, {1, 1, 1, 1}}, {0.75f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  // Takes fx/firework/0 to fx/firework/3, so the loop bound has to match the pictures in the
  // atlas.
  for (int i = 0; i < 4; ++i) ps->sprites.push_back(Sprite("fx/firework/" + std::to_string(i)));
  ps->blend = eng::EBlend::Additive;
  ps->SetSortingLayerName("UI");
  g->AddComponent<ParticleCollisionTest>();
  // Together with playOnAwake = false this keeps the fireworks still until the object is activated
  // and played.
  g->SetActive(false);
  return g;
}

}  // namespace

// EPart::Any marks nodes used only as an object or a rectangle; the other kinds ask for a
// component on the node. A node newly bound from the heads-up display belongs in this list too.
std::vector<LayoutNeed> PlayScreen::Needs() {
  std::vector<LayoutNeed> needs = {{"Main", EPart::Group},        {"DamagePos", EPart::Any},
                                   {"Wave", EPart::Text},         {"Score", EPart::Text},
                                   {"WaveBarFill", EPart::Image}, {"WaveArrow", EPart::Any},
                                   {"CoinIcon", EPart::Image},    {"CoinCount", EPart::Text},
                                   {"CoinMsgAnchor", EPart::Any}, {"DiamondIcon", EPart::Image},
                                   {"DiamondCount", EPart::Text}, {"DiamondMsgAnchor", EPart::Any},
                                   {"FloorBar", EPart::Image},    {"FloorBarFill", EPart::Image},
                                   {"FloorBarHp", EPart::Text},   {"Combo", EPart::Group},
                                   {"ComboText", EPart::Text},    {"StageBanner", EPart::Group},
                                   {"StageWave", EPart::Text},    {"StageName", EPart::Text},
                                   {"BossBanner", EPart::Text},   {"BossBannerShadow", EPart::Text},
                                   {"LeftFace", EPart::Image},    {"RightFace", EPart::Image},
                                   {"ShieldFace", EPart::Image},  {"ShieldCoolTime", EPart::Image},
                                   {"SideLeft", EPart::Image},    {"SideRight", EPart::Image},
                                   {"BloodScreen", EPart::Image}, {"WhiteScreen", EPart::Image},
                                   {"HeartPivot", EPart::Any},    {"ItemDirection", EPart::Any},
                                   {"TouchBlock", EPart::Image},  {"pause", EPart::Button}};
  // Adds Heart0 to Heart3 and Blank0 to Blank3, the same names the binding loop in BuildPlayScreen
  // asks for.
  for (int i = 0; i < kHeartSlots; ++i) {
    needs.push_back({Slot("Heart", i), EPart::Image});
    needs.push_back({Slot("Blank", i), EPart::Image});
  }
  // Listed as images and not as buttons, because Thumb adds their CustomButton in code. pause is
  // the one control in this list whose Button has to come from the layout.
  for (const char* c : {"left", "right", "shield", "jump", "attack"}) needs.push_back({c, EPart::Image});
  for (const char* p : {"Attack", "Jump"})
    for (LayoutNeed& n : SlideNeeds(p)) needs.push_back(n);
  return needs;
}

std::vector<LayoutNeed> PlayScreen::EndNeeds() {
  std::vector<LayoutNeed> needs = {
      {"EndScreen", EPart::Image},           {"EndTitle", EPart::Text},         {"EndCharacter", EPart::Group},
      {"EndCharacterPicture", EPart::Image}, {"EndScore", EPart::Text},         {"EndBest", EPart::Text},
      {"EndCoinTotal", EPart::Text},         {"EndCoinDouble", EPart::Image},   {"EndCoinNotDouble", EPart::Image},
      {"EndBonusValue", EPart::Text},        {"BonusVideo", EPart::Button},     {"BonusRatio", EPart::Text},
      {"BonusFree", EPart::Button},          {"BonusRatio2", EPart::Text},      {"BonusGot", EPart::Image},
      {"EndRetry", EPart::Button},           {"EndLobby", EPart::Button},       {"EndLeaderboard", EPart::Button},
      {"EndAchievements", EPart::Button},    {"GameClearScreen", EPart::Group}, {"Credits", EPart::Any},
      {"ClearSkip", EPart::Button},          {"BlackScreen", EPart::Image}};
  // These blocks need a CanvasGroup because ScoreScene fades each of them through its alpha.
  for (const char* b : {"EndTitleBlock", "EndScoreBlock", "EndCoinBlock", "EndBonusBlock", "EndButtons"})
    needs.push_back({b, EPart::Group});
  return needs;
}

// The Tutorial entries are not looked up in BuildPlayScreen itself; they go with the built popups
// to TutorialPanels::Bind.
std::vector<LayoutNeed> PlayScreen::PopupNeeds() {
  std::vector<LayoutNeed> needs = {{"PausePopup", EPart::Any},
                                   {"PauseResume", EPart::Button},
                                   {"PauseRetry", EPart::Button},
                                   {"PauseLobby", EPart::Button},
                                   {"PauseSoundOn", EPart::Button},
                                   {"PauseSoundOff", EPart::Button},
                                   {"PauseMusicOn", EPart::Button},
                                   {"PauseMusicOff", EPart::Button},
                                   {"PauseCredits", EPart::Button},
                                   {"CreditPopup", EPart::Any},
                                   {"CreditClose", EPart::Button},
                                   {"OneMorePopup", EPart::Group},
                                   {"OneMoreTime", EPart::Image},
                                   {"OneMoreYes", EPart::Button},
                                   {"OneMoreNoThanks", EPart::Group},
                                   {"TutorialComplete", EPart::Any},
                                   {"TutorialCompleteAmount", EPart::Text},
                                   {"TutorialCompleteOk", EPart::Button},
                                   {"TutorialAttack", EPart::Image},
                                   {"TutorialAttackFace", EPart::Image},
                                   {"TutorialLeft", EPart::Image},
                                   {"TutorialLeftFace", EPart::Image},
                                   {"TutorialRight", EPart::Image},
                                   {"TutorialRightFace", EPart::Image},
                                   {"TutorialShield", EPart::Image},
                                   {"TutorialShieldFace", EPart::Image},
                                   {"TutorialSkill", EPart::Image}};
  // Counts from 1, unlike the hearts: Tutorial01 to Tutorial04.
  for (int i = 1; i <= 4; ++i) needs.push_back({Slot("Tutorial0", i), EPart::Any});
  for (LayoutNeed& n : SlideNeeds("TutoSkill")) needs.push_back(n);
  return needs;
}

// FromLayout passes this list whenever a template is called, so it covers every template made in
// BuildPlayScreen. ItemIcon has to carry an Image because GetItemDirectionMove looks for one when
// it wakes, and without it SetSprite does nothing.
std::vector<LayoutNeed> PlayScreen::TemplateNeeds() {
  std::vector<LayoutNeed> needs;
  for (const char* t : {"DamageText", "DamageCriticalText", "DamageBonusText", "CoinMsg"})
    needs.push_back({t, EPart::Any});
  needs.push_back({"ItemIcon", EPart::Image});
  needs.push_back({"FlyingHeart", EPart::Image});
  return needs;
}

// The order matters. The heads-up display comes first because its root is the parent of the other
// two layouts, and all fields are filled before EndConstruction. The handlers hold ui as a bare
// pointer; it is a component of the canvas object under which the controls hang.
eng::GameObject* BuildPlayScreen(BuildingManager* spawner) {
  eng::Engine& engine = eng::Engine::Get();
  engine.BeginConstruction();  // the screen awakes once every reference below is set
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  const BuiltScreen hud = ScreenBuilder::Build(ScreenLibrary::Get(PlayScreen::kLayout, PlayScreen::Needs()));
  eng::GameObject* canvasObj = hud.root();
  eng::RectTransform* canvasRect = eng::RectTransform::Of(canvasObj);
  const BuiltScreen end =
      ScreenBuilder::Build(ScreenLibrary::Get(PlayScreen::kEndLayout, PlayScreen::EndNeeds()), canvasRect);
  const BuiltScreen pop =
      ScreenBuilder::Build(ScreenLibrary::Get(PlayScreen::kPopupLayout, PlayScreen::PopupNeeds()), canvasRect);
  auto* ui = canvasObj->AddComponent<UIGameManager>();
  ui->runFlow = true;
  ui->myCanvas = canvasObj->GetComponent<eng::Canvas>();

  // --- heads-up display ---
  ui->mainObj = hud.Find("Main");
  ui->mainCanvasGroup = hud.Get<eng::CanvasGroup>("Main");
  ui->touchblockObj = hud.Find("TouchBlock");
  ui->scoreText = hud.Get<eng::Text>("Score");
  ui->waveNumText = hud.Get<eng::Text>("Wave");
  ui->gameProgressTopImage = hud.Get<eng::Image>("WaveBarFill");
  ui->waveArrowRectTransform = hud.Rect("WaveArrow");
  // Hearts and blanks are added in pairs, so an index means the same slot in both lists.
  for (int i = 0; i < kHeartSlots; ++i) {
    ui->hearts.emplace_back(hud.Get<eng::Image>(Slot("Heart", i)));
    ui->blanks.emplace_back(hud.Get<eng::Image>(Slot("Blank", i)));
  }
  // Written as the last slot rather than as "Heart3", so it follows a change of kHeartSlots.
  ui->heartTargetTrans = hud.Rect(Slot("Heart", kHeartSlots - 1));
  ui->heartPivotTrans = hud.Rect("HeartPivot");
  ui->floorHpObj = hud.Find("FloorBar");
  ui->floorHpBarTrans = hud.Rect("FloorBar");
  ui->floorHpTopImage = hud.Get<eng::Image>("FloorBarFill");
  ui->floorHpText = hud.Get<eng::Text>("FloorBarHp");
  // Late waves' hit points run to twenty digits a side: the label shrinks until both fit the bar.
  if (eng::Text* hp = ui->floorHpText.get()) {
    // The layout's own font size is the upper limit, so short labels keep their designed size and
    // long ones shrink to 14 at the smallest.
    hp->SetResizeTextRange(14, hp->fontSize());
    hp->SetResizeTextForBestFit(true);
  }
  ui->comboCanvas = hud.Get<eng::CanvasGroup>("Combo");
  ui->comboTrans = hud.Rect("Combo");
  ui->comboTextPro = hud.Get<eng::Text>("ComboText");
  ui->stageNameTrans = hud.Rect("StageBanner");
  ui->stageNameCanvasGroup = hud.Get<eng::CanvasGroup>("StageBanner");
  ui->waveTextText = hud.Get<eng::Text>("StageWave");
  ui->stageNameText = hud.Get<eng::Text>("StageName");
  ui->bossMessageTrans = hud.Rect("BossBanner");
  ui->bossMessageShadowTrans = hud.Rect("BossBannerShadow");
  ui->bloodScreenImage = hud.Get<eng::Image>("BloodScreen");
  ui->whiteScreenImage = hud.Get<eng::Image>("WhiteScreen");
  ui->shieldCooltimeImage = hud.Get<eng::Image>("ShieldCoolTime");
  ui->leftMoveBtnTrans = hud.Rect("SideLeft");
  ui->rightMoveBtnTrans = hud.Rect("SideRight");
  ui->coinUITrans = hud.Rect("CoinMsgAnchor");
  ui->diamondUITrans = hud.Rect("DiamondMsgAnchor");
  ui->coinCountText = hud.Get<eng::Text>("CoinCount");
  ui->diamondCountText = hud.Get<eng::Text>("DiamondCount");
  ui->damagePosTrans = hud.Rect("DamagePos");

  // Each call of a template adds a new component to a new object, so values set in a lambda, such
  // as popScale, belong to that copy alone.
  ui->damageTextSrc = FromLayout("DamageText", [](eng::GameObject* g) { g->AddComponent<DamageText>(); });
  ui->damageCriticalTextSrc =
      FromLayout("DamageCriticalText", [](eng::GameObject* g) { g->AddComponent<DamageText>()->popScale = 1.7f; });
  // All three damage labels use DamageText; they differ in their layout node and in the values set
  // on the component.
  ui->damageBonusTextSrc = FromLayout("DamageBonusText", [](eng::GameObject* g) {
    auto* d = g->AddComponent<DamageText>();
    d->riseBy = 110;
    d->popScale = 1.1f;
  });
  ui->getCoinMsgObjSrc = FromLayout("CoinMsg", [](eng::GameObject* g) { g->AddComponent<CoinText>(); });
  ui->heartSrc = FromLayout("FlyingHeart", [](eng::GameObject* g) { g->AddComponent<HeartMove>(); });

  // GetItemDirection sits on its own node and gets the icon template plus a sprite and a target
  // for each currency. The targets are the counters' icons, not the message anchors kept in
  // coinUITrans and diamondUITrans.
  auto* items = hud.Find("ItemDirection")->AddComponent<GetItemDirection>();
  items->imageSrc = FromLayout("ItemIcon", [](eng::GameObject* g) { g->AddComponent<GetItemDirectionMove>(); });
  items->coinSprite = Sprite("icon/coin");
  items->diamondSprite = Sprite("icon/diamond");
  items->coinTarget = hud.Rect("CoinIcon");
  items->diamondTarget = hud.Rect("DiamondIcon");
  ui->getItemDirectionManager = items;

  // --- thumb controls ---
  if (CustomButton* b = Thumb(hud, "left", "LeftFace", "ui/btn/left"))
    b->onDownEvent.Subscribe([ui] { ui->MoveLeft(); });
  if (CustomButton* b = Thumb(hud, "right", "RightFace", "ui/btn/right"))
    b->onDownEvent.Subscribe([ui] { ui->MoveRight(); });
  // The shield needs both events: ShieldOn at the press and ShieldOff at the release. Dropping the
  // second subscription would leave the release without effect.
  if (CustomButton* b = Thumb(hud, "shield", "ShieldFace", "ui/btn/shield")) {
    b->onDownEvent.Subscribe([ui] { ui->ShieldOn(); });
    b->onUpEvent.Subscribe([ui] { ui->ShieldOff(); });
    ui->shieldCustomButton = b;
  }
  // A jump takes two events, JumpReady at the press and Jump at the release. The slide is a third
  // one, for the jump skill.
  if (CustomButton* b = Thumb(hud, "jump", "JumpFace", "ui/btn/jump", "Jump")) {
    b->onDownEvent.Subscribe([ui] { ui->JumpReady(); });
    b->onUpEvent.Subscribe([ui] { ui->Jump(); });
    b->onSlideEvent.Subscribe([ui] { ui->SlideJumpSkill(); });
    ui->jumpCustomButton = b;
  }
  // One strike per press; the X key strikes every frame it is held.
  if (CustomButton* b = Thumb(hud, "attack", "AttackFace", "ui/btn/attack", "Attack")) {
    // Unlike the jump, the attack acts at the press and has no handler for the release; a slide
    // calls SkillOn.
    b->onDownEvent.Subscribe([ui] { ui->Attack(); });
    b->onSlideEvent.Subscribe([ui] { ui->SkillOn(); });
    ui->attackSlideCustomButton = b;
  }
  // The popup's resume button calls GamePause as well, so that method has to serve both for
  // pausing and for resuming.
  OnClick(hud, "pause", [ui] { ui->GamePause(); });
  // The side images do not go through Thumb: their CustomButton gets no face picture and no
  // sprites, and both sides call the same SideMoveOff.
  for (const char* side : {"SideLeft", "SideRight"})
    if (eng::GameObject* g = hud.Find(side))
      g->AddComponent<CustomButton>()->onDownEvent.Subscribe([ui] { ui->SideMoveOff(); });
  // Each skill has two pictures: the plain path for the skill itself and the same path with /bar
  // for its slider.
  ui->criticalSkillSliderSprite = Sprite("skill/CRITICAL_BUFF/bar");
  ui->criticalSkillSprite = Sprite("skill/CRITICAL_BUFF");
  ui->giganTicSkillSliderSprite = Sprite("skill/GIGANTIC/bar");
  ui->giganTicSkillSprite = Sprite("skill/GIGANTIC");
  ui->onePunchSkillSliderSprite = Sprite("skill/ONEPUNCHMAN/bar");
  ui->onePunchSkillSprite = Sprite("skill/ONEPUNCHMAN");
  ui->magicSpellSkillSliderSprite = Sprite("skill/SPELL_FLAME/bar");
  ui->magicSpellSkillSprite = Sprite("skill/SPELL_FLAME");

  // --- end screens ---
  ui->scoreObj = end.Find("EndScreen");
  // ScoreScene goes on the EndScreen object itself, so activating that object runs its OnEnable
  // and starts the entrance.
  auto* entrance = ui->scoreObj->AddComponent<ScoreScene>();
  entrance->characterTrans = end.Get<eng::CanvasGroup>("EndCharacter");
  // The order here is the order of appearance, since ScoreScene delays each block by its index:
  // title 0.9 s, score 1.05, coins 1.2, bonus 1.35, buttons 1.5.
  for (const char* b : {"EndTitleBlock", "EndScoreBlock", "EndCoinBlock", "EndBonusBlock", "EndButtons"})
    entrance->canvasGroups.emplace_back(end.Get<eng::CanvasGroup>(b));
  ui->gameoverText = end.Get<eng::Text>("EndTitle");
  ui->otlImage = end.Get<eng::Image>("EndCharacterPicture");
  ui->clearCharSprite = Sprite("ui/end/hero_clear");
  ui->endScoreText = end.Get<eng::Text>("EndScore");
  ui->highScoreText = end.Get<eng::Text>("EndBest");
  ui->getCoinTotalText = end.Get<eng::Text>("EndCoinTotal");
  ui->getCoinDouble = end.Find("EndCoinDouble");
  ui->getCoinNotDouble = end.Find("EndCoinNotDouble");
  ui->getCoinADSValueText = end.Get<eng::Text>("EndBonusValue");
  ui->getCoinADSRatioText = end.Get<eng::Text>("BonusRatio");
  ui->getCoinADSRatioText2 = end.Get<eng::Text>("BonusRatio2");
  ui->getAdsCoinBtnObj = end.Find("BonusVideo");
  ui->getAdsCoinBtnObjNoAds = end.Find("BonusFree");
  ui->gotAdsCoinBtnObj = end.Find("BonusGot");
  ui->gameclearCanvasGroup = end.Get<eng::CanvasGroup>("GameClearScreen");
  ui->creditTrans = end.Rect("Credits");
  ui->skipBtn = end.Find("ClearSkip");
  ui->blackScreenImage = end.Get<eng::Image>("BlackScreen");
  // Made in code, apart from the layouts and the canvas. The field takes the ParticleCollisionTest
  // component, not the object its name suggests.
  ui->fireworksParticleObj = BuildFireworks()->GetComponent<ParticleCollisionTest>();
  // BonusVideo and BonusFree lead to the same method, and the call does not tell it which of the
  // two was pressed.
  OnClick(end, "BonusVideo", [ui] { ui->ShowADSGetCoin(); });
  OnClick(end, "BonusFree", [ui] { ui->ShowADSGetCoin(); });
  OnClick(end, "EndRetry", [ui] { ui->GameRestart(); });
  OnClick(end, "EndLobby", [ui] { ui->GoMainUI(); });
  OnClick(end, "EndLeaderboard", [ui] { ui->SocialLeaderBoard(); });
  OnClick(end, "EndAchievements", [ui] { ui->SocialAchievement(); });
  OnClick(end, "ClearSkip", [ui] { ui->GameClearSkip(); });

  // --- popups ---
  ui->pausePopupObj = pop.Find("PausePopup");
  // Sound and music each have two separate button nodes. They are kept as objects here and get
  // their click handlers below, so both places must use the same names.
  ui->soundOn = pop.Find("PauseSoundOn");
  ui->soundOff = pop.Find("PauseSoundOff");
  ui->musicOn = pop.Find("PauseMusicOn");
  ui->musicOff = pop.Find("PauseMusicOff");
  ui->CreditObj = pop.Find("CreditPopup");
  ui->onemorePopup = pop.Find("OneMorePopup");
  ui->onemorePopupCanvasGroup = pop.Get<eng::CanvasGroup>("OneMorePopup");
  ui->onemoreTimeLimitImage = pop.Get<eng::Image>("OneMoreTime");
  ui->noThanksGroup = pop.Get<eng::CanvasGroup>("OneMoreNoThanks");
  OnClick(pop, "PauseResume", [ui] { ui->GamePause(); });
  // Retry and lobby call the same methods as the end screen's buttons, so a change to GameRestart
  // or GoMainUI affects both places.
  OnClick(pop, "PauseRetry", [ui] { ui->GameRestart(); });
  OnClick(pop, "PauseLobby", [ui] { ui->GoMainUI(); });
  OnClick(pop, "PauseSoundOn", [ui] { ui->SoundOn(); });
  OnClick(pop, "PauseSoundOff", [ui] { ui->SoundOff(); });
  OnClick(pop, "PauseMusicOn", [ui] { ui->MusicOn(); });
  OnClick(pop, "PauseMusicOff", [ui] { ui->MusicOff(); });
  OnClick(pop, "PauseCredits", [ui] { ui->Credit(); });
  OnClick(pop, "CreditClose", [ui] { ui->CreditOff(); });
  OnClick(pop, "OneMoreYes", [ui] { ui->OneMoreYes(); });
  // The needs list asks for a CanvasGroup on this node and not for a Button, so the Button is
  // added here; OnClick would skip a node without one.
  if (eng::GameObject* no = pop.Find("OneMoreNoThanks"))
    no->AddComponent<eng::Button>()->onClick.Subscribe([ui] { ui->OneMoreNoThanks(); });
  // Runs while construction is still open, so the tutorial panels are bound before the screen
  // wakes. spawner is passed on as it is, null included.
  TutorialPanels::Bind(pop, ui, spawner);
  // Has to stay after the last binding, or components would wake with fields still empty.
  engine.EndConstruction();
  return canvasObj;
}
