/*
 * Numbers objects from 1 and flags the shared life token on destruction, so surviving Refs read
 * null.
 */
#include "engine/core/Object.h"

namespace eng {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(nextObjectId++) {}
Object::~Object() {
  life_->alive = false;
  life_->freed = true;
}

}  // namespace eng
