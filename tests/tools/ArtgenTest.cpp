// Checks the generated atlas against what the game relies on: the index parses, every page
// it names exists within the size limit, packed sprites stay inside their pages without
// touching, the sprite names other content refers to exist, and every costume part matches
// the hero rig so that any costume fits the same joints.
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Built during static initialization, before any test runs; the index and the page files are both
// looked up under it.
const fs::path kAtlasDir = fs::path(SF_ASSET_DIR) / "atlas";

// Neither failure throws: a file that cannot be opened gives null, and malformed text gives a
// discarded value because the last argument turns parse exceptions off. Neither one is an object,
// so a single is_object() check in the caller covers both.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

// The size and alpha mean something only when ok is true. A page that could not be read keeps 0 by
// 0.
struct PageHeader {
  bool ok = false;
  std::uint32_t w = 0, h = 0;
  bool alpha = false;
};

// The shipped pages are WebP: their size and whether they carry alpha, from the header alone.
PageHeader ReadPageHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a vector. The whole file is loaded, although only its header is
  // decoded.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WebPBitstreamFeatures features;
  PageHeader h;
  // The empty test comes first so that the decoder is not handed the pointer of an empty vector.
  // The features struct has no initial values, so it is read only after the call has reported
  // success.
  if (bytes.empty() || WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) return h;
  h.ok = true;
  h.w = static_cast<std::uint32_t>(features.width);
  h.h = static_cast<std::uint32_t>(features.height);
  h.alpha = features.has_alpha != 0;
  return h;
}

// Parses the index once for the whole suite and shares it through a static member. The tests index
// it with operator[], which throws on a value that is neither an object nor null, so each test
// first asserts that it is an object.
class ArtgenAtlas : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { index_ = ReadJson(kAtlasDir / "index.json"); }
  static nlohmann::json index_;
};
nlohmann::json ArtgenAtlas::index_;

TEST_F(ArtgenAtlas, IndexNamesExistingRgbaPagesWithinTheSizeLimit) {
  ASSERT_TRUE(index_.is_object()) << "no readable " << (kAtlasDir / "index.json");
  // The default of 0 turns a missing key into an ordinary mismatch with 100.
  EXPECT_EQ(index_.value("pixelsPerUnit", 0), 100);
  // On this non-const value, operator[] adds a null for a missing key instead of failing, so
  // is_array() is what catches an index without pages.
  ASSERT_TRUE(index_["pages"].is_array() && !index_["pages"].empty());
  const auto& sizes = index_["pageSizes"];
  // Fatal on purpose: the loop below reads sizes[i] for each page index, so both arrays must have
  // the same length.
  ASSERT_TRUE(sizes.is_array() && sizes.size() == index_["pages"].size()) << "a size for every page";
  for (size_t i = 0; i < index_["pages"].size(); ++i) {
    const auto& page = index_["pages"][i];
    PageHeader h = ReadPageHeader(kAtlasDir / page.get<std::string>());
    // Must stop the test here, since the 0 by 0 of an unreadable page would pass both limits
    // below.
    ASSERT_TRUE(h.ok) << page << " is missing or not a WebP picture";
    EXPECT_LE(h.w, 2048u) << page;
    EXPECT_LE(h.h, 2048u) << page;
    EXPECT_EQ(sizes[i], nlohmann::json::array({h.w, h.h})) << page;
    EXPECT_TRUE(h.alpha) << page << " must carry alpha";
  }
}

