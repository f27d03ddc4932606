/*
 * Turns a pet record into a factory: Get captures the record and the view, and each call of the
 * template builds a fresh root with a Pet and a "Model" child. Both builders hand the Pet its
 * model, its picture component and the record.
 */
#include "game/play/PetTemplates.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/EnumText.h"
#include "game/play/Pet.h"

namespace PetTemplates {
namespace {

eng::GameObject* MakeWorld(const PetData& data) {
  eng::GameObject* root = eng::GameObject::Create("Pet_" + std::string(ToString(data.key)));
  eng::GameObject* model = eng::GameObject::Create("Model", root->transform());
  model->transform()->SetLocalScale({kWorldScale, kWorldScale, 1});
  auto* r = model->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get(data.petPrefabs + "/0"));
  r->SetSortingLayerName("Character");
  r->SetSortingOrder(kWorldSortingOrder);
  auto* pet = root->AddComponent<Pet>();
  pet->modelTrans = model->transform();
  pet->spriteRenderer = r;
  pet->myData = data;
  return root;
}

eng::GameObject* MakeCanvas(const PetData& data) {
  eng::RectTransform* root = eng::RectTransform::Create("Pet_" + std::string(ToString(data.key)));
  root->SetSizeDelta({kUiSize, kUiSize});
  eng::RectTransform* model = eng::RectTransform::Create("Model", root);
  model->SetSizeDelta({kUiSize, kUiSize});
  auto* image = model->gameObject()->AddComponent<eng::Image>();
  image->SetSprite(data.petPrefabs + "/0");
  image->SetPreserveAspect(true);
  // The picture takes no touches, so it can't block the page's controls beneath it.
  image->SetRaycastTarget(false);
  auto* pet = root->gameObject()->AddComponent<Pet>();
  pet->modelTrans = model->transform();
  pet->image = image;
  // Distances here are in canvas units, so Pet's own defaults, which the world view keeps, are
  // replaced.
  pet->followPoseDistance = 25;
  pet->bobHeight = 10;
  pet->myData = data;
  return root->gameObject();
}

}  // namespace

eng::Template Get(const PetData& data, EView view) {
  // The empty template makes PetSpawner::Refresh stop before it creates anything.
  if (data.petPrefabs.empty()) return {};
  // The record is captured by value because the template can outlive the caller's copy.
  return [data, view] { return view == EView::World ? MakeWorld(data) : MakeCanvas(data); };
}

}  // namespace PetTemplates
