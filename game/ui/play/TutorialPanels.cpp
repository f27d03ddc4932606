/*
 * Wires the tutorial's nodes of a built screen to the run: the panels go to the building manager,
 * and each taught control gets a button that calls the play screen. A used control acts first,
 * then the touch block is lifted, then the building manager is told of the progress. The skill
 * lesson adds two helper behaviours, one that prepares the gauge and the button, and one that
 * restarts time if no skill took over. Nodes that are not found are skipped.
 */
#include "game/ui/play/TutorialPanels.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingManager.h"
#include "game/content/BigInteger.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/play/CustomButton.h"
#include "game/ui/play/UIGameManager.h"

namespace {

constexpr float kSkillGrace = 0.5f;  // real seconds a skill has to freeze play before the lesson lets it go

// On the skill lesson's panel: fills the weapon's gauge as the panel opens and keeps the copy of the
// attack button in slide mode.
class SkillLesson : public eng::Behaviour {
 public:
  eng::Ref<CustomButton> button;
  void OnEnable() override {
    // Without a hero or a weapon nothing is filled. The gauge on screen is set too, since writing
    // the weapon's value here does not go through it.
    if (PlayerController* hero = PlayerController::Instance(); hero && hero->myWeapon) {
      hero->myWeapon->skillGaugeNow = hero->myWeapon->skillGauge;
      if (UIGameManager* ui = UIGameManager::Instance()) ui->SetSkillFillAmount(1);
    }
  }
  void LateUpdate() override {
    // Checked each frame, so a button that leaves slide mode while the panel is open is put back.
    // The button is assigned only after the component is added, hence the null test.
    if (button && !button->isSlideSkill) {
      button->SlideOn();
      button->SlideFillAmount(1);
    }
  }
};

// Lets play go on when the skill the last lesson asked for did not freeze it (no skill backdrop).
class SkillFallback : public eng::Behaviour {
 public:
  void Arm() { StartSequence("Grace", Grace()); }

 private:
  static eng::Sequence Grace() {
    // Play is frozen at this point, so the wait must run on real time.
    co_await eng::wait::Realtime(kSkillGrace);
    const GameManager* gm = GameManager::Instance();
    const bool skillRunning = gm && gm->skillCoroutine && gm->IsSequenceRunning(gm->skillCoroutine);
    // A running skill is left to manage the time scale itself. Only a full stop (0) is lifted;
    // another scale is kept.
    if (!skillRunning && eng::Time::TimeScale() == 0) eng::Time::SetTimeScale(1);
  }
};

// Returns null when the node is missing, and the callers then skip their subscription.
CustomButton* Lesson(const BuiltScreen& s, const char* node, const std::string& face) {
  eng::GameObject* g = s.Find(node);
  if (!g) return nullptr;
  auto* b = g->AddComponent<CustomButton>();
  b->targetImage = s.Get<eng::Image>(face);
  return b;
}

}  // namespace

void TutorialPanels::Bind(const BuiltScreen& s, UIGameManager* ui, BuildingManager* bm) {
  if (bm) {
    bm->tutorial01 = s.Find("Tutorial01");
    bm->tutorial02 = s.Find("Tutorial02");
    bm->tutorial03 = s.Find("Tutorial03");
    bm->tutorial04 = s.Find("Tutorial04");
    bm->tutorialCompletePopup = s.Find("TutorialComplete");
  }
  // The handlers outlive this call, so they hold a Ref and test it before use.
  eng::Ref<BuildingManager> spawner = bm;
  auto learnt = [ui] { ui->TouchBlockOff(); };
  if (CustomButton* b = Lesson(s, "TutorialAttack", "TutorialAttackFace"))
    b->onDownEvent.Subscribe([ui, spawner, learnt] {
      ui->Attack();
      learnt();
      if (spawner) spawner->Tutorial01Progress();
    });
  for (const bool left : {true, false})
    if (CustomButton* b =
            Lesson(s, left ? "TutorialLeft" : "TutorialRight", left ? "TutorialLeftFace" : "TutorialRightFace"))
      b->onDownEvent.Subscribe([ui, spawner, learnt, left] {
        left ? ui->MoveLeft() : ui->MoveRight();
        learnt();
        if (spawner) spawner->Tutorial02Progress();
      });
  if (CustomButton* b = Lesson(s, "TutorialShield", "TutorialShieldFace")) {
    b->onDownEvent.Subscribe([ui] { ui->ShieldOn(); });
    // The lesson counts at the release, so a press alone raises the shield without moving on.
    b->onUpEvent.Subscribe([ui, spawner, learnt] {
      ui->ShieldOff();
      learnt();
      if (spawner) spawner->Tutorial03Progress();
    });
  }
  if (eng::GameObject* g = s.Find("TutorialSkill")) {
    auto* b = g->AddComponent<CustomButton>();
    b->targetImage = s.Get<eng::Image>("TutoSkillFace");
    b->slideArrowImage = s.Find("TutoSkillSlide");
    b->swipeImage = s.Get<eng::Image>("TutoSkillTrack");
    b->glowImage = s.Get<eng::Image>("TutoSkillGlow");
    b->slideRectransform = s.Rect("TutoSkillHandle");
    b->targetSlideImage = s.Get<eng::Image>("TutoSkillGauge");
    // On the screen itself: the panel (and this button) hides with the progress.
    auto* fallback = ui->gameObject()->AddComponent<SkillFallback>();
    eng::Ref<SkillFallback> fb = fallback;
    b->onSlideEvent.Subscribe([ui, spawner, learnt, fb] {
      ui->SkillOn();
      learnt();
      if (spawner) spawner->Tutorial04Progress();
      // Armed last: SkillOn() has had its chance to start the skill by the time the grace period
      // ends.
      if (fb) fb->Arm();
    });
    if (eng::GameObject* panel = s.Find("Tutorial04")) panel->AddComponent<SkillLesson>()->button = b;
  }
  if (auto* amount = s.Get<eng::Text>("TutorialCompleteAmount"))
    amount->SetText("+" + BigInteger(BuildingManager::kTutorialCoins).ToStringN0());
  if (auto* ok = s.Get<eng::Button>("TutorialCompleteOk")) ok->onClick.Subscribe([ui] { ui->GoMainUI(); });
}
