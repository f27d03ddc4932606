/*
 * Plays sound effects by name as one-shots on one of two child audio sources, chosen by the
 * priority stored with each effect. Bring-up finds or makes the sources, empties the effect table
 * and fills it from the preload list, and PlaySFX adds missing names later. The table, the two
 * source references and the mute flag are the shared state, so nothing can sound before Init has
 * set the channels.
 */
#include "game/audio/AudioManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

const std::array<AudioManager::Preload, 43> AudioManager::kPreload{{
    {"building_down", 0.5f, 2},
    {"fireworks_bomb1", 1, 2},
    {"fireworks_bomb2", 1, 2},
    {"fireworks_bomb3", 1, 2},
    {"fireworks_bomb4", 1, 2},
    {"fireworks_ready", 1, 2},
    {"forest_mushroom_hit", 1, 2},
    {"player_critical3", 1, 2},
    {"magic_bomb", 1, 2},
    {"player_hit", 1, 2},
    {"player_jump", 1, 2},
    {"player_land", 1, 2},
    {"player_lightning", 1, 1},
    {"player_move", 1, 2},
    {"player_shield", 0.5f, 2},
    {"player_skill_active", 1, 2},
    {"player_skill_left", 1, 2},
    {"player_skill_thunder", 0.7f, 2},
    {"player_skill_thunder_bomb", 1, 2},
    {"player_weapon1", 0.3f, 2},
    {"player_weapon2", 0.3f, 2},
    {"poison_explosion", 1, 2},
    {"slime_break", 1, 2},
    {"slime_hit1", 1, 2},
    {"slime_hit2", 1, 2},
    {"slime_hit3", 1, 2},
    {"stage_iron_hit", 1, 2},
    {"tiger", 1, 2},
    {"wood_break1", 1, 2},
    {"wood_hit1", 1, 2},
    {"ui_box_itemout01", 1, 2},
    {"ui_box_itemout02", 1, 2},
    {"ui_card_select", 1, 2},
    {"ui_click", 1, 2},
    {"ui_equip", 1, 2},
    {"ui_equipment_upgrade", 1, 2},
    {"ui_gamestart", 1, 2},
    {"ui_inapp_buy", 1, 2},
    {"ui_money_increase", 1, 2},
    {"ui_payment_cost", 1, 2},
    {"ui_menu_move", 1, 2},
    {"ui_popup_close", 1, 2},
    {"ui_slot_change", 1, 2},
}};

// ---- Creation ----

AudioManager* AudioManager::CreateService() {
  auto* root = eng::GameObject::Create(std::string(kObjectName));
  // The three children exist before the manager component is added to the root, so the lookups by
  // name in Init find them instead of making new ones.
  for (auto [name, loop] : {std::pair{kSource1Name, false}, {kSource2Name, false}, {kBGMSourceName, true}}) {
    auto* source = eng::GameObject::Create(std::string(name), root->transform())->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
  }
  return root->AddComponent<AudioManager>();
}

void AudioManager::PlayButtonClick() { GetOrCreate()->PlaySFX("ui_click"); }

void AudioManager::Awake() { BringUp(); }

void AudioManager::Init() {
  sfxSource = ChildSource(kSource1Name, false);
  sfxSource2 = ChildSource(kSource2Name, false);
  // The returned source is not kept; the call only makes sure that this child exists and has a
  // source.
  ChildSource(kBGMSourceName, true);
  sfxSource->SetPriority(kChannel1VoicePriority);
  sfxSource2->SetPriority(kChannel2VoicePriority);
  // The table must be empty before the preload loop, because ReadySFX leaves an existing entry
  // alone and its old volume and channel would survive.
  sfxMap.clear();
  sfxOff = false;
  for (const Preload& p : kPreload) ReadySFX(p.name, p.volume, p.priority);
}

// The settings apply only to a source added here; one already on the child keeps its own loop and
// play-on-awake values.
eng::AudioSource* AudioManager::ChildSource(std::string_view name, bool loop) {
  eng::Transform* child = transform()->Find(name);
  if (!child) {
    child = eng::GameObject::Create(std::string(name), transform())->transform();
  }
  auto* source = child->gameObject()->GetComponent<eng::AudioSource>();
  if (!source) {
    source = child->gameObject()->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(loop);
  }
  return source;
}

// ---- Effects ----

bool AudioManager::ReadySFX(std::string_view name, float volume, int priority) {
  if (sfxMap.find(name) != sfxMap.end()) return false;
  eng::AudioClip* clip = eng::Resources::LoadAudio(std::string(kFolder) + std::string(name));
  if (!clip) return false;
  sfxMap.emplace(std::string(name), Audio{clip, volume, priority});
  return true;
}

void AudioManager::PlaySFX(std::string_view name) {
  if (sfxOff) return;
  auto it = sfxMap.find(name);
  if (it == sfxMap.end()) {
    // ReadySFX reports only success, so the entry has to be looked up again; after true it is sure
    // to be in the table.
    if (!ReadySFX(name, kFirstUseVolume, kFirstUsePriority)) return;
    it = sfxMap.find(name);
  }
  const Audio& sfx = it->second;
  // From the preload list, "player_lightning" has priority 1 and goes to sfxSource, while
  // "ui_click" has 2 and goes to sfxSource2.
  eng::AudioSource* channel = nullptr;
  if (sfx.priority == 2)
    channel = sfxSource2.get();
  else if (sfx.priority == 1)
    channel = sfxSource.get();
  if (!channel) return;
  channel->PlayOneShot(sfx.clip, sfx.volume);
}

void AudioManager::SFXStop() {
  if (eng::AudioSource* s = sfxSource.get()) s->Stop();
  sfxOff = true;
}

void AudioManager::SFXStart() { sfxOff = false; }
