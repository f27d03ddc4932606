/*
 * Builds the hero's animation in code: one function per clip writes keyframes for the rig's parts,
 * and HeroAnimatorController joins the clips into a state machine driven by parameters. KeyWriter
 * turns part names into rig paths, so the clips follow the rig passed in. Rotations are keyed as
 * absolute angles, while the height of "butt" is keyed around its rest offset from the rig. The
 * attack clips also carry named events, which time their effects and strikes to the motion.
 */
#include "game/play/HeroAnimations.h"

#include <string>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "game/play/HeroRig.h"

namespace {

using eng::AnimationClip;
using eng::EAnimProperty;

// Writes keys of one part's property: Keys(clip, "right_arm", Rot, {{0, 0}, {0.05f, 165}}).
struct KeyWriter {
  // Both members are references, so a writer must not outlive the rig and clip it was made from.
  const HeroRig& rig;
  AnimationClip& clip;
  void operator()(const std::string& part, EAnimProperty p, std::initializer_list<std::pair<float, float>> keys,
                  eng::EInterp interp = eng::EInterp::Linear) const {
    const std::string path = rig.PathOf(part);
    if (path.empty()) return;  // a rig without that part: the pose skips it
    for (const auto& [t, v] : keys) clip.Key(path, p, t, v, interp);
  }
};

constexpr auto kRot = EAnimProperty::Rotation;
constexpr auto kY = EAnimProperty::PositionY;

// Height keys replace the part's position, so they have to start from its rest offset. A rig
// without the part gives 0, which does no harm because KeyWriter then skips the part too.
float RestY(const HeroRig& rig, const char* part) {
  const HeroRigPart* p = rig.Find(part);
  return p ? p->offset.y : 0;
}

std::shared_ptr<AnimationClip> Idle(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Idle", true);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  // The first and last keys are equal in all tracks of this clip, so the loop has no visible jump
  // at 1.2 seconds.
  k("butt", kY, {{0, y}, {0.6f, y - 0.025f}, {1.2f, y}}, eng::EInterp::Smooth);
  k("body", kRot, {{0, 0}, {0.6f, 1.5f}, {1.2f, 0}}, eng::EInterp::Smooth);
  k("right_arm", kRot, {{0, 0}, {0.6f, 5}, {1.2f, 0}}, eng::EInterp::Smooth);
  k("left_arm", kRot, {{0, 0}, {0.6f, -5}, {1.2f, 0}}, eng::EInterp::Smooth);
  k("head", kRot, {{0, 0}, {0.6f, -2}, {1.2f, 0}}, eng::EInterp::Smooth);
  return c;
}

// Bends the legs in mirrored angles while the hips sink by 0.13, between t0 and t1. It writes no
// keys back to rest, so the pose is left by a transition.
void Crouch(const KeyWriter& k, const HeroRig& rig, float t0, float t1) {
  const float y = RestY(rig, "butt");
  k("butt", kY, {{t0, y}, {t1, y - 0.13f}});
  k("left_leg1", kRot, {{t0, 0}, {t1, -28}});
  k("left_leg2", kRot, {{t0, 0}, {t1, 46}});
  k("right_leg1", kRot, {{t0, 0}, {t1, 28}});
  k("right_leg2", kRot, {{t0, 0}, {t1, -46}});
  k("right_arm", kRot, {{t0, 0}, {t1, 30}});
  k("left_arm", kRot, {{t0, 0}, {t1, -30}});
}

std::shared_ptr<AnimationClip> JumpReady(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("JumpReady", false);
  Crouch(KeyWriter{rig, *c}, rig, 0, 0.12f);
  return c;
}

// Opens with the limbs already partly spread and widens them over 0.18 seconds; the short blend
// into the state covers the step from the previous pose.
std::shared_ptr<AnimationClip> Air(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Air", false);
  KeyWriter k{rig, *c};
  k("left_leg1", kRot, {{0, -10}, {0.18f, -22}});
  k("left_leg2", kRot, {{0, 20}, {0.18f, 55}});
  k("right_leg1", kRot, {{0, 10}, {0.18f, 16}});
  k("right_leg2", kRot, {{0, -20}, {0.18f, -48}});
  k("right_arm", kRot, {{0, 40}, {0.18f, 70}});
  k("left_arm", kRot, {{0, -40}, {0.18f, -70}});
  k("body", kRot, {{0, 0}, {0.18f, 3}});
  return c;
}

// Starts at the lowest point of the crouch and rises to rest, so the impact shows on the first
// frame. Its hips and leg angles begin close to where JumpReady ends.
std::shared_ptr<AnimationClip> Landing(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Landing", false);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  k("butt", kY, {{0, y - 0.14f}, {0.22f, y}});
  k("left_leg1", kRot, {{0, -30}, {0.22f, 0}});
  k("left_leg2", kRot, {{0, 48}, {0.22f, 0}});
  k("right_leg1", kRot, {{0, 30}, {0.22f, 0}});
  k("right_leg2", kRot, {{0, -48}, {0.22f, 0}});
  return c;
}

std::shared_ptr<AnimationClip> Attack(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Attack", false);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  // The weapon arm swings up past the head and the blade jabs straight up at the floors above.
  k("right_arm", kRot, {{0, 0}, {0.05f, 168}, {0.15f, 168}, {0.22f, 0}});
  // Elbow and weapon share the arm's key times, so the whole limb reaches the jab together at
  // 0.05, holds until 0.15 and is back at rest at 0.22.
  k("right_elbow", kRot, {{0, 0}, {0.05f, -8}, {0.15f, -8}, {0.22f, 0}});
  k("weapon", kRot, {{0, 0}, {0.05f, -160}, {0.15f, -160}, {0.22f, 0}});
  k("body", kRot, {{0, 0}, {0.05f, -5}, {0.22f, 0}});
  k("butt", kY, {{0, y}, {0.05f, y + 0.05f}, {0.22f, y}});
  k("left_arm", kRot, {{0, 0}, {0.05f, -20}, {0.22f, 0}});
  // The glint as the arm starts up, the strike when the blade reaches the top of the jab.
  c->Event(0.02f, "Attack01Effect");
  // EffectController answers "Attack01Effect" but not this name, which is for the receiver of the
  // strike. It falls on the key where the arm reaches 168 degrees, so moving that key means moving
  // the event.
  c->Event(0.05f, "AttackEffect01");
  return c;
}

// The second swing: a wide sweep from the side, body turned into it, that alternates with the jab.
std::shared_ptr<AnimationClip> Attack2(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Attack2", false);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  // Begins at 40 degrees instead of rest, so the swing is already wound up when the blend ends. It
  // peaks from 0.09 to 0.16.
  k("right_arm", kRot, {{0, 40}, {0.04f, 120}, {0.09f, 185}, {0.16f, 185}, {0.24f, 0}});
  k("right_elbow", kRot, {{0, -30}, {0.09f, 0}, {0.24f, 0}});
  k("weapon", kRot, {{0, 30}, {0.09f, -175}, {0.16f, -175}, {0.24f, 0}});
  k("body", kRot, {{0, 6}, {0.09f, -8}, {0.24f, 0}});
  k("head", kRot, {{0, 4}, {0.09f, -6}, {0.24f, 0}});
  k("butt", kY, {{0, y - 0.04f}, {0.09f, y + 0.06f}, {0.24f, y}});
  k("left_leg1", kRot, {{0, -8}, {0.09f, 6}, {0.24f, 0}});
  // The glint as the sweep starts, the strike as the blade passes over the head.
  c->Event(0.03f, "Attack02Effect");
  // Just short of the peak: between 120 at 0.04 and 185 at 0.09, the arm stands at 172 degrees at
  // 0.08.
  c->Event(0.08f, "AttackEffect02");
  return c;
}

// Struck by a landing building: knocked down into a crouch, head thrown back, then up again.
std::shared_ptr<AnimationClip> Hit(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Hit", false);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  // Recovers in two stages: down 0.16 almost at once, a slow rise to 0.1 below rest by 0.3, then
  // quickly up by 0.45. Body and head follow the same times.
  k("butt", kY, {{0, y}, {0.06f, y - 0.16f}, {0.3f, y - 0.1f}, {0.45f, y}});
  k("body", kRot, {{0, 0}, {0.06f, 12}, {0.3f, 8}, {0.45f, 0}});
  k("head", kRot, {{0, 0}, {0.06f, 16}, {0.3f, 10}, {0.45f, 0}});
  k("right_arm", kRot, {{0, 0}, {0.06f, 70}, {0.45f, 0}});
  k("left_arm", kRot, {{0, 0}, {0.06f, -70}, {0.45f, 0}});
  k("left_leg1", kRot, {{0, 0}, {0.06f, -18}, {0.45f, 0}});
  k("right_leg1", kRot, {{0, 0}, {0.06f, 18}, {0.45f, 0}});
  return c;
}

std::shared_ptr<AnimationClip> ShieldUp(const HeroRig& rig) {
  // Ends in the raised pose with no keys back, so the guard can be held as long as needed; the
  // blend out of the state lowers the arm.
  auto c = std::make_shared<AnimationClip>("Shield", false);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  // The shield arm goes up over the head and the shield is turned face up.
  k("left_arm", kRot, {{0, 0}, {0.08f, -162}});
  k("left_elbow", kRot, {{0, 0}, {0.08f, 10}});
  k("shield", kRot, {{0, 0}, {0.08f, 152}});
  k("right_arm", kRot, {{0, 0}, {0.08f, 20}});
  k("butt", kY, {{0, y}, {0.08f, y - 0.06f}});
  k("left_leg1", kRot, {{0, 0}, {0.08f, -10}});
  k("right_leg1", kRot, {{0, 0}, {0.08f, 10}});
  return c;
}

std::shared_ptr<AnimationClip> Dance(const HeroRig& rig) {
  auto c = std::make_shared<AnimationClip>("Dance", true);
  KeyWriter k{rig, *c};
  const float y = RestY(rig, "butt");
  // The hips bounce twice in each 0.8 second loop while the arms swap sides once.
  k("butt", kY, {{0, y}, {0.2f, y + 0.08f}, {0.4f, y}, {0.6f, y + 0.08f}, {0.8f, y}}, eng::EInterp::Smooth);
  k("right_arm", kRot, {{0, 150}, {0.4f, 20}, {0.8f, 150}}, eng::EInterp::Smooth);
  k("left_arm", kRot, {{0, -20}, {0.4f, -150}, {0.8f, -20}}, eng::EInterp::Smooth);
  k("weapon", kRot, {{0, -140}, {0.4f, 0}, {0.8f, -140}}, eng::EInterp::Smooth);
  k("body", kRot, {{0, -6}, {0.4f, 6}, {0.8f, -6}}, eng::EInterp::Smooth);
  k("head", kRot, {{0, 8}, {0.4f, -8}, {0.8f, 8}}, eng::EInterp::Smooth);
  return c;
}

}  // namespace