TEST_F(ArtgenAtlas, SpritesLieInsideTheirPagesAndKeepTheirGap) {
  ASSERT_TRUE(index_.is_object());
  std::vector<PageHeader> pages;
  // An unreadable page still adds its 0 by 0 header, so positions in this vector keep matching the
  // page numbers in the index. Any sprite with a positive size on such a page then fails the
  // bounds checks.
  for (const auto& page : index_["pages"]) pages.push_back(ReadPageHeader(kAtlasDir / page.get<std::string>()));
  struct R {
    std::string name;
    int x, y, w, h;
  };
  // Grouped by page because sprites on different pages may share the same coordinates.
  std::map<int, std::vector<R>> byPage;
  for (const auto& [name, s] : index_["sprites"].items()) {
    // at() throws on a missing field, which fails the test rather than carrying on with a default.
    // The range is asserted before the number is used to index the pages.
    int page = s.at("page");
    ASSERT_GE(page, 0);
    ASSERT_LT(page, static_cast<int>(pages.size())) << name;
    R r{name, s.at("x"), s.at("y"), s.at("w"), s.at("h")};
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
    // The far edge may equal the page size: a sprite at x 1984 with width 64 ends at 2048 and fits
    // a 2048 page.
    EXPECT_LE(r.x + r.w, static_cast<int>(pages[page].w)) << name;
    EXPECT_LE(r.y + r.h, static_cast<int>(pages[page].h)) << name;
    double px = s.at("pivot").at(0), py = s.at("pivot").at(1);
    EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << name << " pivot outside 0..1";
    byPage[page].push_back(r);
  }
  // Neighbours keep at least 2 transparent pixels between them, so filtering never bleeds.
  for (auto& [page, rects] : byPage)
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const R &a = rects[i], &b = rects[j];
        // A gap along one axis is enough. With a at x 0 and width 10, b at x 12 passes because 0 +
        // 10 + 2 <= 12, while b at x 11 must be clear of a vertically instead.
        bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
        EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap or touch on page " << page;
      }
}

