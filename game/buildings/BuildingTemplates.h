#pragma once
// The building templates and the spawner's scene objects, built from the content folder's
// buildings.json (floors and buildings) and themes.json (the stage themes and the break-effect
// members floors carry; see ThemeContent.h).
//
// Templates are registered with eng::TemplateRegistry under "<theme key>/<field>", the field being
// one of the theme's template fields ("forest/woodBuildingSrc", "deepsea/fuguSrc", "hell/bossSrc", …),
// plus "bonusBox" (BuildingManager::itemSrc) and "tutorialBuilding"
// (BuildingManager::tutorialBuildingSrc). Floor templates are registered as "floor/<name>" with the
// names of the content file.
//
// Physics layers: floors are trigger boxes on "Floor" (what the hero's ray casts look for); the
// building's own solid box is on "Building" (what the airborne hero bumps into). The hero's body is on
// "Hero"; the bosses' hazards (poison bombs, fireballs, vines) are triggers on "Hazard", which meets
// "Hero" and no other layer, so only the hero's body starts their contacts (the shield's ray looks
// for poison bombs there too). Call BuildingTemplates::SetupLayers() before building the hero:
// PlayerController reads the masks when it wakes.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ThemeContent;

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace BuildingTemplates {
inline constexpr int kStageCount = 6;
inline constexpr int kFloorLayer = 8;     // "Floor"
inline constexpr int kBuildingLayer = 9;  // "Building"
inline constexpr int kHeroLayer = 10;     // "Hero"
inline constexpr int kHazardLayer = 11;   // "Hazard"

// The repository's content folder (the program passes the folder it was given instead).
std::filesystem::path DefaultFolder();
// The key of stage 0..5's theme ("forest" … "hell"); "" out of range. Registers first when needed.
std::string_view ThemeName(int stage);
// The registered themes and break-effect members. Registers first when needed.
const ThemeContent& Themes();

// Names the layers above (keeping the engine's default names). Idempotent.
void SetupLayers();
// Reads and checks `folder`'s buildings.json and themes.json and registers every template
// (SetupLayers first). Throws ContentError with a one-line message for broken content. Registering
// again replaces the templates.
void Register(const std::filesystem::path& folder = DefaultFolder());
bool IsRegistered();
// Every picture the registered content names that `exists` does not know, one line each naming
// the file and the entry.
std::vector<std::string> ValidateSprites(const std::function<bool(std::string_view)>& exists);
}  // namespace BuildingTemplates

// Builds stage `stage`'s background (its far, near and ground pictures, and under it the stage
// theme with its particle systems and its seven templates from the registry). The object is
// returned inactive: the spawner activates the background of the running stage.
eng::GameObject* BuildStageBackground(int stage, eng::Transform* parent = nullptr);

// Builds the spawner (BuildingManager) with the six stage backgrounds as its children, the bonus box
// and the tutorial building assigned. It wakes at once: it reads PlayerInfo's selectStageNum, sets
// the start wave and activates that stage's background. The tutorial panels (tutorial01 … 04,
// tutorialCompletePopup) belong to the play screen: assign them on the returned object's manager.
// Registers the templates first when that has not happened.
eng::GameObject* BuildBuildingManager(eng::Transform* parent = nullptr);