// The caller sets parameters and the transitions below choose the clip. No transition targets
// "Dance", so parameters alone cannot start it, though the any-state transitions can still
// interrupt it.
std::shared_ptr<const eng::AnimatorController> HeroAnimatorController(const HeroRig& rig) {
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddParameter("Attack", eng::EParamType::Trigger);
  c->AddParameter("Jump", eng::EParamType::Trigger);
  c->AddParameter("isJump", eng::EParamType::Bool);
  c->AddParameter("JumpReady", eng::EParamType::Bool);
  c->AddParameter("Shield", eng::EParamType::Bool);
  c->AddState("Idle", Idle(rig));
  c->AddState("JumpReady", JumpReady(rig));
  c->AddState("Air", Air(rig));
  c->AddState("Landing", Landing(rig));
  c->AddState("Attack", Attack(rig), 1.f);
  c->AddState("Attack2", Attack2(rig), 1.f);
  c->AddState("Hit", Hit(rig));
  c->AddState("Shield", ShieldUp(rig));
  c->AddState("Dance", Dance(rig));

  c->AddParameter("AttackIndex", eng::EParamType::Int);
  c->AddParameter("Hit", eng::EParamType::Trigger);
  // AttackIndex picks the swing, so it should be set before the Attack trigger is raised. Values
  // other than 0 and 1 match neither attack transition.
  c->AddAnyStateTransition("Attack").If("Attack").Equals("AttackIndex", 0).duration = 0.02f;
  c->AddAnyStateTransition("Attack2").If("Attack").Equals("AttackIndex", 1).duration = 0.02f;
  c->AddAnyStateTransition("Hit").If("Hit").duration = 0.02f;
  // With isJump set, this and the next transition both hold at the end of the clip, so the
  // airborne one is listed first. The pairs leaving Hit, Attack and Shield follow the same order.
  c->AddTransition("Attack2", "Air").If("isJump").ExitTime(1).duration = 0.06f;
  c->AddTransition("Attack2", "Idle").ExitTime(1).duration = 0.06f;
  c->AddTransition("Hit", "Air").If("isJump").ExitTime(1).duration = 0.06f;
  c->AddTransition("Hit", "Idle").ExitTime(1).duration = 0.08f;
  c->AddAnyStateTransition("Shield").If("Shield").duration = 0.04f;
  c->AddTransition("Attack", "Air").If("isJump").ExitTime(1).duration = 0.06f;
  c->AddTransition("Attack", "Idle").ExitTime(1).duration = 0.06f;
  // Leaving the guard has no exit time: it drops as soon as the Shield flag clears, into the air
  // or to the ground depending on isJump.
  c->AddTransition("Shield", "Air").IfNot("Shield").If("isJump").duration = 0.06f;
  c->AddTransition("Shield", "Idle").IfNot("Shield").duration = 0.06f;
  c->AddTransition("Idle", "Air").If("isJump").duration = 0.05f;
  // The trigger alone also enters Air, but isJump has to be set to stay there, because the way
  // from Air to Landing opens whenever it is false.
  c->AddTransition("Idle", "Air").If("Jump").duration = 0.05f;
  c->AddTransition("Idle", "JumpReady").If("JumpReady").duration = 0.04f;
  c->AddTransition("JumpReady", "Air").If("isJump").duration = 0.04f;
  // Covers a jump that is called off: the crouch returns to Idle when the flag clears without a
  // take-off.
  c->AddTransition("JumpReady", "Idle").IfNot("JumpReady").duration = 0.06f;
  c->AddTransition("Air", "Landing").IfNot("isJump").duration = 0.03f;
  // A new jump cuts the landing short, without waiting for the clip's 0.22 seconds.
  c->AddTransition("Landing", "Air").If("isJump").duration = 0.04f;
  c->AddTransition("Landing", "Idle").ExitTime(1).duration = 0.08f;
  return c;
}