TEST_F(ArtgenAtlas, ContractNamesExist) {
  ASSERT_TRUE(index_.is_object());
  // A const reference, so operator[] must not be used with a key that is absent; the lookups below
  // test contains() first.
  const auto& sprites = index_["sprites"];
  std::vector<std::string> missing;
  // Collects missing names instead of failing at each one, so a single failure gives the total and
  // the first name.
  auto need = [&](const std::string& name) {
    if (!sprites.contains(name)) missing.push_back(name);
  };
  // The order matters: the first 19 names, up to WARRIOR, also name clothes and pants, while the
  // last four exist as heads only. Add a head without an outfit at the end.
  const std::vector<std::string> heads = {"Normal",   "Purple",   "SCHOOL", "ADVENTURER", "ANUBIS", "BASEBALL",
                                          "HOODIE",   "JOBLESS",  "KNIGHT", "MAGICIAN",   "MONK",   "MUSCLE",
                                          "PETERPAN", "PIERO",    "PILOT",  "PUNK",       "SANTA",  "SUIT",
                                          "WARRIOR",  "LONGHAIR", "ORANGE", "ROLL",       "WHITE"};
  for (const auto& k : heads) {
    need("costume/head/" + k + "/head");
    need("costume/head/" + k + "/icon");
  }
  // Stops after WARRIOR at index 18. Each name needs 9 clothes sprites and 8 pants sprites, so the
  // loop asks for 19 * 17 = 323.
  for (size_t i = 0; i < 19; ++i) {
    for (const char* p :
         {"body", "neck", "left_arm", "left_elbow", "left_hand", "right_arm", "right_elbow", "right_hand", "icon"})
      need("costume/clothes/" + heads[i] + "/" + p);
    for (const char* p :
         {"butt", "left_foot", "left_leg2", "left_leg1", "right_foot", "right_leg2", "right_leg1", "icon"})
      need("costume/pants/" + heads[i] + "/" + p);
  }
  // NONE is listed too: wearing no hat still needs a sprite of its own.
  for (const char* k : {"NONE", "ADVENTURER", "BLACK", "MAGICIAN", "PETERPAN", "PILOT", "RIBBON", "SANTA", "STRAW"})
    for (const char* p : {"hat", "icon"}) need(std::string("costume/hat/") + k + "/" + p);
  for (const char* k : {"DEFAULT", "WOOD", "BIGWOOD", "PURPLE", "GOLD", "BASEBALL", "MUSCLE", "MONK", "SANTA", "BAG",
                        "BALLOON", "LIGHT", "ANGEL"})
    for (const char* p : {"shield", "icon"}) need(std::string("costume/shield/") + k + "/" + p);
  for (const char* w :
       {"SWORD_01", "AXE_01", "SPEAR_01", "STICK_01", "SWORD_02", "AXE_02", "SPEAR_02", "STICK_02", "SWORD_03",
        "AXE_03", "SPEAR_03", "STICK_03", "SWORD_04", "AXE_04", "SPEAR_04", "STICK_04", "STORMFANG", "DRAGON"})
    need(std::string("weapon/") + w);
  // Two sprites per skill, for example skill/GIGANTIC and skill/GIGANTIC/bar.
  for (const char* s : {"CRITICAL_BUFF", "GIGANTIC", "ONEPUNCHMAN", "SPELL_FLAME"}) {
    need(std::string("skill/") + s);
    need(std::string("skill/") + s + "/bar");
  }
  for (const char* p : {"DRAGON", "GHOST", "FAIRY", "CAT", "BIGDRAGON", "REAPER", "ANGEL", "GOLDCAT", "DRAGONREAPER",
                        "ANGELCAT", "PEGASUS"})
    for (const char* f : {"0", "1", "icon"}) need(std::string("pet/") + p + "/" + f);
  need("pet/PEGASUS/wings");
  // Theme to the floors that appear in it. The strings become path segments, so they must match
  // the atlas names exactly.
  const std::map<std::string, std::vector<std::string>> buildings = {
      {"forest",
       {"wood1", "wood2", "wood3", "mushroom", "ironmushroom", "slime_big", "slime_small", "flower", "flower_big"}},
      {"deepsea", {"fish1", "fish2", "fish3", "fugu", "squid", "whale"}},
      {"sky", {"cloud1", "cloud2", "cloud3", "bird", "wingslime", "rocket"}},
      {"desert", {"cactus1", "cactus2", "cactus3", "ammonite", "cobra", "scorpion"}},
      {"factory", {"gear1", "gear2", "gear3", "clock", "car", "airship"}},
      {"hell", {"skull1", "skull2", "skull3", "stone", "eye", "spider"}}};
  // Each theme asks for three background layers and three pictures per floor: forest with 9 floors
  // needs 3 + 27 = 30 names, the others with 6 floors need 21.
  for (const auto& [theme, list] : buildings) {
    for (const char* layer : {"far", "near", "ground"}) need("bg/" + theme + "/" + layer);
    for (const auto& b : list)
      for (const char* f : {"normal/0", "normal/1", "item/0"}) need("floor/" + theme + "/" + b + "/" + f);
  }
  for (const char* n : {"floor/bonus_box/0",
                        "floor/bonus_box/1",
                        "floor/tutorial/0",
                        "ui/lane_marker",
                        "fx/ground_shadow",
                        "boss/sphinx/layer0",
                        "boss/sphinx/layer1",
                        "boss/sphinx/layer2",
                        "boss/devil/body",
                        "boss/devil/ghost",
                        "boss/devil/attack",
                        "hazard/poison_bomb",
                        "hazard/fireball",
                        "hazard/vine/0",
                        "fx/dragon_head",
                        "fx/warning",
                        "fx/avatar/0",
                        "fx/avatar/3",
                        "icon/coin",
                        "icon/diamond",
                        "icon/heart",
                        "icon/heart_outline",
                        "icon/lock",
                        "icon/egg",
                        "icon/box_wood",
                        "icon/box_silver",
                        "icon/box_gold",
                        "ui/panel",
                        "ui/popup",
                        "ui/ribbon",
                        "ui/skillgauge_frame",
                        "ui/white",
                        "ui/circle",
                        "ui/bar/back",
                        "ui/bar/fill",
                        "ui/frame/C",
                        "ui/frame/NOBLE",
                        "ui/button/green",
                        "ui/button/grey",
                        "ui/page/inventory",
                        "ui/page/store",
                        "ui/btn/attack",
                        "ui/btn/attack_pressed",
                        "ui/btn/pause_pressed",
                        "fx/particle/spark",
                        "fx/particle/circle"})
    need(n);
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " contract sprites missing, first: " << (missing.empty() ? "" : missing[0]);
  // Nine-slice sprites carry their border; thumb buttons are large enough to hit.
  for (const char* n : {"ui/panel", "ui/popup", "ui/button/green", "ui/bar/back", "ui/bar/fill"})
    EXPECT_TRUE(sprites.contains(n) && sprites[n].contains("border")) << n << " needs a 9-slice border";
  // Most of these names are not in the required list above, so the size is checked only for those
  // the atlas has.
  for (const char* n : {"ui/btn/attack", "ui/btn/jump", "ui/btn/shield", "ui/btn/left", "ui/btn/right", "ui/btn/pause"})
    if (sprites.contains(n)) {
      // The shorter side decides: 200 by 180 passes, 200 by 179 does not.
      EXPECT_GE(std::min(sprites[n]["w"].get<int>(), sprites[n]["h"].get<int>()), 180) << n;
    }
}

