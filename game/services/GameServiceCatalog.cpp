/*
 * Reads the catalogue file into two vectors in file order, checking each row before it is stored,
 * and answers lookups by linear search. One set of seen ids runs through both arrays, so an
 * achievement cannot reuse a leaderboard's id.
 */
#include "game/services/GameServiceCatalog.h"

#include <set>

#include "game/content/ContentFile.h"

namespace {

void CheckId(const ContentRow& row, const std::string& id, std::set<std::string>& seen) {
  if (id.size() != GameServiceCatalog::kIdLength)
    row.Fail("id \"" + id + "\" is not " + std::to_string(GameServiceCatalog::kIdLength) + " characters long");
  // insert() reports false in second when the id was already in the set.
  if (!seen.insert(id).second) row.Fail("id \"" + id + "\" is used twice");
}

}  // namespace

GameServiceCatalog GameServiceCatalog::Load(const std::filesystem::path& folder) {
  const ContentFile file = ContentFile::Open(folder, kFileName);
  file.CheckKeys({"leaderboards", "achievements"});
  GameServiceCatalog c;
  std::set<std::string> ids;
  int i = 0;
  for (const auto& v : file.Array("leaderboards")) {
    ContentRow row(file, v, "leaderboards[" + std::to_string(i++) + "]");
    row.CheckKeys({"id", "name"});
    Leaderboard l{row.String("id"), row.String("name")};
    row.SetKeyName(l.id);
    CheckId(row, l.id, ids);
    if (l.name.empty()) row.Fail("name is empty");
    // Moved last, because the checks above still read the row's strings.
    c.leaderboards.push_back(std::move(l));
  }
  // Restarts the index so that achievement rows are labelled from achievements[0].
  i = 0;
  for (const auto& v : file.Array("achievements")) {
    ContentRow row(file, v, "achievements[" + std::to_string(i++) + "]");
    row.CheckKeys({"id", "name", "description"});
    Achievement a{row.String("id"), row.String("name"), row.String("description")};
    row.SetKeyName(a.id);
    CheckId(row, a.id, ids);
    if (a.name.empty()) row.Fail("name is empty");
    c.achievements.push_back(std::move(a));
  }
  return c;
}

// Two passes let an id match on a later board win over a display-name match on an earlier one. The
// result points into the vector, so it holds only while the vector is unchanged.
const GameServiceCatalog::Leaderboard* GameServiceCatalog::FindLeaderboard(std::string_view idOrName) const {
  for (const auto& l : leaderboards)
    if (l.id == idOrName) return &l;
  for (const auto& l : leaderboards)
    if (l.name == idOrName) return &l;
  return nullptr;
}

const GameServiceCatalog::Achievement* GameServiceCatalog::FindAchievement(std::string_view id) const {
  for (const auto& a : achievements)
    if (a.id == id) return &a;
  return nullptr;
}