TEST_F(ArtgenAtlas, EveryCostumePartMatchesTheRig) {
  ASSERT_TRUE(index_.is_object());
  nlohmann::json rig = ReadJson(fs::path(SF_CONTENT_DIR) / "hero_rig.json");
  ASSERT_TRUE(rig.is_object() && rig["parts"].is_array()) << "content/hero_rig.json unreadable";
  std::map<std::string, nlohmann::json> parts;
  // Keyed by part name so that a sprite finds its rig entry from the last segment of its own name.
  for (const auto& p : rig["parts"]) parts[p["name"]] = p;
  // Counts real comparisons, so that an atlas with no costume sprites cannot pass by checking
  // nothing.
  int checked = 0;
  for (const auto& [name, s] : index_["sprites"].items()) {
    // rfind with position 0 matches only at the start, which makes it a prefix test. Icons are
    // left out of the comparison with the rig.
    if (name.rfind("costume/", 0) != 0 || name.size() < 5 || name.substr(name.size() - 5) == "/icon") continue;
    // For example, costume/clothes/SANTA/left_arm gives left_arm.
    std::string part = name.substr(name.rfind('/') + 1);
    // The one exception to the rig size: this hat must be 4 pixels wide and is skipped before the
    // lookup and the count.
    if (name == "costume/hat/NONE/hat") {
      EXPECT_EQ(s["w"], 4);
      continue;
    }
    // Asserted before the lookup because operator[] on the map would insert a null part for an
    // unknown name.
    ASSERT_TRUE(parts.count(part)) << name << " is not a rig part";
    const auto& p = parts[part];
    EXPECT_EQ(s["w"], p["size"][0]) << name;
    EXPECT_EQ(s["h"], p["size"][1]) << name;
    // Sizes must match exactly, but pivots are fractions of the size and get a tolerance: 0.001 on
    // a 200 pixel part is 0.2 pixels.
    EXPECT_NEAR(s["pivot"][0].get<double>(), p["pivot"][0].get<double>(), 1e-3) << name;
    EXPECT_NEAR(s["pivot"][1].get<double>(), p["pivot"][1].get<double>(), 1e-3) << name;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  // The rig is a tree rooted at one part.
  int roots = 0;
  for (const auto& [name, p] : parts) {
    // Each part must carry a parent key, with null marking the root, because p is const here and
    // operator[] cannot add a missing key.
    if (p["parent"].is_null()) {
      ++roots;
    } else {
      EXPECT_TRUE(parts.count(p["parent"].get<std::string>())) << name << " has an unknown parent";
    }
  }
  // Fails both for a rig with no root and for one with several separate trees.
  EXPECT_EQ(roots, 1);
}

}  // namespace
